// File and directory routines.
//
// A path on its way to the file system is a std::string_view and is never cut, whatever its length.
// Symbolic links are followed unless a routine says otherwise.
#pragma once

#include <string_view>

#include "files/io_error.h"
#include "text/strutil.h"

namespace tavrix::fileutil {

using strutil::EOL;
using strutil::PathChar;
using strutil::PathSep;

// ---- Files ----

// Whether `path` leads to anything but a directory: a device or a named pipe counts. It needs no
// right to read the file.
bool FileExist(std::string_view path);

}  // namespace tavrix::fileutil
