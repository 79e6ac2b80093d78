/*
 * Checks case changes, searching, cutting out and replacing. The searches ignore ASCII case, and
 * CIPos counts from 1, with 0 for no match.
 */
#include "tests/support/text.h"
#include "text/strutil.h"

namespace tavrix::strutil {
namespace {

TEST(Case, ChangesAsciiLettersOnly) {
  EXPECT_EQ(Upper("`az{ \xe4\xff"), "`AZ{ \xe4\xff");
  EXPECT_EQ(Lower("@AZ[ \xc4"), "@az[ \xc4");
}

TEST(Search, IgnoresCaseAndNeverFindsAnEmptyText) {
  EXPECT_TRUE(InString("array", "Packed ARRAY"));
  EXPECT_FALSE(InString("", "text"));
  EXPECT_EQ(CIPos("B", "abcb"), 2);
  EXPECT_EQ(CIPos("x", "abc"), 0);
}

TEST(Search, BetweenTwoMarkers) {
  EXPECT_EQ(StrWordBetween("Array[1..10] of String[60]", "..", "]"), "10");
  // The first "]" stands before the "[", which gives an empty text instead of "not found".
  EXPECT_EQ(StrWordBetween("a]b[c]", "[", "]"), "");
  EXPECT_EQ(StrWordBetween("a[b", "[", "]"), "not found");
  EXPECT_EQ(StrWordBetween("a[b", "", "b"), "not found");
}

TEST(Replace, SearchesFromTheStartAgainAndAlwaysEnds) {
  EXPECT_EQ(Replace("aXbxc", "x", "yy"), "ayybyyc");
  // The first replacement leaves "ab", which the next search finds again and turns into "b".
  EXPECT_EQ(Replace("aab", "ab", "b"), "b");
  // The new text contains the old one apart from case, so replacing would never end; the text
  // stays as it is.
  EXPECT_EQ(Replace("abc", "b", "xBx"), "abc");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_EQ(Replace(std::string(200, 'a'), "a", "bb"), std::string(255, 'b'));
  EXPECT_FALSE(InString("ab", Replace("aabb", "ab", "bbaa")));  // grows until the bound stops it
}

}  // namespace
}  // namespace tavrix::strutil
