#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "tool/printable.h"

namespace tavrix::test {

// Any other escape sequence stays.
inline std::string WithoutColors(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t last = std::min(text.find_first_not_of("0123456789;", at + 2), text.size());
    if (text.substr(at).starts_with("\x1b[") && text.substr(last).starts_with('m')) {
      at = last;
    } else {
      plain += text[at];
    }
  }
  return plain;
}

// Reads dump lines back as a person would, by column. Gives the bytes of the hex column, or nothing
// when a line's offset, spacing or text column does not go with them. On a terminal, the text
// column must hold no control.
inline std::optional<std::string> BytesOfHexColumn(std::string_view dump, tool::Medium medium) {
  constexpr std::size_t FullWidth = 73;
  const std::string plain = WithoutColors(dump);
  std::string bytes;
  for (std::string_view rest = plain; !rest.empty();) {
    std::string_view line = rest.substr(0, rest.find("\r\n"));
    rest.remove_prefix(std::min(line.size() + 2, rest.size()));
    line = line.substr(0, line.rfind(' ') + 1);  // without the marks

    // A byte takes three columns as digits and one as text.
    const std::size_t count = 15 - (FullWidth - line.size()) / 4;
    const std::string offset = std::to_string(bytes.size());
    std::string expected = std::string(8 - offset.size(), '.') + offset + "d ";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
      const std::string_view digits = line.substr(expected.size() + 1, 2);
      unsigned char byte = 0;
      std::from_chars(digits.begin(), digits.end(), byte, 16);
      bytes += static_cast<char>(byte);
      const bool upper_control = medium == tool::Medium::Terminal && byte >= 127 && byte < 160;
      text += byte < 32 || upper_control ? '.' : bytes.back();
      expected.append(" ").append(digits).append(i == 6 ? " " : "");
    }
    if (line != expected.append(" ").append(text).append(" ")) {
      return std::nullopt;
    }
  }
  return bytes;
}

}  // namespace tavrix::test
