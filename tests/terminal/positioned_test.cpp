/*
 * Checks the strings that the terminal engine writes against what its shadow screen then holds.
 * Log.Take hands over the writes since the last call, so each comparison covers one action; "~"
 * stands for the escape character and "[".
 */
#include <tuple>

#include "tests/support/engine.h"

namespace tavrix::terminal {
namespace {

using test::Writes;
using Positioned = test::WithEngine;

TEST_F(Positioned, WritePutsCursorAndAttributeBack) {
  Engine.WriteXY(10, 5, 0x1F, "Hi");
  EXPECT_EQ(Log.Take(), (Writes{"~5;10H", "~1;44mHi", "~0m~1;1H"}));
  EXPECT_EQ(Engine.ReadCharXY(11, 5), 'i');
  EXPECT_EQ(Engine.ReadAttrXY(11, 5), 0x1F);
}

TEST_F(Positioned, ReadOutsideTheShadowScreenGivesABlank) {
  Engine.Buffer.fill(BlankRow(0x1F));
  EXPECT_EQ(Engine.ReadAttrXY(80, 50), 0x1F);
  // Column 80 of row 50 is still inside. One step beyond gives attribute 7, not the 0x1F of the
  // fill.
  EXPECT_EQ(Engine.ReadAttrXY(81, 1), 7);
  EXPECT_EQ(Engine.ReadAttrXY(1, 0), 7);
  EXPECT_EQ(Engine.ReadCharXY(255, 255), ' ');
}

TEST_F(Positioned, PipeWriteFillsItsFieldAndTakesTheWideCodes) {
  // Codes take no room in the field: "|14AB" in a field of 4 still gets two blanks.
  const std::tuple<std::int32_t, std::string, std::string> cases[] = {
      {3, "ABCDE", "ABC"},
      {6, "ABCDE", "ABCDE"},
      {7, "ABCDE", "ABCDE  "},
      {0, "ABCDE", "ABCDE"},
      {INT32_MIN, "ABCDE", "ABCDE"},
      {INT32_MAX, "A", "A" + std::string(255, ' ')},
      {0, "|14ABC", "~1;33m~0m"},
      {4, "|14AB", "~1;33mAB  ~0m"},
      {-1, "|$AA|31B|32C", "~1;32mA~0;1;5;32;47mB~0;1;32mC~0m"},
      {4, "|abcd", "|abc"},
  };
  for (const auto& [pad, text, sent] : cases) {
    // Only the low byte of the column counts, so 259 lands in column 3.
    Engine.WriteXYPipe(256 + 3, 2, 7, pad, text);
    EXPECT_EQ(Log.Take(), (Writes{"~2;3H", sent + "~1;1H"})) << text << " in " << pad;
  }
  EXPECT_EQ(Shadow(3, 2, 2), "  ");
}

}  // namespace
}  // namespace tavrix::terminal
