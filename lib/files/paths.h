// Path routines that cut nothing, for this module's own use.
#pragma once

#include <string>
#include <string_view>

namespace tavrix::fileutil {

// `path` up to and including its last "/"; empty when it has none.
std::string_view DirectoryPart(std::string_view path);

// DirSlash.
std::string WithSlash(std::string_view path);

bool IsSameNameIgnoringCase(std::string_view one, std::string_view other);

}  // namespace tavrix::fileutil
