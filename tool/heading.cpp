#include "tool/heading.h"

#include <cstdint>
#include <string>

#include "text/strutil.h"
#include "tool/printable.h"

namespace tavrix::tool {
namespace {

// A text is cut to its column's width; a number widens its column.
constexpr std::uint8_t IndexWidth = 3;
constexpr std::uint8_t NameWidth = 20;
constexpr std::uint8_t TypeWidth = 30;
constexpr std::uint8_t SizeWidth = 8;

}  // namespace

void ShowFileName(std::string_view path, Destination& destination) {
  std::string line = "FILE: ";
  for (const char ch : path) {
    line += strutil::UpCase(ch);
  }
  destination.WriteHeading(PrintableText(line));
}

void ShowHeader(const FieldList& rec, Destination& destination) {
  using strutil::PadNumber;
  using strutil::StrPadR;

  std::int32_t index = 0;
  for (const RecItem& field : rec) {
    const ShortString cells =
        PadNumber(index++, IndexWidth, '.') + ' ' + StrPadR(field.Name, NameWidth, ' ') +
        StrPadR(field.Typ, TypeWidth, ' ') + PadNumber(field.Size, SizeWidth, '.') + "  ";
    // The row as a whole, since the end of one cell and the start of the next may form a control.
    destination.WriteRow(PrintableText(cells), field.Color, "####");
  }
}

}  // namespace tavrix::tool
