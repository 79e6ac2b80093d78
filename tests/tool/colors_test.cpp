/*
 * Checks the conversion of color texts into escape sequences, and that a converter remembers a
 * background until its next call.
 */
#include "tool/colors.h"

#include <utility>

#include "tests/support/text.h"

namespace tavrix::tool {
namespace {

using test::Readable;

TEST(Pipe2Ansi, ReadsGroupsOfThree) {
  // The first character of a group is skipped unseen, so "#10" works like "|10". An unreadable
  // number such as "1 " counts as 0, while 24 and -1 give nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"|07", "~0;37m"}, {"|17|14", "~44m~1;33m"}, {"#10", "~1;32m"},  {"|$F", "~1;37m"},
      {"|1", "~0;34m"},  {"|1 ", "~0;30m"},        {" |15", "~0;30m"}, {"|24|-1", ""},
  };
  for (const auto& [color, sequences] : cases) {
    EXPECT_EQ(Readable(ColorConverter().Pipe2Ansi(color)), sequences) << color;
  }
}

TEST(Pipe2Ansi, ClearsABackgroundInTheNextConversionOnly) {
  ColorConverter colors;
  colors.Pipe2Ansi("|17|14");
  // One clearing is for the |17 before, the other is |16's own.
  EXPECT_EQ(Readable(colors.Pipe2Ansi("|16")), "~40m~40m");
  EXPECT_EQ(Readable(colors.Pipe2Ansi("")), "~40m");
  EXPECT_EQ(Readable(colors.Pipe2Ansi("|10")), "~1;32m");
}

}  // namespace
}  // namespace tavrix::tool
