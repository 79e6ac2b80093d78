// The way from a path to the file system, for this module's own use.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/descriptor.h"

namespace tavrix::fileutil {

using FileStatus = struct stat;

// `path` as the system calls take it. They would cut one that holds a character 0 and so reach
// another file; such a path becomes the empty one, which names nothing.
std::string NativePath(std::string_view path);

// open(2), with every permission that the creation mask allows for a new file. After a failure the
// descriptor is not open and platform::LastError() tells why.
platform::Descriptor OpenPath(std::string_view path, int flags);

// Another descriptor for the same file. Like those of OpenPath, it is never a standard stream's.
platform::Descriptor Duplicate(int descriptor);

// The status of what `path` leads to, symbolic links followed, or of an open file.
std::optional<FileStatus> StatusOf(std::string_view path);
std::optional<FileStatus> StatusOf(const platform::Descriptor& file);

bool IsDirectory(const std::optional<FileStatus>& status);
bool IsSameFile(const std::optional<FileStatus>& one, const std::optional<FileStatus>& other);

}  // namespace tavrix::fileutil
