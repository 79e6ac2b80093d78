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

bool InString(const ShortString& sub, const ShortString& str) {
  return Find(Upper(sub), Upper(str)) != NotFound;
}

ShortString StrWordBetween(const ShortString& str, const ShortString& s1, const ShortString& s2) {
  const std::size_t opening = Find(s1, str);
  const std::size_t closing = Find(s2, str);
  if (opening == NotFound || closing == NotFound) {
    return "not found";
  }
  const std::size_t start = opening + s1.size();
  return start < closing ? str.view().substr(start, closing - start) : "";
}

}  // namespace tavrix::strutil
