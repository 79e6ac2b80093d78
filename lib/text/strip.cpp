/*
 * Removes characters from the ends of a text or throughout it, and adds or drops a trailing
 * PathSep. Each function returns a new string and leaves its argument as it was.
 */
#include <algorithm>

#include "text/strutil.h"

namespace tavrix::strutil {
namespace {

template <typename Predicate>
ShortString Without(const ShortString& str, Predicate unwanted) {
  ShortString result;
  for (const char ch : str) {
    if (!unwanted(ch)) {
      result += ch;
    }
  }
  return result;
}

}  // namespace

ShortString StrStripL(const ShortString& str, char ch) {
  // When nothing but `ch` is found the search gives npos, which substr would reject with an
  // exception; the size gives an empty text instead.
  return str.view().substr(std::min(str.view().find_first_not_of(ch), str.size()));
}

ShortString StrStripR(const ShortString& str, char ch) {
  const std::size_t last = str.view().find_last_not_of(ch);
  return last == std::string_view::npos ? "" : str.view().substr(0, last + 1);
}

ShortString StrStripB(const ShortString& str, char ch) { return StrStripR(StrStripL(str, ch), ch); }

ShortString StripChar(const ShortString& line, char ch) {
  return Without(line, [ch](char other) { return other == ch; });
}

ShortString StrStripLow(const ShortString& str) {
  // Where char is signed, bytes from 0x80 up would compare as negative and be dropped without the
  // cast.
  return Without(str, [](char ch) { return static_cast<unsigned char>(ch) < ' '; });
}

ShortString AddSlash(const ShortString& line) { return NoSlash(line) + PathSep; }

ShortString NoSlash(const ShortString& line) {
  return line.view().substr(0, line.size() - (line.view().ends_with(PathSep) ? 1 : 0));
}

}  // namespace tavrix::strutil
