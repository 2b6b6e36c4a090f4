// Riga: the name every row of a GoogleTest table starts with. GoogleTest names the row after it
// (nomeRiga) and prints it in place of the row's raw bytes, so the names CTest lists stay the
// same from build to build and a failure says which row broke.
#pragma once

#include <ostream>
#include <string>

namespace morvela {

struct Riga {
    std::string nome;
};

inline std::ostream& operator<<(std::ostream& os, const Riga& riga)
{
    return os << riga.nome;
}

// The name generator of INSTANTIATE_TEST_SUITE_P.
inline constexpr auto nomeRiga = [](const auto& info) { return info.param.nome; };

}  // namespace morvela
