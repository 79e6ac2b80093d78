#include "text/strutil.h"

namespace tavrix::strutil {
namespace {

// Removes the first word and the separator behind it: a whole run of `ch`, or one. Gives false and
// removes nothing when there is no separator.
bool SkipWord(ShortString& text, char ch, bool whole_run) {
  const std::size_t separator = text.view().find(ch);
  if (separator == std::string_view::npos) {
    return false;
  }
  text.erase(0, separator + 1);
  if (whole_run) {
    text = StrStripL(text, ch);
  }
  return true;
}

ShortString FromFirstWord(const ShortString& str, char ch) {
  return ch == ' ' ? StrStripL(str, ch) : str;
}

}  // namespace

std::uint8_t StrWordCount(const ShortString& str, char ch) {
  ShortString rest = FromFirstWord(str, ch);
  std::uint8_t count = rest.empty() ? 0 : 1;
  while (SkipWord(rest, ch, ch == ' ')) {
    ++count;
  }
  return count;
}

ShortString StrWordGet(std::uint8_t num, const ShortString& str, char ch) {
  if (!str.contains(ch)) {
    return {};
  }
  ShortString rest = FromFirstWord(str, ch);
  for (int word = 1; word < num; ++word) {
    if (!SkipWord(rest, ch, ch == ' ')) {
      return {};
    }
  }
  return rest.view().substr(0, rest.view().find(ch));
}

std::uint8_t StrWordPos(std::uint8_t num, const ShortString& str, char ch) {
  ShortString rest = str;
  for (int word = 1; word < num; ++word) {
    SkipWord(rest, ch, true);
  }
  return static_cast<std::uint8_t>(str.size() - rest.size() + 1);
}

}  // namespace tavrix::strutil
