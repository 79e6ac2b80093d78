#include "tool/fields.h"

namespace tavrix::tool {

FieldList DefaultFields() {
  return {{"none", "byte", BytesPerLine, "|10"}, {"none", "byte", BytesPerLine, "|11"}};
}

std::int32_t TotalSize(const FieldList& rec) {
  // Unsigned addition wraps, where signed overflow would be undefined.
  std::uint32_t total = 0;
  for (const RecItem& field : rec) {
    total += static_cast<std::uint32_t>(field.Size);
  }
  return static_cast<std::int32_t>(total);
}

}  // namespace tavrix::tool
