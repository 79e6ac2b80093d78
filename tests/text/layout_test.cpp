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
  EXPECT_EQ(PadLeft("abc", '.', 256), std::string(252, '.') + "abc");
  EXPECT_EQ(PadRight("abc", '.', 1000), "abc" + std::string(252, '.'));
}

TEST(Strip, RemovesOnlyTheGivenCharacterAtTheEnds) {
  EXPECT_EQ(StrStripB("  \ta b ", ' '), "\ta b");
  EXPECT_EQ(StrStripL("xxx", 'x'), "");
  EXPECT_EQ(StrStripR("xxx", 'x'), "");
  EXPECT_EQ(StrStripR("", '\0'), "");
}

}  // namespace
}  // namespace tavrix::strutil
