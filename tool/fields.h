#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "text/bounded_string.h"

namespace tavrix::tool {

// The bytes that one line of the dump shows.
inline constexpr std::size_t BytesPerLine = 15;

// At most two pipe colour codes.
using ColorText = BoundedString<6>;

// One field of the record.
struct RecItem {
  BoundedString<30> Name;
  BoundedString<30> Typ;
  std::int32_t Size = 0;  // in bytes; 0 or less where the type was not understood
  ColorText Color;
};

// The fields of the record, in order.
using FieldList = std::vector<RecItem>;

// What stands in for a description: two fields of one line each, light green and light cyan.
FieldList DefaultFields();

// The sum of the sizes, wrapping at 32 bits.
std::int32_t TotalSize(const FieldList& rec);

}  // namespace tavrix::tool
