#include "tool/printable.h"

namespace tavrix::tool {

std::string PrintableText(std::string_view text) {
  constexpr char ControlLead = '\xc2';
  std::string shown;
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (shown.ends_with(ControlLead) && byte > Delete && byte <= LastControl) {
      shown.back() = '.';
      shown += '.';
    } else {
      shown += byte < ' ' || byte == Delete ? '.' : ch;
    }
  }
  return shown;
}

}  // namespace tavrix::tool
