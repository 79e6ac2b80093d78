/*
 * Reads single cells back from Buffer and writes text at a given place without lasting effect on
 * the caller's cursor or attribute. The two writers first construct an Excursion, write under it,
 * and leave it to the destructor to put the old state back when they return. Reads outside the
 * record's 80 columns and 50 rows give a blank in NormalAttr.
 */
#include "terminal/attributes.h"
#include "terminal/output.h"
#include "text/pipe_codes.h"

namespace tavrix::terminal {
namespace {

// Takes the cursor and the attribute elsewhere for as long as it lives.
class Excursion {
 public:
  Excursion(TOutputLinux& output, std::uint8_t x, std::uint8_t y, std::uint8_t attr)
      : Output(output), OldAttr(output.TextAttr()), OldX(output.CursorX()), OldY(output.CursorY()) {
    // The initialisers above have already copied the old state, which these two calls overwrite.
    Output.CursorXY(x, y);
    Output.SetTextAttr(attr);
  }

  ~Excursion() {
    Output.SetTextAttr(OldAttr);
    Output.CursorXY(OldX, OldY);
  }

  Excursion(const Excursion&) = delete;
  Excursion& operator=(const Excursion&) = delete;

 private:
  TOutputLinux& Output;
  std::uint8_t OldAttr;
  std::uint8_t OldX;
  std::uint8_t OldY;
};

}  // namespace

char TOutputLinux::ReadCharXY(std::uint8_t x, std::uint8_t y) const {
  return CellAt(Buffer, x, y).UnicodeChar;
}

std::uint8_t TOutputLinux::ReadAttrXY(std::uint8_t x, std::uint8_t y) const {
  return CellAt(Buffer, x, y).Attributes;
}

void TOutputLinux::WriteXY(std::uint8_t x, std::uint8_t y, std::uint8_t attr,
                           std::string_view text) {
  const Excursion excursion(*this, x, y, attr);
  WriteStr(text);
}

void TOutputLinux::WriteXYPipe(std::int32_t x, std::int32_t y, std::int32_t attr, std::int32_t pad,
                               std::string_view text) {
  // Each argument keeps only its low 8 bits, so an `x` of 257 becomes column 1.
  const Excursion excursion(*this, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                            static_cast<std::uint8_t>(attr));
  // A code uses up no column: with a `pad` of 5, "|04abc" leaves 2, which become blanks at the
  // end.
  std::int64_t columns_left = pad;
  while (!text.empty()) {
    if (const auto code = strutil::TakePipeCode(text, strutil::PipeRule::Wide)) {
      SetTextAttr(WithColorCode(FTextAttr, *code));
    } else {
      BufAddChar(text.front());
      text.remove_prefix(1);
      --columns_left;
    }
    // Tested after the step, not before it: that is what a `pad` of 0 relies on.
    if (columns_left == 0) {
      break;
    }
  }
  if (columns_left > 1) {  // not 0: a single column stays unfilled
    BufAddStr(ShortString(static_cast<std::size_t>(columns_left), ' '));
  }
}

}  // namespace tavrix::terminal
