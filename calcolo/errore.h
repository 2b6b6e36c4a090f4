// The one exception type of the calculation: what() is the exact message the user is shown,
// without the closing full stop that the error display adds.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace morvela {

// The field whose text a message refuses: one of the four main fields, or a line of a movement list.
struct CampoErrato {
    enum class Campo { Einiziale, Edatai, Efinale, Edataf, Mmovimento, Mdata };
    Campo campo;
    std::size_t riga = 0;  // in Mmovimento or Mdata, from 0
};

class Errore : public std::runtime_error {
public:
    explicit Errore(const std::string& messaggio, std::optional<CampoErrato> campo = std::nullopt)
        : std::runtime_error(messaggio), messaggio_(messaggio), campo_(campo)
    {
    }

    // The whole message even when the text it quotes holds a NUL, where what() would stop.
    const std::string& messaggio() const { return messaggio_; }
    // Where the refused text stood, when the message is about one field's text: a file reader
    // names its line with it.
    const std::optional<CampoErrato>& campo() const { return campo_; }
    void nelCampo(CampoErrato campo)
    {
        if (!campo_) campo_ = campo;
    }

private:
    std::string messaggio_;
    std::optional<CampoErrato> campo_;
};

// The message as the user is shown it: a full stop is added when the message is not empty and
// its last character's code is above that of "." (so one ending in ".", ")" or "'" gets none).
// In UTF-8 every byte of a character past ASCII is above it too, so the last byte decides.
inline std::string testoErrore(std::string messaggio)
{
    if (!messaggio.empty() && static_cast<unsigned char>(messaggio.back()) > '.') messaggio += '.';
    return messaggio;
}

}  // namespace morvela
