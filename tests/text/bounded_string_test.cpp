/*
 * Checks that a bounded string cuts off what passes its bound and copes with itself as an
 * argument.
 */
#include "text/bounded_string.h"

#include "tests/support/text.h"

namespace tavrix {
namespace {

TEST(BoundedString, DropsWhatPassesItsBound) {
  BoundedString<5> text = "abcdefg";
  EXPECT_EQ(text, "abcde");
  EXPECT_NE(text, "abcdefg");
  EXPECT_EQ(text + "xyz", "abcde");
  // The insertion pushes the last character out: "a-bcde" is cut to "a-bcd".
  text.insert(1, '-');
  EXPECT_EQ(text, "a-bcd");
  text.erase(3, 100);
  EXPECT_EQ(text + '!' + "xyz", "a-b!x");
  EXPECT_EQ(ShortString(300, 'x'), std::string(255, 'x'));
}

TEST(BoundedString, TakesItsOwnCharactersAsAnArgument) {
  ShortString text = "ab";
  text += text;
  text.replace(1, 2, text);
  EXPECT_EQ(text, "aababb");
}

}  // namespace
}  // namespace tavrix
