/*
 * Turns truth values into words, and a character area into a string that ends at its first zero
 * byte or after `max_len` characters.
 */
#include "text/strutil.h"

namespace tavrix::strutil {

ShortString BoolToStr(bool value, const ShortString& if_true, const ShortString& if_false) {
  return value ? if_true : if_false;
}

ShortString StrYN(bool value) { return BoolToStr(value, "Yes", "No"); }

ShortString StrWide2Str(std::span<const char> area, std::uint8_t max_len) {
  const auto text = std::string_view(area.data(), area.size()).substr(0, max_len);
  return text.substr(0, text.find('\0'));
}

}  // namespace tavrix::strutil
