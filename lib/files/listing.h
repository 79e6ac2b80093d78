// Directory search, for this module's own use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::fileutil {

// An entry, described by what it leads to.
struct DirectoryEntry {
  std::string Name;
  bool IsDirectory;
  std::int64_t Size;
};

// The entries that match the last component of `pattern`, in the directory's order, "." and ".."
// among them. "*" stands for any run of characters and "?" for any one. A name without either is
// looked up, which needs no right to list the directory. Dangling links are left out, and a
// directory that cannot be listed has no entries.
std::vector<DirectoryEntry> ListEntries(std::string_view pattern);

}  // namespace tavrix::fileutil
