#include <unistd.h>

#include <array>
#include <cstdio>

#include "files/file_system.h"
#include "files/fileutil.h"
#include "files/listing.h"
#include "files/paths.h"

namespace tavrix::fileutil {
namespace {

// False after a short write.
bool CopyBytes(RecordFile& from, RecordFile& to) {
  constexpr std::int32_t BlockSize = 4096;
  std::array<std::byte, BlockSize> block{};
  while (true) {
    const std::int32_t count = from.BlockRead(block, BlockSize);
    const std::int32_t written = to.BlockWrite(block, count);
    RaiseOnFailure(IOResult());
    if (count == 0 || written != count) {
      return written == count;
    }
  }
}

}  // namespace

bool FileExist(std::string_view path) {
  const auto status = StatusOf(path);
  return status && !IsDirectory(status);
}

bool FileCopy(std::string_view source, std::string_view target) {
  RecordFile from(source);
  FileMode = fmReadOnly;  // for this one open; callers rely on finding fmRWDN afterwards
  from.Reset(1);
  FileMode = fmRWDN;
  if (IOResult() != IoOk || IsSameFile(StatusOf(source), StatusOf(target))) {
    return false;
  }
  RecordFile to(target);
  to.Rewrite(1);
  if (IOResult() != IoOk) {
    return false;
  }
  const bool complete = CopyBytes(from, to);
  from.Close();
  to.Close();
  RaiseOnFailure(IOResult());
  return complete;
}

bool FileRename(std::string_view old_fn, std::string_view new_fn) {
  return std::rename(NativePath(old_fn).c_str(), NativePath(new_fn).c_str()) == 0;
}

bool FileErase(std::string_view path) {
  return FileExist(path) && ::unlink(NativePath(path).c_str()) == 0;
}

std::string FileFind(std::string_view fn) {
  const std::string directory(DirectoryPart(fn));
  for (const DirectoryEntry& entry : ListEntries(directory + '*')) {
    if (IsSameNameIgnoringCase(entry.Name, fn.substr(directory.size()))) {
      return directory + entry.Name;
    }
  }
  return std::string(fn);
}

std::int64_t FileByteSize(std::string_view fn) {
  const auto entries = ListEntries(fn);
  return entries.empty() ? 0 : entries.front().Size;
}

}  // namespace tavrix::fileutil
