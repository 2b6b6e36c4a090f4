// The one exception type of the calculation: what() is the exact message the user is shown,
// without the closing full stop that the error display adds.
#pragma once

#include <stdexcept>
#include <string>

namespace morvela {

class Errore : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace morvela
