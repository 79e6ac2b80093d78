#include "tool/type_size.h"

#include <optional>
#include <string_view>
#include <utility>

#include "text/strutil.h"

// Sizes are unsigned in here, because they wrap. Every `type` is in upper case and has no blank
// in front of a "[".
namespace tavrix::tool {
namespace {

using strutil::InString;
using strutil::Replace;

constexpr std::pair<std::string_view, std::uint32_t> TypeKeywords[] = {
    {"WORD", 2},      {"SMALLINT", 2}, {"SINGLE", 4},   {"SHORTINT", 1}, {"REAL", 8},
    {"QWORD", 8},     {"LONGWORD", 4}, {"LONGINT", 4},  {"INTEGER", 4},  {"INT64", 8},
    {"EXTENDED", 10}, {"DOUBLE", 8},   {"CURRENCY", 8}, {"COMP", 8},     {"CHAR", 1},
    {"CARDINAL", 4},  {"BYTE", 1},     {"BOOLEAN", 1},
};

// A string without a length (255, not 256), and an array element of any unknown type.
constexpr std::uint32_t BareStringSize = 255;
constexpr std::uint32_t LengthByte = 1;

std::optional<std::uint32_t> KeywordSize(std::string_view type) {
  for (const auto& [keyword, size] : TypeKeywords) {
    if (keyword == type) {
      return size;
    }
  }
  return std::nullopt;
}

ShortString Between(const ShortString& type, std::string_view from, std::string_view to) {
  return strutil::StrStripB(strutil::StrWordBetween(type, from, to), ' ');
}

// 0 when a marker is missing or no number stands between the two. Blanks may follow a sign.
std::uint32_t NumberBetween(const ShortString& type, std::string_view from, std::string_view to) {
  const ShortString number = Replace(Replace(Between(type, from, to), "- ", "-"), "+ ", "+");
  return static_cast<std::uint32_t>(strutil::Str2Int(number));
}

// An element's size has 16 bits.
std::uint16_t ElementSize(const ShortString& type) {
  const ShortString declaration = type + ';';
  const std::uint32_t otherwise = InString("STRING[", type)
                                      ? NumberBetween(declaration, "STRING[", "];") + LengthByte
                                      : BareStringSize;
  return static_cast<std::uint16_t>(
      KeywordSize(Between(declaration, "OF", ";")).value_or(otherwise));
}

std::uint32_t UnsignedSize(const ShortString& type) {
  if (InString("ARRAY", type)) {
    const std::uint32_t count = NumberBetween(type, "..", "]") - NumberBetween(type, "[", "..") + 1;
    return count * ElementSize(type);
  }
  if (InString("STRING", type)) {
    return type.contains('[') ? NumberBetween(type, "[", "]") + LengthByte : BareStringSize;
  }
  return KeywordSize(type).value_or(strutil::Str2Int(type));
}

}  // namespace

std::int32_t TypeSize(const ShortString& type) {
  return static_cast<std::int32_t>(UnsignedSize(Replace(strutil::Upper(type), " [", "[")));
}

}  // namespace tavrix::tool
