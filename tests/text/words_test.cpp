/*
 * Checks counting, fetching and locating words with one table, which shows where the three
 * routines disagree on what a word is.
 */
#include <vector>

#include "tests/support/text.h"
#include "text/strutil.h"

namespace tavrix::strutil {
namespace {

TEST(Words, TheThreeRoutinesSplitByTheirOwnRules) {
  // Word 0 gives the same as word 1. In "  a  b " the letter b is word 2 for StrWordGet but number
  // 3, at position 6, for StrWordPos, which counts the start before the leading blanks. In "alone"
  // the count is 1, yet StrWordGet returns nothing.
  const struct {
    std::string Text;
    char Separator;
    int Count;
    std::vector<std::string> Words;  // 0 to 4
    std::vector<int> Positions;
  } cases[] = {
      {"  a  b ", ' ', 3, {"a", "a", "b", "", ""}, {1, 1, 3, 6, 8}},
      {"a,,b", ',', 3, {"a", "a", "", "b", ""}, {1, 1, 4, 4, 4}},
      {"alone", ' ', 1, {"", "", "", "", ""}, {1, 1, 1, 1, 1}},
      {" alone", ' ', 1, {"alone", "alone", "", "", ""}, {1, 1, 2, 2, 2}},
      {"  ", ' ', 0, {"", "", "", "", ""}, {1, 1, 3, 3, 3}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Text);
    EXPECT_EQ(StrWordCount(row.Text, row.Separator), row.Count);
    for (std::uint8_t num = 0; num <= 4; ++num) {
      EXPECT_EQ(StrWordGet(num, row.Text, row.Separator), row.Words[num]);
      EXPECT_EQ(StrWordPos(num, row.Text, row.Separator), row.Positions[num]);
    }
  }
}

}  // namespace
}  // namespace tavrix::strutil
