#include <algorithm>

#include "console/console.h"
#include "text/pipe_codes.h"

namespace tavrix::console {
namespace {

using terminal::ScreenColumns;
using terminal::ScreenRows;

// The shadow cell at a position on the screen of 80 by 25, or null.
terminal::TCharInfo* VisibleCell(std::uint8_t x, std::uint8_t y) {
  const bool visible = terminal::HasCell(x, y) && y <= ScreenRows;
  return visible ? &terminal::RowAt(Screen->Buffer, y)[x - 1U] : nullptr;
}

}  // namespace

// ---- Cursor and window ----

std::uint8_t WhereX() { return Screen->CursorX(); }

std::uint8_t WhereY() { return Screen->CursorY(); }

void GotoXY(std::uint8_t x, std::uint8_t y) { Screen->CursorXY(x, y); }

void GotoX(std::uint8_t x) { GotoXY(x, WhereY()); }

void GotoY(std::uint8_t y) { GotoXY(WhereX(), y); }

void CursorBlock() { WriteLn("\x1b[?112c\a"); }

void HalfBlock() { WriteLn("\x1b[?2c\a"); }

void SetWindow(std::uint8_t x1, std::uint8_t y1, std::uint8_t x2, std::uint8_t y2, bool home) {
  Screen->SetWindow(x1, y1, x2, y2, home);
}

void ClrScr() { Screen->ClearScreen(); }

void ClearEOL() { Screen->ClearEOL(); }

// ---- Positioned writes ----

void WriteXY(std::uint8_t x, std::uint8_t y, std::uint8_t attr, std::string_view text) {
  Screen->WriteXY(x, y, attr, text);
}

void WriteXYPipe(std::uint8_t x, std::uint8_t y, std::uint8_t attr, std::string_view text) {
  const std::size_t width = strutil::VisibleLength(text, strutil::PipeRule::Wide);
  Screen->WriteXYPipe(x, y, attr, static_cast<std::int32_t>(width), text);
}

void CenterLine(std::string_view str, std::uint8_t row) {
  constexpr std::size_t Middle = ScreenColumns / 2;
  const std::size_t half = strutil::VisibleLength(str, strutil::PipeRule::Wide) / 2;
  const auto x = static_cast<std::uint8_t>(half < Middle ? Middle - half : 1);
  WriteXYPipe(x, row, terminal::NormalAttr, str);
}

void ClearArea(std::uint8_t x1, std::uint8_t y1, std::uint8_t x2, std::uint8_t y2, char ch) {
  const ShortString row(static_cast<std::size_t>(std::max(x2 - x1 + 1, 0)), ch);
  for (int y = y1; y <= y2; ++y) {
    WriteXY(x1, static_cast<std::uint8_t>(y), GetTextAttr(), row);
  }
}

// ---- The shadow screen ----

char GetCharAt(std::uint8_t x, std::uint8_t y) {
  const auto* cell = VisibleCell(x, y);
  return cell != nullptr ? cell->UnicodeChar : ' ';
}

std::uint8_t GetAttrAt(std::uint8_t x, std::uint8_t y) { return Screen->ReadAttrXY(x, y); }

void SetCharAt(char ch, std::uint8_t x, std::uint8_t y) {
  if (auto* cell = VisibleCell(x, y)) {
    cell->UnicodeChar = ch;
  }
}

void SetAttrAt(std::uint8_t attr, std::uint8_t x, std::uint8_t y) {
  if (auto* cell = VisibleCell(x, y)) {
    cell->Attributes = attr;
  }
}

void SaveScreen(TScreenBuf& screen_buf) {
  Screen->GetScreenImage(1, 1, ScreenColumns, ScreenRows, screen_buf);
}

void RestoreScreen(const TScreenBuf& screen_buf) { Screen->PutScreenImage(screen_buf); }

}  // namespace tavrix::console
