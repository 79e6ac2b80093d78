// Bytes from outside must not act on a terminal, so "." stands in for those that would.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrix::tool {

// Besides 0 to 31, a terminal takes the bytes from Delete to LastControl for controls.
inline constexpr unsigned char Delete = 127;
inline constexpr unsigned char LastControl = 159;

// What the dump lines are written to. A stream is a file or a pipe, where those bytes are
// characters of the PC set.
enum class Medium : std::uint8_t { Stream, Terminal };

// How the text column shows a byte.
template <Medium Target>
constexpr char Printable(unsigned char byte) {
  const bool is_control =
      byte < ' ' || (Target == Medium::Terminal && byte >= Delete && byte <= LastControl);
  return is_control ? '.' : static_cast<char>(byte);
}

// How a name is shown, on any medium. The bytes from 128 to LastControl also occur in UTF-8
// letters, so they go only where they form a control in UTF-8, together with the byte in front.
std::string PrintableText(std::string_view text);

}  // namespace tavrix::tool
