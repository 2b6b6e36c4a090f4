// The movement lists' lines read back as they went in, empty ones and line boundaries included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcolo/righememo.h"

namespace morvela {
namespace {

// Empty lines sit first, in the middle and last, where a lost or merged line would shift the ones
// after it, and each way of reading back is compared with the same input.
TEST(RigheMemo, RestituisceLeRigheComeEntrate)
{
    const std::vector<std::string> righe{"", "01/02/2025", "", "-1.234,5", ""};
    const RigheMemo memo(righe);
    ASSERT_EQ(memo.size(), righe.size());
    for (std::size_t i = 0; i < righe.size(); ++i) EXPECT_EQ(memo[i], righe[i]) << i;
    EXPECT_EQ(memo.stringhe(), righe);
    EXPECT_EQ(memo.end() - memo.begin(), 5);
    EXPECT_EQ(memo.begin()[3], "-1.234,5");
}

// Equality must see where lines end: "ab" and "a", "b" hold the same characters, and an empty line
// still counts as a line.
TEST(RigheMemo, ConfrontaIConfiniTraLeRighe)
{
    EXPECT_EQ((RigheMemo{"a", "b"}), (RigheMemo{"a", "b"}));
    EXPECT_NE((RigheMemo{"ab"}), (RigheMemo{"a", "b"}));
    EXPECT_NE((RigheMemo{"a"}), (RigheMemo{"a", ""}));
    EXPECT_NE(RigheMemo{}, (RigheMemo{""}));
}

TEST(RigheMemo, TogliereLUltimaLasciaLeAltre)
{
    RigheMemo memo{"10", "20"};
    memo.pop_back();
    // Shorter than the removed "20", so leftover characters or a stale line end would show in the
    // comparison.
    memo.push_back("3");
    EXPECT_EQ(memo, (RigheMemo{"10", "3"}));
    memo.pop_back();
    memo.pop_back();
    EXPECT_TRUE(memo.empty());
    memo.push_back("x");
    EXPECT_EQ(memo.back(), "x");
    memo.clear();
    EXPECT_EQ(memo, RigheMemo{});
}

}  // namespace
}  // namespace morvela
