// The sheet writer: cells quoted only where the text needs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documento/importazione/scrittoretabella.h"

namespace morvela {
namespace {

TEST(Foglio, CelleTraVirgoletteSoloSeServe)
{
    EXPECT_EQ(foglioComeTesto({{"a", "b;c", "d\"e"}, {}, {"1,5"}}, ';'), "a;\"b;c\";\"d\"\"e\"\n\n1,5\n");
    EXPECT_EQ(foglioComeTesto({{"1,5", "x\ty"}}, '\t'), "1,5\t\"x\ty\"\n");
    EXPECT_EQ(rigaComeTesto({" a", "b c", "d\t", ""}, ','), "\" a\",b c,\"d\t\",\n");
}

}  // namespace
}  // namespace morvela
