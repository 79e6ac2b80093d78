#include "files/file_system.h"
#include "files/fileutil.h"

namespace tavrix::fileutil {

bool FileExist(std::string_view path) {
  const auto status = StatusOf(path);
  return status && !IsDirectory(status);
}

}  // namespace tavrix::fileutil
