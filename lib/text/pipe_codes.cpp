/*
 * Recognises, removes and measures pipe colour codes. PipeCodeNumber decides what counts as a
 * code, and TakePipeCode and StrStripPipe build on it. StrStripMCI and StrMCILen go through
 * FilterBars instead and take a bar with its two characters as a unit, whether or not they spell a
 * number.
 */
#include "text/pipe_codes.h"

#include "text/strutil.h"

namespace tavrix::strutil {
namespace {

// `str` with only those of its bars that `keep` accepts. A bar goes or stays together with the two
// characters behind it, or as many as there are.
template <typename Predicate>
ShortString FilterBars(std::string_view str, Predicate keep) {
  ShortString result;
  while (!str.empty()) {
    const bool at_bar = str.front() == PipeBar;
    const std::string_view piece = str.substr(0, at_bar ? PipeCodeSize : 1);
    if (!at_bar || keep(piece)) {
      result += piece;
    }
    str.remove_prefix(piece.size());
  }
  return result;
}

bool IsCutShort(std::string_view code) { return code.size() < PipeCodeSize; }

}  // namespace

std::optional<std::uint8_t> PipeCodeNumber(std::string_view digits, PipeRule rule) {
  const auto number = static_cast<std::uint8_t>(Str2Int(digits));
  // Str2Int also gives 0 for text it cannot read, so only the exact "00" is taken as a real zero.
  if (number == 0 && digits != "00") {
    return std::nullopt;
  }
  if (rule == PipeRule::Narrow &&
      (number > LastColorCode || digits.starts_with('$') || digits.starts_with('&'))) {
    return std::nullopt;
  }
  return number;
}

std::optional<std::uint8_t> TakePipeCode(std::string_view& text, PipeRule rule) {
  if (!text.starts_with(PipeBar)) {
    return std::nullopt;
  }
  const std::string_view code = text.substr(0, PipeCodeSize);
  const auto number = PipeCodeNumber(code.substr(1), rule);
  // A refused bar stays in `text`, and the caller must step over it as an ordinary character or
  // its loop would not advance.
  if (number) {
    text.remove_prefix(code.size());
  }
  return number;
}

std::size_t VisibleLength(std::string_view text, PipeRule rule) {
  std::size_t length = 0;
  while (!text.empty()) {
    if (!TakePipeCode(text, rule)) {
      text.remove_prefix(1);
      ++length;
    }
  }
  return length;
}

// Codes from 16 up are not foregrounds and fall back to "|07"; 4 gives "|04".
ShortString Byte2Pipe(std::uint8_t color) {
  return color < FirstBackgroundCode ? ShortString("|") + StrZero(color) : "|07";
}

ShortString StrStripPipe(const ShortString& str) {
  return FilterBars(str, [](std::string_view code) {
    const auto number = PipeCodeNumber(code.substr(1), PipeRule::Wide);
    // Colour codes go, while "|24", "|zz" and a cut-off "|0" at the end stay.
    return IsCutShort(code) || !number || *number > LastColorCode;
  });
}

ShortString StrStripMCI(const ShortString& str) {
  return FilterBars(str, [](std::string_view /*code*/) { return false; });
}

std::uint8_t StrMCILen(const ShortString& str) {
  return static_cast<std::uint8_t>(FilterBars(str, IsCutShort).size());
}

// The field width that shows `width` columns once the codes are gone: "|04Hi" has 5 characters but
// 2 visible ones, so a `width` of 10 gives 13.
std::uint8_t StrFMCILen(const ShortString& str, std::uint8_t width) {
  return static_cast<std::uint8_t>(width + str.size() - StrMCILen(str));
}

ShortString Button(const ShortString& label) {
  const std::string_view first = label.view().substr(0, 1);
  // The first character stands in black on light grey, then the rest follows in light grey on
  // black.
  return ShortString("|00|23\xc3\x9d") + first + "\xc3\x9e|07|16" +
         label.view().substr(first.size());
}

}  // namespace tavrix::strutil
