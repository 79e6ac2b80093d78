/*
 * Checks the output engine against an independent terminal emulator. The tests drive the engine,
 * feed the bytes captured from ConOut into the Display, and compare its cells with the engine's
 * shadow screen or with the expected attributes. Bytes still in the engine's buffer are not seen,
 * so they must be flushed before a comparison.
 */
#include "tests/support/display.h"

#include <gtest/gtest.h>

#include "terminal/output.h"
#include "tests/support/descriptors.h"

namespace tavrix::terminal {
namespace {

class EngineDisplay : public testing::Test {
 protected:
  void ExpectDisplayToShowTheShadowScreen() {
    Display.Feed(Output.Take());
    for (int y = 1; y <= ScreenRows; ++y) {
      for (int x = 1; x <= ScreenColumns; ++x) {
        ASSERT_EQ(Display.Cell(x, y), CellAt(Engine.Buffer, x, y)) << x << ", " << y;
      }
    }
    EXPECT_EQ(Display.Cursor(), (std::pair<int, int>(Engine.CursorX(), Engine.CursorY())));
  }

  // Output is built before Engine and destroyed after it, so it catches the start-up sequences and
  // still stands when the engine ends.
  test::Capture Output{ConOut};
  TOutput Engine{true};
  test::Display Display;
};

TEST_F(EngineDisplay, EveryAttributeChangeArrives) {
  for (int from = 0; from < 256; ++from) {
    Engine.CursorXY(1, 1);
    for (int to = 0; to < 256; ++to) {
      Engine.SetTextAttr(static_cast<std::uint8_t>(from));
      Engine.SetTextAttr(static_cast<std::uint8_t>(to));
      Engine.WriteChar('x');
    }
    Engine.BufFlush();
    Display.Feed(Output.Take());
    for (int to = 0; to < 256; ++to) {
      // The attribute number gives the cell: 85 is at column 6 of row 2.
      ASSERT_EQ(Display.Cell(to % 80 + 1, to / 80 + 1).Attributes, to) << "from " << from;
    }
  }
}

TEST_F(EngineDisplay, ShowsTheShadowScreenThroughWritesAndImages) {
  Engine.WritePipe("|12A line |17of text\r\n");
  Engine.WriteXY(76, 3, 0x9E, "round the edge");
  Engine.WriteXY(78, 25, 0x70, "end");
  ExpectDisplayToShowTheShadowScreen();

  const TConsoleScreenRec before = Engine.Buffer;
  TConsoleImageRec image;
  // The image leaves out column 1. The fill below covers columns 2 to 79, so whatever it
  // overwrites can be restored from the image.
  Engine.GetScreenImage(2, 1, 80, 25, image);
  for (std::uint8_t y = 1; y <= ScreenRows; ++y) {
    Engine.WriteXY(2, y, 0x4F, std::string(78, '#'));
  }
  Engine.CursorXY(40, 12);
  ExpectDisplayToShowTheShadowScreen();

  Engine.PutScreenImage(image);
  EXPECT_EQ(Engine.Buffer, before);
  ExpectDisplayToShowTheShadowScreen();
}

}  // namespace
}  // namespace tavrix::terminal
