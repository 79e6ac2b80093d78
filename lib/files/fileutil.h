// File and directory routines.
//
// A path on its way to the file system is a std::string_view and is never cut, whatever its length.
// Symbolic links are followed unless a routine says otherwise. Case is that of ASCII letters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "files/io_error.h"
#include "files/record_file.h"
#include "text/strutil.h"

namespace tavrix::fileutil {

using strutil::EOL;
using strutil::PathChar;
using strutil::PathSep;

// ---- Files ----

// Whether `path` leads to anything but a directory: a device or a named pipe counts. It needs no
// right to read the file.
bool FileExist(std::string_view path);

// Copies the bytes of `source` into `target`, which is created or emptied; not its permissions or
// times. False, with `target` untouched, when `source` cannot be opened or is `target` itself under
// whatever name, when `target` cannot be created, or when another record file has left a result
// code pending. False too after a short write, and `target` keeps what it got. An error in reading,
// writing or closing throws EInOutError. Leaves FileMode at fmRWDN in every case.
bool FileCopy(std::string_view source, std::string_view target);

// Renames a file or a directory, replacing a file of the new name. A failure changes nothing.
bool FileRename(std::string_view old_fn, std::string_view new_fn);

// Deletes what FileExist finds, so no directory and no dangling link. Of a symbolic link it deletes
// the link.
bool FileErase(std::string_view path);

// `fn` with its last component in the case that the directory holds it in, or `fn` itself when
// nothing matches. The first match in the directory's order wins, even over an exact one. `fn` is
// split at its last "/"; a backslash is part of a name.
std::string FileFind(std::string_view fn);

// The size in bytes of a file or a directory; 0 when there is none. "*" and "?" in the last
// component are wildcards, and then the first match in the directory's order counts.
std::int64_t FileByteSize(std::string_view fn);

// ---- Directories ----

// Whether `path` leads to a directory that may be entered. An empty path does not.
bool DirExists(std::string_view path);

// Makes the directory and every missing level above it. True when all of them are there, and for an
// empty path; false for a level that is there but cannot be entered. After a failure the levels
// made so far stay.
bool DirCreate(std::string_view path);

// Changes the process's current directory. An empty `dir` is the root.
bool DirChange(std::string_view dir);

// Erases the files in directory `path` (the current one, if empty), except `exempt` in any case.
// Directories, dangling links and names that begin with "." stay, and so does, without a word,
// whatever cannot be erased.
void DirClean(std::string_view path, std::string_view exempt);

// The number of files, hidden ones included, whose path begins with `prefix`. To count a whole
// directory, end it in "/": "logs" counts the files in the current directory that begin so. "*" and
// "?" in the last component are wildcards.
std::int32_t DirFiles(std::string_view prefix);

// ---- Paths as text ----
// These never look at the disk, and like all text routines they cut at 255 characters.

// `str` ending in "/", as strutil::AddSlash gives it.
ShortString DirSlash(const ShortString& str);

// The parent directory with its "/". A path without a parent, even a relative one, gives "/".
ShortString DirLast(const ShortString& cur_path);

// `str` up to and including its last "/" or backslash; empty unless it holds a "/".
ShortString JustPath(const ShortString& str);

// What follows the last "/" or backslash; all of `str` when it holds neither.
ShortString JustFile(const ShortString& str);

// The extension is what follows the last "." behind the last "/", so ".profile" is all extension.
// These give `str` without the dot and the extension (the directory stays), the extension alone,
// and `fn` with a dot and `new_ext` in their place.
ShortString JustFileName(const ShortString& str);
ShortString JustFileExt(const ShortString& str);
ShortString FileNewExt(const ShortString& fn, const ShortString& new_ext);

// The running program's own file at start-up, links resolved: its whole path without the extension,
// and its directory with a "/". Empty and "/" when the system does not tell.
ShortString AppName();
ShortString AppPath();

// Matches a name against a pattern in a small language that is not the shell's:
//   "?"   one character; as the last of the pattern, one or more
//   "*"   as the last of the pattern, one or more characters
//   "*."  the name up to and including its first "."; nothing of a name that has none
// A "*" never matches at a ".", and in front of any other character it matches nothing at all. So
// "*.txt" matches "a.txt" and "txt" but not "a.b.txt". Empty names and patterns never match.
bool WildMatch(const ShortString& wildcard, const ShortString& fname, bool ignore_case);

// ---- Record files, with retries ----
// Each wrapper does one operation of RecordFile and takes its result code. While that is
// IoAccessDenied it pauses and tries again, about two seconds in all. It gives true for IoOk and
// never throws. A code that was already pending counts as that of the first try.

inline constexpr int IoRetries = 20;
inline constexpr std::uint16_t IoWaitTime = 100;  // milliseconds

// The result code of the last try of the last wrapper.
extern std::int32_t IoCode;

// RecordFile::Reset and Rewrite. Both store `mode` in FileMode first, and leave it there.
bool IOReset(RecordFile& file, std::uint16_t rec_size, std::uint8_t mode);
bool IORewrite(RecordFile& file, std::uint16_t rec_size, std::uint8_t mode);

// RecordFile::Seek.
bool IOSeek(RecordFile& file, std::int32_t position);

// RecordFile::BlockRead and BlockWrite of `count` records; `res` receives those transferred. The
// end of the file and a short write are no failure.
bool IOBlockRead(RecordFile& file, std::span<std::byte> rec, std::int32_t count, std::int32_t& res);
bool IOBlockWrite(RecordFile& file, std::span<const std::byte> rec, std::int32_t count,
                  std::int32_t& res);

// RecordFile::Read and Write of exactly one record.
bool IORead(RecordFile& file, std::span<std::byte> rec);
bool IOWrite(RecordFile& file, std::span<const std::byte> rec);

// Sleeps `ms` milliseconds. A signal ends the sleep early.
void WaitMS(std::uint16_t ms);

}  // namespace tavrix::fileutil
