// The fixed forms a document writes dates and amounts in, the same under every locale: dates as
// AAAA-MM-GG (2025-01-31), amounts with "." and exactly four decimals (1234.5000, -0.0100), no
// thousands separators; and the conversions between them and the texts the window shows in the
// locale's forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calcolo/impostazioni.h"

namespace morvela {

// The fixed form of a date the locale's text names, or none when the text is no whole day:
// unfinished, invalid, or with a time of day. `esatta` asks for the very text the window's date
// field shows for that day ("01/02/2025", not "1/2/25"), as only that is a finished date there.
std::optional<std::string> dataInFormaFissa(std::string_view testo,
                                            const Impostazioni& impostazioni,
                                            int annoCorrente,
                                            bool esatta);

// The fixed form of the amount the locale's text names, or none when it is no amount.
std::optional<std::string> importoInFormaFissa(std::string_view testo, const Impostazioni& impostazioni);

// A date in the fixed form as the locale writes it, or none when the text is not a valid date
// of the years 100 to 9999 in exactly that form.
std::optional<std::string> dataDallaFormaFissa(std::string_view fissa, const Impostazioni& impostazioni);

// An amount in the fixed form as the locale writes it ("1234,5"), or none when the text is not
// exactly in that form or past the amounts' range.
std::optional<std::string> importoDallaFormaFissa(std::string_view fissa, const Impostazioni& impostazioni);

}  // namespace morvela
