// Text attributes and the records that hold a screen's cells.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace tavrix::terminal {

// The cursor can be placed in 80 columns and 25 rows, whatever the terminal's size. The screen
// records have 50 rows. Columns and rows count from 1.
inline constexpr std::uint8_t ScreenColumns = 80;
inline constexpr std::uint8_t ScreenRows = 25;
inline constexpr std::uint8_t ShadowRows = 50;

// A text attribute is one byte: the foreground (0 to 15) in bits 0 to 3, the background (0 to 7) in
// bits 4 to 6, blink in bit 7. The colours are black, blue, green, cyan, red, magenta, brown and
// light grey, and then their bright forms.
inline constexpr std::uint8_t ForegroundBits = 0x0F;
inline constexpr std::uint8_t BrightBit = 0x08;
inline constexpr std::uint8_t BackgroundBits = 0x70;
inline constexpr std::uint8_t BlinkBit = 0x80;
inline constexpr int BackgroundShift = 4;

// Light grey on black.
inline constexpr std::uint8_t NormalAttr = 0x07;

// One cell: a text attribute and, despite the name, an 8-bit character.
struct TCharInfo {
  std::uint8_t Attributes = 0;
  char UnicodeChar = '\0';

  bool operator==(const TCharInfo&) const = default;
};

// One row, and a whole screen. As arrays they are indexed from 0: column x of row y is
// `screen[y - 1][x - 1]`. CellAt and SetCell count from 1 and check their bounds.
using TConsoleLineRec = std::array<TCharInfo, ScreenColumns>;
using TConsoleScreenRec = std::array<TConsoleLineRec, ShadowRows>;

// A row of blanks in `attr`.
constexpr TConsoleLineRec BlankRow(std::uint8_t attr) {
  TConsoleLineRec row;
  row.fill({attr, ' '});
  return row;
}

// Whether a TConsoleScreenRec has a row `y`, and a column `x` in it.
constexpr bool HasRow(std::int64_t y) { return y >= 1 && y <= ShadowRows; }
constexpr bool HasCell(std::int64_t x, std::int64_t y) {
  return x >= 1 && x <= ScreenColumns && HasRow(y);
}

// Row `y`, which must exist.
constexpr auto& RowAt(auto& screen, std::int64_t y) {
  return screen[static_cast<std::size_t>(y - 1)];
}

// The cell in column `x` of row `y`; a blank in NormalAttr when there is none.
constexpr TCharInfo CellAt(const TConsoleScreenRec& screen, std::int64_t x, std::int64_t y) {
  return HasCell(x, y) ? RowAt(screen, y)[static_cast<std::size_t>(x - 1)]
                       : TCharInfo{NormalAttr, ' '};
}

// Sets the cell in column `x` of row `y`, if there is one.
constexpr void SetCell(TConsoleScreenRec& screen, std::int64_t x, std::int64_t y, TCharInfo cell) {
  if (HasCell(x, y)) {
    RowAt(screen, y)[static_cast<std::size_t>(x - 1)] = cell;
  }
}

// A rectangle of the screen, kept off screen. It is 8007 bytes without gaps on every target, so it
// can be stored in a file as it is.
struct TConsoleImageRec {
  // The region's cells, stored from column 1, row 1 wherever the region lies.
  TConsoleScreenRec Data{};

  // The cursor and the attribute that drawing the image leaves behind.
  std::uint8_t CursorX = 0;
  std::uint8_t CursorY = 0;
  std::uint8_t CursorA = 0;

  // The region's columns and rows on the screen, both ends included.
  std::uint8_t X1 = 0;
  std::uint8_t X2 = 0;
  std::uint8_t Y1 = 0;
  std::uint8_t Y2 = 0;

  bool operator==(const TConsoleImageRec&) const = default;
};
static_assert(sizeof(TConsoleImageRec) == 8007 && std::is_trivially_copyable_v<TConsoleImageRec>);

// A set of flag numbers up to 26, for a program's own use: flag n is bit n.
using TMenuFormFlagsRec = std::uint32_t;

}  // namespace tavrix::terminal
