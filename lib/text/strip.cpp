#include <algorithm>

#include "text/strutil.h"

namespace tavrix::strutil {

ShortString StrStripL(const ShortString& str, char ch) {
  return str.view().substr(std::min(str.view().find_first_not_of(ch), str.size()));
}

ShortString StrStripR(const ShortString& str, char ch) {
  const std::size_t last = str.view().find_last_not_of(ch);
  return last == std::string_view::npos ? "" : str.view().substr(0, last + 1);
}

ShortString StrStripB(const ShortString& str, char ch) { return StrStripR(StrStripL(str, ch), ch); }

}  // namespace tavrix::strutil
