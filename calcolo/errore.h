// The one exception type of the calculation: what() is the exact message the user is shown,
// without the closing full stop that the error display adds.
#pragma once

#include <stdexcept>
#include <string>

namespace morvela {

class Errore : public std::runtime_error {
public:
    explicit Errore(const std::string& messaggio) : std::runtime_error(messaggio), messaggio_(messaggio) {}

    // The whole message even when the text it quotes holds a NUL, where what() would stop.
    const std::string& messaggio() const { return messaggio_; }

private:
    std::string messaggio_;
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
