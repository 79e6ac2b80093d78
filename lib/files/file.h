#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/descriptor.h"

namespace tavrix::fileutil {

// An open file that is read or written from front to back, unbuffered. Every failure throws
// EInOutError. The destructor closes the file without a word; call Close to hear of a failure.
class File {
 public:
  static File OpenForReading(std::string_view path);

  // Every write goes to the end of the file. A missing file is created.
  static File OpenForAppending(std::string_view path);

  // A handle of its own on standard output, which stays open when the handle is closed.
  static File StandardOutput();

  // Reads what is there, waiting only if nothing is. Gives the count, 0 at the end of the file.
  std::size_t Read(std::span<std::byte> buffer);

  // Writes all of `text`.
  void Write(std::string_view text);

  void Close();

  // Whether this is a regular file and `path` leads to it, under whatever name.
  bool IsRegularFileAt(std::string_view path) const;

  bool IsTerminal() const;

 private:
  explicit File(platform::Descriptor handle);

  platform::Descriptor Handle;
};

}  // namespace tavrix::fileutil
