// What counts as a pipe colour code: a bar and two characters that read as a number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrix::strutil {

inline constexpr char PipeBar = '|';
inline constexpr std::size_t PipeCodeSize = 3;

// Codes 0 to 7 are the dark foregrounds, 8 to 15 the bright ones, 16 to 23 the backgrounds.
inline constexpr std::uint8_t FirstBrightCode = 8;
inline constexpr std::uint8_t FirstBackgroundCode = 16;
inline constexpr std::uint8_t LastColorCode = 23;

enum class PipeRule : std::uint8_t {
  Narrow,  // "00", or 1 to 23 written without "$" or "&"
  Wide,    // "00", or whatever does not read as 0
};

// The low 8 bits of the number that `digits`, the characters behind a bar, spell for Str2Int;
// nothing when `rule` does not take them for a code.
std::optional<std::uint8_t> PipeCodeNumber(std::string_view digits, PipeRule rule);

// When `text` begins with a code, removes it and gives its number. At the very end of a text one
// character behind the bar is enough.
std::optional<std::uint8_t> TakePipeCode(std::string_view& text, PipeRule rule);

// The characters of `text` that belong to no code.
std::size_t VisibleLength(std::string_view text, PipeRule rule);

}  // namespace tavrix::strutil
