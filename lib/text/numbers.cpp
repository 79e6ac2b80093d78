/*
 * Converts text to integers and numbers to text. Str2Int and StrToIntDef share ParseInteger and
 * differ only in what they give for text it refuses. In the other direction ToText writes the
 * decimal digits, which the callers then pad or group, while Int2Hex builds its digits itself.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>

#include "text/strutil.h"

namespace tavrix::strutil {
namespace {

constexpr int Decimal = 10;

struct BasePrefix {
  std::string_view Text;
  int Base;
};

constexpr BasePrefix BasePrefixes[] = {
    {"$", 16}, {"x", 16}, {"X", 16}, {"0x", 16}, {"0X", 16}, {"%", 2}, {"&", 8},
};

// Removes `prefix` from the front of `text`, if it stands there.
bool Take(std::string_view& text, std::string_view prefix) {
  const bool found = text.starts_with(prefix);
  if (found) {
    text.remove_prefix(prefix.size());
  }
  return found;
}

int TakeBase(std::string_view& text) {
  for (const auto& [prefix, base] : BasePrefixes) {
    if (Take(text, prefix)) {
      return base;
    }
  }
  return Decimal;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  // At most one sign is taken. In "+-5" the minus stays in the text, and from_chars refuses it for
  // an unsigned type.
  const bool negative = !Take(text, "+") && Take(text, "-");
  const int base = TakeBase(text);

  std::uint32_t magnitude = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, magnitude, base);
  // The digits must reach the end of the text: "12a" is refused, and so is a sign or prefix with
  // nothing behind it.
  if (error != std::errc() || stop != end) {
    return std::nullopt;
  }
  constexpr std::uint32_t Largest = std::numeric_limits<std::int32_t>::max();
  // Only decimal numbers are held to the signed range, down to -2147483648. The other bases may
  // fill all 32 bits, so "$FFFFFFFF" gives -1.
  if (base == Decimal && magnitude > (negative ? Largest + 1 : Largest)) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? 0 - magnitude : magnitude);
}

// std::to_chars, which knows no locale.
template <typename... Arguments>
ShortString ToText(Arguments... arguments) {
  std::array<char, 1024> text;  // holds any double with 255 decimals
  return std::string_view(text.data(), std::to_chars(text.begin(), text.end(), arguments...).ptr);
}

// Returns a text that is already long enough whole, where StrPadL would cut it: 12345 with a `len`
// of 3 keeps its five digits.
ShortString Widened(const ShortString& text, std::uint8_t len, char ch) {
  return text.size() < len ? StrPadL(text, len, ch) : text;
}

}  // namespace

std::int32_t Str2Int(std::string_view str) { return ParseInteger(str).value_or(0); }

std::int32_t StrToIntDef(std::string_view str, std::int32_t def) {
  return ParseInteger(str).value_or(def);
}

ShortString Int2Str(std::int32_t num) { return ToText(num); }

ShortString PadNumber(std::int32_t num, std::uint8_t len, char ch) {
  return Widened(Int2Str(num), len, ch);
}

ShortString StrZero(std::int32_t num) { return StrPadL(Int2Str(num), 2, '0'); }

ShortString StrComma(std::int32_t num) {
  constexpr std::size_t GroupSize = 3;
  const std::size_t sign_size = num < 0 ? 1 : 0;
  ShortString text = Int2Str(num);
  // Works from the right, so an insertion never shifts the places still to come: 1234567 becomes
  // 1234,567 and then 1,234,567. Counting the sign keeps -123456 from becoming -,123,456.
  for (std::size_t end = text.size(); end > sign_size + GroupSize; end -= GroupSize) {
    text.insert(end - GroupSize, ',');
  }
  return text;
}

ShortString Real2Str(double value, std::uint8_t decimals) {
  constexpr std::uint8_t LeastWidth = 10;
  const double shown = value == 0 ? 0 : value;  // a negative zero is not negative
  return Widened(ToText(shown, std::chars_format::fixed, int{decimals}), LeastWidth, ' ');
}

ShortString Int2Hex(std::int32_t num, std::uint8_t digits) {
  ShortString text;
  // Puts the lowest digit in first and each higher one before it. Higher digits that do not fit
  // are left out: 0x1234 with 2 digits gives "34".
  for (auto rest = static_cast<std::uint32_t>(num); text.size() < digits; rest /= 16) {
    text.insert(0, HexChars[rest % 16]);
  }
  return text;
}

ShortString Byte2Hex(std::uint8_t num) { return Int2Hex(num, 2); }

}  // namespace tavrix::strutil
