#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <vterm.h>

#include "terminal/screen.h"

namespace tavrix::test {

// What a person would see: a terminal of 80 by 25, emulated by libvterm. Positions count from 1.
class Display {
 public:
  Display();

  void Feed(std::string_view bytes);

  // An empty cell is a blank.
  terminal::TCharInfo Cell(int x, int y) const;

  // The characters of a row, without the blanks at its end.
  std::string Row(int y) const;

  // Column and row.
  std::pair<int, int> Cursor() const;

 private:
  std::unique_ptr<VTerm, decltype(&vterm_free)> Terminal;
  VTermScreen* Screen;
};

}  // namespace tavrix::test
