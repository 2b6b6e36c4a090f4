// The sheet writer: cells quoted only where the text needs it, and read back by the import's
// reader as the cells they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documento/importazione/scrittoretabella.h"
#include "documento/importazione/tabella.h"
#include "tests/core/riga.h"

namespace morvela {
namespace {

using Foglio = std::vector<std::vector<std::string>>;

TEST(Foglio, CelleTraVirgoletteSoloSeServe)
{
    EXPECT_EQ(foglioComeTesto({{"a", "b;c", "d\"e"}, {}, {"1,5"}}, ';'), "a;\"b;c\";\"d\"\"e\"\n\n1,5\n");
    EXPECT_EQ(foglioComeTesto({{"1,5", "x\ty"}}, '\t'), "1,5\t\"x\ty\"\n");
    EXPECT_EQ(rigaComeTesto({" a", "b c", "d\t", ""}, ','), "\" a\",b c,\"d\t\",\n");
}

struct CasoFoglio : Riga {
    Foglio foglio;
    char separatore;
};

class FoglioRiletto : public ::testing::TestWithParam<CasoFoglio> {};

TEST_P(FoglioRiletto, DaLeStesseCelle)
{
    const CasoFoglio& caso = GetParam();
    const std::vector<RigaTabella> righe =
        dividiTabella(foglioComeTesto(caso.foglio, caso.separatore), caso.separatore);
    ASSERT_EQ(righe.size(), caso.foglio.size());
    for (std::size_t i = 0; i < righe.size(); ++i) {
        EXPECT_EQ(righe[i].numero, i + 1);
        // An empty row and a row of one empty cell are the same line of text.
        EXPECT_EQ(righe[i].celle, caso.foglio[i].empty() ? std::vector<std::string>{""} : caso.foglio[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fogli,
    FoglioRiletto,
    ::testing::Values(
        CasoFoglio{{"separatori_nelle_celle"}, {{"a;b", "c,d", "e\tf|g"}, {"1;", ";", ";;"}}, ';'},
        CasoFoglio{{"virgolette"}, {{"\"", "\"\"", "a \"b\" c", "\"inizio", "fine\""}}, ','},
        CasoFoglio{{"a_capo_nelle_celle"}, {{"uno\ndue", "x"}, {"\r\n", "a\rb", "fine\n"}, {"dopo", "\n\n\n"}}, ';'},
        CasoFoglio{{"a_capo_e_virgolette_su_piu_righe"}, {{"\"\n\"", "a\n\"\"\n;b"}, {"c"}}, ';'},
        CasoFoglio{{"celle_vuote"}, {{"", "", ""}, {}, {"a", "", ""}, {"", "b"}}, ';'},
        CasoFoglio{{"spazi_ai_bordi"}, {{" a", "b ", "\tc\t", " "}}, ';'},
        CasoFoglio{{"tabulazione"}, {{"x\ty", "1,5", "a;b", "r\ns"}, {}}, '\t'}),
    nomeRiga);

}  // namespace
}  // namespace morvela
