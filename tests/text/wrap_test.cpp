/*
 * Checks two ways of breaking a text into lines. Wrap takes one line off the front of its text and
 * returns it, if asked filled up with soft spaces; StrWrap cuts its first text at a blank and puts
 * the rest into the second.
 */
#include <algorithm>
#include <tuple>
#include <vector>

#include "tests/support/text.h"
#include "text/strutil.h"

namespace tavrix::strutil {
namespace {

using Lines = std::vector<std::string>;

// Soft spaces come back as "_".
Lines Wrapped(ShortString text, std::uint8_t width, bool justify) {
  Lines lines;
  // Ends because each call shortens the text. A width of 0 must not come here, since Wrap then
  // takes nothing.
  while (!text.empty()) {
    std::ranges::replace(lines.emplace_back(Wrap(text, width, justify)), SoftSpace, '_');
  }
  return lines;
}

constexpr std::string_view Sentences = "The quick brown fox. Jumps over the lazy dog and runs away";

TEST(Wrap, BreaksAtBlanksOrHard) {
  // The blank at the break counts too: "The quick brown fox." fills 20 columns, and its blank
  // would be the 21st.
  EXPECT_EQ(Wrapped(Sentences, 20, false),
            (Lines{"The quick brown ", "fox. Jumps over the ", "lazy dog and runs ", "away"}));
  EXPECT_EQ(Wrapped("abcdefg hi", 5, false), (Lines{"abcde", "fg hi"}));

  ShortString text = "stuck";
  EXPECT_EQ(Wrap(text, 0, true), "");
  EXPECT_EQ(text, "stuck");
}

TEST(Wrap, JustifiesFromTheFirstFullStop) {
  EXPECT_EQ(Wrapped(Sentences, 20, true), (Lines{"The ___quick __brown", "fox. _Jumps over the",
                                                 "lazy _dog _and _runs", "away"}));
  // One space is missing and goes behind the full stop. In the next case the full stop ends the
  // line, so the first gap gets it.
  EXPECT_EQ(Wrapped("a b. c dddd", 7, true), (Lines{"a b. _c", "dddd"}));
  EXPECT_EQ(Wrapped("a b c. dddd", 7, true), (Lines{"a _b c.", "dddd"}));
  EXPECT_EQ(Wrapped(" one longword", 8, true), (Lines{"one", "longword"}));
}

TEST(StrWrap, SplitsAtTheLastBlankBeforeThePosition) {
  // A blank at the position itself does not count: 10 splits at 6, and 6 finds none.
  const std::tuple<std::uint8_t, int, std::string, std::string> cases[] = {
      {10, 6, "hello", "big world"},  {15, 10, "hello big", "world"}, {6, 0, "hello big world", ""},
      {16, 0, "hello big world", ""}, {0, 0, "hello big world", ""},
  };
  for (const auto& [position, blank, before, after] : cases) {
    ShortString first = "hello big world";
    // The old content must go even when nothing is split.
    ShortString second = "stale";
    EXPECT_EQ(StrWrap(first, second, position), blank);
    EXPECT_EQ(first, before);
    EXPECT_EQ(second, after);
  }
}

}  // namespace
}  // namespace tavrix::strutil
