#include "files/io_error.h"

#include <cerrno>
#include <utility>

#include <gtest/gtest.h>

namespace tavrix::fileutil {
namespace {

TEST(IoError, NamesTheSystemsError) {
  const std::pair<int, const char*> cases[] = {
      {ENOENT, "File not found"},
      {ENAMETOOLONG, "Invalid filename"},
      {EMFILE, "Too many open files"},
      {EROFS, "Access denied"},
      {EBADF, "Invalid file handle"},
      {EPIPE, "Disk Full"},
      {ENOTDIR, "Unknown Run-Time error : 020"},
  };
  for (const auto& [number, message] : cases) {
    EXPECT_STREQ(EInOutError(ResultCode({number, std::generic_category()})).what(), message);
  }
}

}  // namespace
}  // namespace tavrix::fileutil
