#include <algorithm>
#include <limits>

#include "terminal/attributes.h"
#include "terminal/output.h"
#include "text/pipe_codes.h"

namespace tavrix::terminal {
namespace {

// The codes below these are colours, numbered like the pipe codes.
constexpr std::uint8_t NewLine = 24;
constexpr std::uint8_t BlankRun = 25;
constexpr std::uint8_t CharacterRun = 26;

// The bytes that a code takes, itself included.
std::size_t SizeOf(std::uint8_t code) {
  switch (code) {
    case BlankRun:
      return 2;
    case CharacterRun:
      return 3;
    default:
      return 1;
  }
}

// A position stops at its largest value, far off the image, and never wraps back onto it.
void Advance(std::uint8_t& position) {
  if (position < std::numeric_limits<std::uint8_t>::max()) {
    ++position;
  }
}

void Put(TConsoleImageRec& image, char ch, int count) {
  for (; count > 0; --count) {
    SetCell(image.Data, image.CursorX, image.CursorY, {image.CursorA, ch});
    Advance(image.CursorX);
  }
}

// The image's cursor and attribute are the decoder's state. Its region is left empty.
TConsoleImageRec Decode(std::span<const std::byte> stream) {
  TConsoleImageRec image{.CursorX = 1, .CursorY = 1, .CursorA = NormalAttr};
  while (!stream.empty()) {
    const auto code = std::to_integer<std::uint8_t>(stream.front());
    if (stream.size() < SizeOf(code)) {
      break;
    }
    if (code <= strutil::LastColorCode) {
      image.CursorA = WithColorCode(image.CursorA, code);
    } else if (code == NewLine) {
      image.CursorX = 1;
      Advance(image.CursorY);
    } else if (code == BlankRun) {
      Put(image, ' ', std::to_integer<int>(stream[1]) + 1);
    } else if (code == CharacterRun) {
      Put(image, std::to_integer<char>(stream[2]), std::to_integer<int>(stream[1]) + 1);
    } else if (code >= ' ') {
      Put(image, static_cast<char>(code), 1);
    }
    stream = stream.subspan(SizeOf(code));
  }
  return image;
}

}  // namespace

void TOutputLinux::LoadScreenImage(std::span<const std::byte> stream, std::int32_t width,
                                   std::int32_t x, std::int32_t y) {
  TConsoleImageRec image = Decode(stream);
  image.CursorY = std::min(image.CursorY, ScreenSize);
  image.X1 = static_cast<std::uint8_t>(x);
  image.X2 = static_cast<std::uint8_t>(width);
  image.Y1 = static_cast<std::uint8_t>(y);
  image.Y2 = image.CursorY;
  PutScreenImage(image);
}

}  // namespace tavrix::terminal
