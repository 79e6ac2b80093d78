#include "files/file_system.h"

#include <fcntl.h>
#include <unistd.h>

namespace tavrix::fileutil {

std::string NativePath(std::string_view path) {
  return std::string(path.find('\0') == std::string_view::npos ? path : "");
}

platform::Descriptor OpenPath(std::string_view path, int flags) {
  constexpr mode_t ReadAndWriteForAll = 0666;
  platform::Descriptor file(
      ::open(NativePath(path).c_str(), flags | O_CLOEXEC, ReadAndWriteForAll));
  // In the place of a closed standard stream, the file would receive the console's output.
  if (file.IsOpen() && file.Number() <= STDERR_FILENO) {
    return Duplicate(file.Number());
  }
  return file;
}

platform::Descriptor Duplicate(int descriptor) {
  return platform::Descriptor(::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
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
