#include "files/listing.h"

#include <dirent.h>

#include <memory>

#include "files/file_system.h"
#include "files/paths.h"

namespace tavrix::fileutil {
namespace {

// Not fnmatch(3), which also gives "[" and the backslash a meaning.
bool MatchesMask(std::string_view mask, std::string_view name) {
  // After a mismatch the last "*" takes one character more, and matching resumes behind it.
  bool seen_star = false;
  std::string_view retry_mask;
  std::string_view retry_name;
  while (!name.empty()) {
    if (mask.starts_with('*')) {
      mask.remove_prefix(1);
      seen_star = true;
      retry_mask = mask;
      retry_name = name;
    } else if (mask.starts_with('?') || mask.starts_with(name.front())) {
      mask.remove_prefix(1);
      name.remove_prefix(1);
    } else if (seen_star) {
      retry_name.remove_prefix(1);
      mask = retry_mask;
      name = retry_name;
    } else {
      return false;
    }
  }
  return mask.find_first_not_of('*') == std::string_view::npos;
}

struct DirectoryCloser {
  void operator()(DIR* directory) const { ::closedir(directory); }
};

}  // namespace

std::vector<DirectoryEntry> ListEntries(std::string_view pattern) {
  const std::string directory(DirectoryPart(pattern));
  const std::string_view mask = pattern.substr(directory.size());

  std::vector<DirectoryEntry> entries;
  const auto add = [&](const std::string& name) {
    if (const auto status = StatusOf(directory + name)) {
      entries.push_back({name, IsDirectory(status), status->st_size});
    }
  };

  if (mask.find_first_of("*?") == std::string_view::npos) {
    add(std::string(mask));
  } else if (const std::unique_ptr<DIR, DirectoryCloser> listing{
                 ::opendir(NativePath(directory + '.').c_str())}) {
    while (const dirent* entry = ::readdir(listing.get())) {
      if (MatchesMask(mask, entry->d_name)) {
        add(entry->d_name);
      }
    }
  }
  return entries;
}

}  // namespace tavrix::fileutil
