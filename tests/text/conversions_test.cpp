/*
 * Checks how a fixed character area and a truth value become text.
 */
#include "tests/support/text.h"
#include "text/strutil.h"

namespace tavrix::strutil {
namespace {

TEST(Conversions, CharacterAreaEndsAtZeroOrItsLimit) {
  const char area[] = {'a', 'b', 'c', '\0', 'd', 'e'};
  EXPECT_EQ(StrWide2Str(area, 6), "abc");
  EXPECT_EQ(StrWide2Str(area, 2), "ab");
  // The limit of 200 is larger than the span, whose two bytes end the text.
  EXPECT_EQ(StrWide2Str(std::span(area).last(2), 200), "de");
}

TEST(Conversions, YesAndNo) { EXPECT_EQ(StrYN(true) + StrYN(false), "YesNo"); }

}  // namespace
}  // namespace tavrix::strutil
