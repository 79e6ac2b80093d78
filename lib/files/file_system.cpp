#include "files/file_system.h"

#include <fcntl.h>

namespace tavrix::fileutil {

std::string NativePath(std::string_view path) {
  return std::string(path.find('\0') == std::string_view::npos ? path : "");
}

platform::Descriptor OpenPath(std::string_view path, int flags) {
  constexpr mode_t ReadAndWriteForAll = 0666;
  return platform::Descriptor(
      ::open(NativePath(path).c_str(), flags | O_CLOEXEC, ReadAndWriteForAll));
}

std::optional<FileStatus> StatusOf(std::string_view path) {
  FileStatus status{};
  return ::stat(NativePath(path).c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

std::optional<FileStatus> StatusOf(const platform::Descriptor& file) {
  FileStatus status{};
  return ::fstat(file.Number(), &status) == 0 ? std::optional(status) : std::nullopt;
}

bool IsDirectory(const std::optional<FileStatus>& status) {
  return status && S_ISDIR(status->st_mode);
}

bool IsSameFile(const std::optional<FileStatus>& one, const std::optional<FileStatus>& other) {
  return one && other && one->st_dev == other->st_dev && one->st_ino == other->st_ino;
}

}  // namespace tavrix::fileutil
