#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "files/file_system.h"
#include "files/fileutil.h"
#include "files/listing.h"
#include "files/paths.h"

namespace tavrix::fileutil {

bool DirExists(std::string_view path) {
  return !path.empty() && IsDirectory(StatusOf(WithSlash(path) + '.'));
}

bool DirCreate(std::string_view path) {
  constexpr mode_t AllRightsForAll = 0777;
  const std::string whole = WithSlash(path);
  for (std::size_t end = 0; end < whole.size();) {
    end = whole.find(PathSep, end) + 1;
    const std::string_view level = std::string_view(whole).substr(0, end);
    if (!DirExists(level) && ::mkdir(NativePath(level).c_str(), AllRightsForAll) != 0) {
      return false;
    }
  }
  return true;
}

bool DirChange(std::string_view dir) { return ::chdir(NativePath(WithSlash(dir)).c_str()) == 0; }

void DirClean(std::string_view path, std::string_view exempt) {
  const std::string directory = WithSlash(path.empty() ? "." : path);
  for (const DirectoryEntry& entry : ListEntries(directory + '*')) {
    if (!entry.Name.starts_with('.') && !IsSameNameIgnoringCase(entry.Name, exempt)) {
      FileErase(directory + entry.Name);  // which leaves a directory alone
    }
  }
}

std::int32_t DirFiles(std::string_view prefix) {
  const auto entries = ListEntries(std::string(prefix) + '*');
  return static_cast<std::int32_t>(
      std::ranges::count(entries, false, &DirectoryEntry::IsDirectory));
}

}  // namespace tavrix::fileutil
