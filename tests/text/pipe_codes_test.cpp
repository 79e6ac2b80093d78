/*
 * Checks the routines that strip, measure and build color codes. StrStripPipe takes out the codes
 * it recognizes, while StrStripMCI drops a bar with whatever two characters follow it.
 */
#include "tests/support/text.h"
#include "text/strutil.h"

namespace tavrix::strutil {
namespace {

TEST(PipeCodes, EachRoutineHasItsOwnRule) {
  const struct {
    std::string Text;
    std::string WithoutCodes;
    std::string WithoutBars;
    int Length;
  } cases[] = {
      {"|15Hello|00", "Hello", "Hello", 5},
      {"|16a|23b", "ab", "ab", 2},
      {"| 5a|$Fb", "ab", "ab", 2},
      {"|24| 0|-1|zz", "|24| 0|-1|zz", "", 0},
      {"||15", "||15", "5", 1},
      {"ab|5", "ab|5", "ab", 4},
      {std::string(255, 'x'), std::string(255, 'x'), std::string(255, 'x'), 255},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(StrStripPipe(row.Text), row.WithoutCodes);
    EXPECT_EQ(StrStripMCI(row.Text), row.WithoutBars);
    EXPECT_EQ(StrMCILen(row.Text), row.Length) << row.Text;
  }
  // The three characters of "|15" are added to the field width: 20 + 3.
  EXPECT_EQ(StrFMCILen("|15Hello", 20), 23);
}

TEST(PipeCodes, AreBuiltForColorsAndButtons) {
  // 16 is no foreground color and becomes 07.
  EXPECT_EQ(Byte2Pipe(5) + Byte2Pipe(15) + Byte2Pipe(16), "|05|15|07");
  EXPECT_EQ(Button("Quit"), "|00|23\xc3\x9dQ\xc3\x9e|07|16uit");
  EXPECT_EQ(Button(""), "|00|23\xc3\x9d\xc3\x9e|07|16");
}

}  // namespace
}  // namespace tavrix::strutil
