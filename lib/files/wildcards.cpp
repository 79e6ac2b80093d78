#include "files/fileutil.h"

namespace tavrix::fileutil {
namespace {

bool Matches(std::string_view pattern, std::string_view name) {
  while (!pattern.empty() && !name.empty()) {
    if (pattern == "?" || pattern == "*") {
      return pattern == "?" || name.front() != '.';
    }
    if (pattern.starts_with("*.") && name.front() != '.') {
      pattern.remove_prefix(2);
      const std::size_t dot = name.find('.');
      name.remove_prefix(dot == std::string_view::npos ? 0 : dot + 1);
      continue;
    }
    if (pattern.front() == '*' || (pattern.front() != '?' && pattern.front() != name.front())) {
      return false;
    }
    if (pattern.size() == 1) {
      return name.size() == 1;
    }
    pattern.remove_prefix(1);
    name.remove_prefix(1);
  }
  return false;
}

}  // namespace

bool WildMatch(const ShortString& wildcard, const ShortString& fname, bool ignore_case) {
  return ignore_case ? Matches(strutil::Upper(wildcard), strutil::Upper(fname))
                     : Matches(wildcard, fname);
}

}  // namespace tavrix::fileutil
