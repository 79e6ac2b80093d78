/*
 * Moves the cursor, clears the screen and sets the scroll window by sending ANSI sequences and
 * updating the model to match. Positions are clamped first, so the terminal and the model get the
 * same numbers. Where an operation moves the cursor it ends in CursorXY, whose flush also sends
 * the sequences buffered before it.
 */
#include <algorithm>

#include "terminal/output.h"
#include "text/strutil.h"

namespace tavrix::terminal {
namespace {

using strutil::Int2Str;

ShortString Sequence(int first, int second, char command) {
  return ShortString("\x1b[") + Int2Str(first) + ';' + Int2Str(second) + command;
}

// The sequence takes the row first: column 5, row 3 gives Esc "[3;5H".
ShortString MoveTo(int x, int y) { return Sequence(y, x, 'H'); }

std::uint8_t ClampTo(std::uint8_t last, std::uint8_t position) {
  return std::clamp<std::uint8_t>(position, 1, last);
}

}  // namespace

void TOutputLinux::CursorXY(std::uint8_t x, std::uint8_t y) {
  FCursorX = ClampTo(ScreenColumns, x);
  FCursorY = ClampTo(ScreenRows, y);
  BufAddStr(MoveTo(FCursorX, FCursorY));
  BufFlush();
}

void TOutputLinux::ClearScreen() {
  BufFlush();
  const TConsoleLineRec blank_row = BlankRow(FTextAttr);
  if (FWinTop == 1 && FWinBot == ScreenRows) {
    BufAddStr("\x1b[2J");
    Buffer.fill(blank_row);
  } else {
    for (int y = FWinTop; y <= FWinBot; ++y) {
      BufAddStr(MoveTo(1, y));
      ClearEOL();
      // ClearEOL erases on the terminal only, so the model's row is blanked here.
      RowAt(Buffer, y) = blank_row;
    }
  }
  CursorXY(1, FWinTop);
}

void TOutputLinux::ClearEOL() { BufAddStr("\x1b[K"); }

void TOutputLinux::SetWindow(std::uint8_t /*x1*/, std::uint8_t y1, std::uint8_t /*x2*/,
                             std::uint8_t y2, bool home) {
  FWinTop = ClampTo(ShadowRows, y1);
  FWinBot = ClampTo(ShadowRows, y2);
  BufAddStr(Sequence(FWinTop, FWinBot, 'r'));
  if (home || FCursorY < FWinTop || FCursorY > FWinBot) {
    CursorXY(1, FWinTop);
  }
}

void TOutputLinux::SetScreenSize(std::uint8_t mode) {
  ScreenSize = ClampTo(ShadowRows, mode);
  // The next write bypasses the buffer, so older output has to go out first.
  BufFlush();
  (void)RawWriteStr(ShortString("\x1b[8;") + Int2Str(ScreenSize) + ";80t");
  SetWindow(1, 1, ScreenColumns, ScreenSize, false);
}

}  // namespace tavrix::terminal
