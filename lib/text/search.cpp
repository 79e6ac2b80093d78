/*
 * Changes letter case, and finds, extracts and replaces text. CIPos compares upper-case copies,
 * and InString and Replace rely on it, so they ignore case; StrWordBetween uses Find directly and
 * does not. Only the letters A to Z change case.
 */
#include "text/strutil.h"

namespace tavrix::strutil {
namespace {

constexpr std::size_t NotFound = std::string_view::npos;
constexpr char CaseDistance = 'a' - 'A';

// Unlike std::string_view::find, this never finds an empty text.
std::size_t Find(std::string_view sub, std::string_view str) {
  return sub.empty() ? NotFound : str.find(sub);
}

ShortString MapChars(const ShortString& str, char (*map)(char)) {
  ShortString result;
  for (const char ch : str) {
    result += map(ch);
  }
  return result;
}

}  // namespace

char UpCase(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - CaseDistance) : ch; }

ShortString Upper(const ShortString& str) { return MapChars(str, UpCase); }

char LoCase(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + CaseDistance) : ch; }

ShortString Lower(const ShortString& str) { return MapChars(str, LoCase); }

std::int32_t CIPos(const ShortString& sub, const ShortString& line) {
  // Upper keeps the length, so the index found in the copy also holds in `line`.
  const std::size_t index = Find(Upper(sub), Upper(line));
  return index == NotFound ? 0 : static_cast<std::int32_t>(index) + 1;
}

bool InString(const ShortString& sub, const ShortString& str) { return CIPos(sub, str) != 0; }

ShortString StrWordBetween(const ShortString& str, const ShortString& s1, const ShortString& s2) {
  const std::size_t opening = Find(s1, str);
  // Both marks are sought from the start of `str`. "a[b]c" gives "b", but "]a[b]" gives an empty
  // text because the first "]" comes before the "[".
  const std::size_t closing = Find(s2, str);
  if (opening == NotFound || closing == NotFound) {
    return "not found";
  }
  const std::size_t start = opening + s1.size();
  return start < closing ? str.view().substr(start, closing - start) : "";
}

ShortString Replace(const ShortString& line, const ShortString& old_text,
                    const ShortString& new_text) {
  ShortString result = line;
  // Each pass searches from the start again, so a new text that contains the old one would be
  // found for ever. Such a call returns the line unchanged.
  if (!InString(old_text, new_text)) {
    while (const std::int32_t position = CIPos(old_text, result)) {
      result.replace(static_cast<std::size_t>(position) - 1, old_text.size(), new_text);
    }
  }
  return result;
}

}  // namespace tavrix::strutil
