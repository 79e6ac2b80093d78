/*
 * Runs terminal output through libvterm and reads the resulting screen back in the engine's own
 * form. Feed passes bytes to the emulator; Cell turns one of its cells into a character and a text
 * attribute, and Row joins such cells. Positions shift by one on the way, as libvterm counts from
 * 0.
 */
#include "tests/support/display.h"

#include <cstdint>

namespace tavrix::test {
namespace {

// ANSI has red in bit 0 and blue in bit 2; a text attribute has them the other way round.
unsigned ColorNumber(const VTermColor& color, unsigned by_default) {
  if (!VTERM_COLOR_IS_INDEXED(&color)) {
    return by_default;
  }
  // ANSI yellow, 3 (binary 011), becomes 6 (110); green in bit 1 keeps its place.
  const unsigned ansi = color.indexed.idx;
  return (ansi & 1U) << 2U | (ansi & 2U) | (ansi & 4U) >> 2U;
}

}  // namespace

Display::Display()
    : Terminal(vterm_new(terminal::ScreenRows, terminal::ScreenColumns), vterm_free),
      Screen(vterm_obtain_screen(Terminal.get())) {
  vterm_screen_reset(Screen, 1);
}

void Display::Feed(std::string_view bytes) {
  vterm_input_write(Terminal.get(), bytes.data(), bytes.size());
}

terminal::TCharInfo Display::Cell(int x, int y) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(Screen, {y - 1, x - 1}, &cell);
  const unsigned attr = ColorNumber(cell.fg, 7) | (cell.attrs.bold != 0 ? 0x08U : 0) |
                        ColorNumber(cell.bg, 0) << 4U | (cell.attrs.blink != 0 ? 0x80U : 0);
  return {static_cast<std::uint8_t>(attr),
          cell.chars[0] == 0 ? ' ' : static_cast<char>(cell.chars[0])};
}

std::string Display::Row(int y) const {
  std::string row;
  for (int x = 1; x <= terminal::ScreenColumns; ++x) {
    row += Cell(x, y).UnicodeChar;
  }
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
  // erased.
  return row.erase(row.find_last_not_of(' ') + 1);
}

std::pair<int, int> Display::Cursor() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(Terminal.get()), &position);
  return {position.col + 1, position.row + 1};
}

}  // namespace tavrix::test
