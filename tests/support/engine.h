#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "terminal/output.h"
#include "tests/support/descriptors.h"
#include "tests/support/text.h"

namespace tavrix::test {

using Writes = std::vector<std::string>;

// `count` characters of row `y` from column `x` on.
inline std::string CharsAt(const terminal::TConsoleScreenRec& screen, int x, int y, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += terminal::CellAt(screen, x + i, y).UnicodeChar;
  }
  return text;
}

// An output engine that has just started, and a log of its writes from then on.
class WithEngine : public testing::Test {
 protected:
  WithEngine() { Log.Take(); }

  // Back to attribute 7 and the top left corner, with an empty log.
  void Reset() {
    Engine.SetTextAttr(terminal::NormalAttr);
    Engine.CursorXY(1, 1);
    Log.Take();
  }

  std::pair<int, int> Cursor() const { return {Engine.CursorX(), Engine.CursorY()}; }
  std::string Shadow(int x, int y, int count) const { return CharsAt(Engine.Buffer, x, y, count); }

  WriteLog Log;
  terminal::TOutput Engine{true};
};

}  // namespace tavrix::test
