#include "tests/support/text.h"
#include "text/strutil.h"

namespace tavrix::strutil {
namespace {

TEST(Case, ChangesAsciiLettersOnly) { EXPECT_EQ(Upper("`az{ \xe4\xff"), "`AZ{ \xe4\xff"); }

TEST(Search, IgnoresCaseAndNeverFindsAnEmptyText) {
  EXPECT_TRUE(InString("array", "Packed ARRAY"));
  EXPECT_FALSE(InString("", "text"));
}

TEST(Search, BetweenTwoMarkers) {
  EXPECT_EQ(StrWordBetween("Array[1..10] of String[60]", "..", "]"), "10");
  EXPECT_EQ(StrWordBetween("a]b[c]", "[", "]"), "");
  EXPECT_EQ(StrWordBetween("a[b", "[", "]"), "not found");
  EXPECT_EQ(StrWordBetween("a[b", "", "b"), "not found");
}

}  // namespace
}  // namespace tavrix::strutil
