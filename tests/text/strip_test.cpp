/*
 * Checks the routines that strip characters at the ends or anywhere, and those that add or remove
 * a final slash.
 */
#include "tests/support/text.h"
#include "text/strutil.h"

namespace tavrix::strutil {
namespace {

TEST(Strip, RemovesOnlyTheGivenCharacterAtTheEnds) {
  // The tab is not the given character and stops the stripping.
  EXPECT_EQ(StrStripB("  \ta b ", ' '), "\ta b");
  EXPECT_EQ(StrStripL("xxx", 'x'), "");
  EXPECT_EQ(StrStripR("xxx", 'x'), "");
  EXPECT_EQ(StrStripR("", '\0'), "");
}

TEST(Strip, RemovesCharactersAnywhere) {
  EXPECT_EQ(StripChar("aAbaa", 'a'), "Ab");
  EXPECT_EQ(StrStripLow("\t\x1f \x7f\x80\xff\n"), " \x7f\x80\xff");
}

TEST(Slash, IsAddedOrRemovedOnce) {
  EXPECT_EQ(AddSlash(""), "/");
  EXPECT_EQ(AddSlash("a//"), "a//");
  // At 255 characters there is no room for a slash.
  EXPECT_EQ(AddSlash(std::string(255, 'a')), std::string(255, 'a'));
  EXPECT_EQ(NoSlash("a//"), "a/");
  EXPECT_EQ(NoSlash(""), "");
}

}  // namespace
}  // namespace tavrix::strutil
