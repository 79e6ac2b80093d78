/*
 * Cuts text at blanks: Wrap takes one line off the front of its argument, and StrWrap splits its
 * argument in front of a given position. Both get a position counted from 1 from LastBlank, which
 * is also the length up to and including the blank; 0 means a hard cut or no split.
 */
#include <utility>

#include "text/strutil.h"

namespace tavrix::strutil {
namespace {

// The position of the last blank among the first `count` characters, or 0.
std::size_t LastBlank(std::string_view text, std::size_t count) {
  const std::size_t index = text.substr(0, count).rfind(' ');
  return index == std::string_view::npos ? 0 : index + 1;
}

ShortString JustifiedStr(const ShortString& str, std::uint8_t max) {
  ShortString line = StrStripL(str, ' ');
  if (line.view().ends_with(' ')) {
    line.erase(line.size() - 1, 1);
  }
  // The loop below widens only at blanks, so without one it would never end.
  if (!line.contains(' ')) {
    return line;
  }
  // The gap behind a sentence takes extra space best, so the widening starts there.
  std::size_t index = line.contains('.') ? line.view().find('.') : 0;
  // After an insertion the next step lands on the SoftSpace, so a gap grows by one per round.
  for (; line.size() < max; index = (index + 1) % line.size()) {
    if (line[index] == ' ') {
      line.insert(index + 1, SoftSpace);
    }
  }
  return line;
}

}  // namespace

ShortString Wrap(ShortString& st, std::uint8_t max_len, bool justify) {
  if (st.size() <= max_len) {
    return std::exchange(st, {});
  }
  const std::size_t blank = LastBlank(st, max_len);
  const ShortString line = st.view().substr(0, blank != 0 ? blank : max_len);
  st.erase(0, line.size());
  return justify ? JustifiedStr(line, max_len) : line;
}

std::uint8_t StrWrap(ShortString& str1, ShortString& str2, std::uint8_t wrap_pos) {
  str2 = {};
  if (wrap_pos == 0 || str1.size() < wrap_pos) {
    return 0;
  }
  const std::size_t blank = LastBlank(str1, wrap_pos - 1U);
  if (blank != 0) {
    str2 = str1.view().substr(blank);
    str1 = str1.view().substr(0, blank - 1);
  }
  return static_cast<std::uint8_t>(blank);
}

}  // namespace tavrix::strutil
