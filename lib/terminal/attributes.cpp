#include "terminal/attributes.h"

#include "terminal/output.h"
#include "text/pipe_codes.h"

namespace tavrix::terminal {
namespace {

char ForegroundDigit(std::uint8_t attr) { return AnsiTable[attr & ForegroundBits & ~BrightBit]; }

char BackgroundDigit(std::uint8_t attr) {
  return AnsiTable[(attr & BackgroundBits) >> BackgroundShift];
}

}  // namespace

std::uint8_t WithColorCode(std::uint8_t attr, std::uint8_t code) {
  if (code < strutil::FirstBackgroundCode) {
    return (attr & BackgroundBits) | code;
  }
  const int upper_half = (code - strutil::FirstBackgroundCode) << BackgroundShift;
  return static_cast<std::uint8_t>((attr & ForegroundBits) | upper_half);
}

ShortString TOutputLinux::AttrToAnsi(std::uint8_t attr) const {
  if (attr == FTextAttr) {
    return {};
  }
  // The reset is the only way to switch bold or blink off, so leaving any foreground but light grey
  // starts from it. So does arriving at light grey, which is never named.
  const bool reset = (FTextAttr & ForegroundBits) != NormalAttr ||
                     (attr & ForegroundBits) == NormalAttr || (FTextAttr & ~attr & BlinkBit) != 0;
  const std::uint8_t from = reset ? NormalAttr : FTextAttr;
  const int gained = attr & ~from;

  ShortString sequence = "\x1b[";
  if (reset) {
    sequence += "0;";
  }
  if ((gained & BrightBit) != 0) {
    sequence += "1;";
  }
  if ((gained & BlinkBit) != 0) {
    sequence += "5;";
  }
  if (ForegroundDigit(attr) != ForegroundDigit(from)) {
    sequence += ShortString("3") + ForegroundDigit(attr) + ';';
  }
  if (BackgroundDigit(attr) != BackgroundDigit(from)) {
    sequence += ShortString("4") + BackgroundDigit(attr) + ';';
  }
  sequence.replace(sequence.size() - 1, 1, "m");
  return sequence;
}

void TOutputLinux::SetTextAttr(std::uint8_t attr) {
  BufAddStr(AttrToAnsi(attr));
  FTextAttr = attr;
}

}  // namespace tavrix::terminal
