#include "files/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "files/file_system.h"
#include "files/io_error.h"
#include "platform/posix.h"

namespace tavrix::fileutil {

File::File(platform::Descriptor handle) : Handle(std::move(handle)) {
  if (!Handle.IsOpen()) {
    throw EInOutError(ResultCode(platform::LastError()));
  }
}

File File::OpenForReading(std::string_view path) { return File(OpenPath(path, O_RDONLY)); }

File File::OpenForAppending(std::string_view path) {
  return File(OpenPath(path, O_WRONLY | O_APPEND | O_CREAT));
}

File File::StandardOutput() { return File(Duplicate(STDOUT_FILENO)); }

std::size_t File::Read(std::span<std::byte> buffer) {
  const auto [count, error] = platform::ReadSome(Handle.Number(), buffer);
  RaiseOnFailure(ResultCode(error));
  return count;
}

void File::Write(std::string_view text) {
  RaiseOnFailure(ResultCode(platform::WriteAll(Handle.Number(), text)));
}

void File::Close() { RaiseOnFailure(ResultCode(Handle.Close())); }

bool File::IsRegularFileAt(std::string_view path) const {
  const auto status = StatusOf(Handle);
  return IsSameFile(status, StatusOf(path)) && S_ISREG(status->st_mode);
}

bool File::IsTerminal() const { return ::isatty(Handle.Number()) != 0; }

}  // namespace tavrix::fileutil
