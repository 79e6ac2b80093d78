/*
 * Checks that the padding and centring routines fill a short text and keep the left part of a long
 * one.
 */
#include "tests/support/text.h"
#include "text/strutil.h"

namespace tavrix::strutil {
namespace {

TEST(Pad, FillsOrKeepsTheLeftPart) {
  EXPECT_EQ(StrPadL("7", 3, '.'), "..7");
  EXPECT_EQ(StrPadL("123456789", 8, '.'), "12345678");
  EXPECT_EQ(StrPadR("byte", 6, ' '), "byte  ");
  EXPECT_EQ(StrPadR("byte", 2, ' '), "by");
  EXPECT_EQ(StrPadR("byte", 0, ' '), "");
}

TEST(Pad, ClampsAWidthThatNoTextCanHave) {
  EXPECT_EQ(PadLeft("abc", '.', -1), "");
  // Widths are clamped to 0 to 255, so 256 leaves room for 252 dots before "abc".
  EXPECT_EQ(PadLeft("abc", '.', 256), std::string(252, '.') + "abc");
  EXPECT_EQ(PadRight("abc", '.', 1000), "abc" + std::string(252, '.'));
}

TEST(Pad, CentresAndAlignsRight) {
  const std::string wide(100, 'x');
  // Of the three stars the odd one goes to the right.
  EXPECT_EQ(StrPadC("ab", 5, '*'), "*ab**");
  EXPECT_EQ(StrPadC("abcdef", 4, '*'), "abcd");
  EXPECT_EQ(Center("abc"), std::string(38, ' ') + "abc");
  EXPECT_EQ(Center(wide), wide);
  EXPECT_EQ(Right("abc"), std::string(77, ' ') + "abc");
  EXPECT_EQ(Right(wide), wide.substr(0, 80));
}

}  // namespace
}  // namespace tavrix::strutil
