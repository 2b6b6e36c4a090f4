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

}  // namespace morvela
