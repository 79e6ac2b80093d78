#include <algorithm>

#include "text/strutil.h"

namespace tavrix::strutil {
namespace {

constexpr std::uint8_t LineWidth = 80;

std::uint8_t ClampWidth(std::int32_t len) {
  return static_cast<std::uint8_t>(std::clamp<std::int32_t>(len, 0, ShortString::Capacity));
}

// The columns that `str` leaves free in a field of `len`.
std::size_t Spare(const ShortString& str, std::size_t len) {
  return len - std::min(len, str.size());
}

// `str` in a field of `len` columns, behind `indent` copies of `ch` and with more up to the end.
ShortString Place(const ShortString& str, std::size_t len, char ch, std::size_t indent) {
  ShortString field(len, ch);
  field.replace(indent, str.size(), str.view().substr(0, len));
  return field;
}

}  // namespace

ShortString StrRep(char ch, std::uint8_t len) { return {len, ch}; }

ShortString StrPadL(const ShortString& str, std::uint8_t len, char ch) {
  return Place(str, len, ch, Spare(str, len));
}

ShortString StrPadR(const ShortString& str, std::uint8_t len, char ch) {
  return Place(str, len, ch, 0);
}

ShortString PadLeft(const ShortString& line, char ch, std::int32_t len) {
  return StrPadL(line, ClampWidth(len), ch);
}

ShortString PadRight(const ShortString& line, char ch, std::int32_t len) {
  return StrPadR(line, ClampWidth(len), ch);
}

ShortString StrPadC(const ShortString& str, std::uint8_t len, char ch) {
  return Place(str, len, ch, Spare(str, len) / 2);
}

ShortString Center(const ShortString& line) {
  return ShortString(Spare(line, LineWidth) / 2, ' ') + line;
}

ShortString Right(const ShortString& line) { return StrPadL(line, LineWidth, ' '); }

}  // namespace tavrix::strutil
