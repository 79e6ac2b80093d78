/*
 * Tests screen images: captured from the shadow screen and drawn back, edited in memory, and
 * unpacked from a compressed byte stream. Most checks compare the exact writes in Log, where the
 * position goes out first and the cells follow; others look at the image's data or the shadow
 * screen, which also shows what was never sent.
 */
#include <tuple>

#include "tests/support/engine.h"

namespace tavrix::terminal {
namespace {

using namespace std::string_literals;
using test::BytesOf;
using test::CharsAt;
using test::Writes;

class Images : public test::WithEngine {
 protected:
  TConsoleImageRec Image;
};

TEST_F(Images, AreCapturedFromTheTopLeftOfDataAndDrawnBack) {
  Engine.WriteXY(3, 2, 0x1F, "ab");
  Engine.WriteXY(4, 3, 0x07, "cX");
  Engine.CursorXY(9, 8);
  Engine.SetTextAttr(0x04);
  Engine.ImageClear(Image);
  Engine.GetScreenImage(3, 2, 4, 3, Image);
  // The region is two columns wide, so the third cell of each row is NUL and the X at column 5 is
  // left out. The s suffix keeps the literal from ending at its first NUL.
  EXPECT_EQ(CharsAt(Image.Data, 1, 1, 3) + CharsAt(Image.Data, 1, 2, 3), "ab\0 c\0"s);

  Engine.ClearScreen();
  // Reset changes the cursor and attribute, so the closing "~31m~8;9H" can come only from what the
  // image stored: attribute 4 at column 9, row 8.
  Reset();
  Engine.PutScreenImage(Image);
  EXPECT_EQ(Log.Take(), (Writes{"~2;3H", "~1;44mab~3;3H", "~0m c~31m~8;9H"}));
  EXPECT_EQ(Shadow(3, 3, 3), " c ");
}

TEST_F(Images, RegionsAreClippedAndInvertedOnesEmpty) {
  Engine.WriteXY(1, 1, 7, "a");
  // The region starts one column and one row off the screen. Its first row and column stay NUL,
  // and screen cell 1, 1 lands at 2, 2 of the data.
  Engine.GetScreenImage(0, 0, 1, 1, Image);
  EXPECT_EQ(CharsAt(Image.Data, 1, 2, 2), "\0a"s);
  Log.Take();
  Engine.PutScreenImage(Image);
  EXPECT_EQ(Log.Take(), (Writes{"~1;1H", "a~1;1H"}));

  Engine.GetScreenImage(80, 50, 255, 255, Image);
  Engine.PutScreenImage(Image);
  EXPECT_EQ(Log.Take(), (Writes{"~25;80H", " ~1;1H"}));

  // The left edge, 9, is beyond the right edge, 3. Drawing such an image moves the cursor there
  // and back without sending a character.
  Engine.GetScreenImage(9, 2, 3, 2, Image);
  EXPECT_EQ(Image.Data, TConsoleScreenRec{});
  Engine.PutScreenImage(Image);
  EXPECT_EQ(Log.Take(), (Writes{"~2;9H", "~1;1H"}));
}

TEST_F(Images, AreEditedOffScreen) {
  Engine.SetTextAttr(0x17);
  Engine.ImageClear(Image);
  EXPECT_EQ(std::tie(Image.X1, Image.Y1, Image.X2, Image.Y2), std::tuple(1, 1, 80, 25));
  TOutput::ImageWriteXYStr(Image, 77, 5, 0x0E, "ab");
  TOutput::ImageWriteChr(Image, 0x0C, 'c');
  EXPECT_EQ(std::tie(Image.CursorX, Image.CursorY, Image.CursorA), std::tuple(80, 5, 0x0C));
  // After "ab" at 77 and 78 and "c" at 79, one "d" fits at column 80. The other 254 are dropped
  // and do not wrap to row 6.
  TOutput::ImageWriteStr(Image, 0x0C, std::string(255, 'd'));
  EXPECT_EQ(CharsAt(Image.Data, 1, 5, 80), std::string(76, ' ') + "abcd");
  EXPECT_EQ(RowAt(Image.Data, 6), BlankRow(0x17));

  TConsoleImageRec copy;
  TOutput::CopyImage(Image, copy);
  TOutput::ImageWriteXYStr(copy, INT32_MAX, 1, 1, "far");
  // Cut to eight bits, 257 would be column 1, and the stray x would show when the data is compared
  // below.
  TOutput::ImageWriteXYChr(copy, 257, 1, 1, 'x');
  TOutput::ImageCopyLine({}, copy, 51);
  Engine.PutScreenLine(copy, 0);
  EXPECT_EQ(copy.Data, Image.Data);

  TOutput::ImageCopyLine(RowAt(Image.Data, 5), copy, 50);
  Engine.PutScreenLine(copy, 50);
  EXPECT_EQ(Shadow(77, 50, 4), "abcd");
  EXPECT_EQ(Log.Take(), Writes{});
}

using Crunched = test::WithEngine;

TEST_F(Crunched, CodesSetColorsAndFillRuns) {
  // Code 0x0E sets the foreground and 0x14 the background to 4. 0x19 0x01 gives two blanks, as a
  // count is one less than its run, and 0x1A 0x02 0x18 repeats character 0x18 three times. A lone
  // 0x18 starts a new row. The fourth cell of row 2 is never filled and goes out as NUL in
  // attribute 0. The literal is split so that A and B do not become hex digits.
  Engine.LoadScreenImage(BytesOf("\x0e"
                                 "A\x1b\x19\x01"
                                 "B\x18\x14\x1a\x02\x18"),
                         4, 1, 1);
  EXPECT_EQ(Log.Take(), (Writes{"~1;1H", "~1;33mA  B~2;1H",
                                "~0;1;33;41m\x18\x18\x18~0;30m\0~0;1;33;41m~2;4H"s}));
}

TEST_F(Crunched, BlankIsACharacterAndCode23AColor) {
  Engine.LoadScreenImage(BytesOf("a \x17z"), 3, 1, 1);
  EXPECT_EQ(Log.Take(), (Writes{"~1;1H", "a ~0;47mz~1;4H"}));
}

TEST_F(Crunched, ImageMovedFromTheCornerIsCut) {
  // Only columns 2 and 3 of row 2 come out, as if the width of 3 and the two rows gave the right
  // and bottom edges and not a size.
  Engine.LoadScreenImage(BytesOf("abc\x18"
                                 "def"),
                         3, 2, 2);
  EXPECT_EQ(Log.Take(), (Writes{"~2;2H", "ab~2;4H"}));
}

TEST_F(Crunched, HostileStreamsNeverComeBackOntoTheImage) {
  Engine.Active = false;
  // The first two streams end inside a run. The third moves 2 + 255 * 256 + 254 = 65536 columns,
  // so a 16-bit column would be back at the start and XX would cover "ok". The fourth does the
  // same to an 8-bit row with 256 line breaks.
  const std::pair<std::string, std::pair<int, int>> cases[] = {
      {"ok\x19", {3, 1}},
      {"ok\x1a!", {3, 1}},
      {"ok" + test::Repeated("\x19\xff", 255) + "\x19\xfdXX", {80, 1}},
      {"ok" + std::string(256, '\x18') + "XX", {3, 25}},
  };
  for (const auto& [stream, cursor] : cases) {
    Engine.LoadScreenImage(BytesOf(stream), 255, 1, 1);
    EXPECT_EQ(Shadow(1, 1, 2), "ok");
    EXPECT_EQ(Cursor(), cursor);
  }
}

}  // namespace
}  // namespace tavrix::terminal
