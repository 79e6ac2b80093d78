// Files of fixed-size records, whose operations report through a pending result code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "files/io_error.h"
#include "platform/descriptor.h"

namespace tavrix::fileutil {

// Values for FileMode. Only the access, in the two lowest bits, has an effect: the other flags are
// accepted and lock nothing, so one of them alone opens for reading only.
inline constexpr std::uint8_t fmReadOnly = 0;
inline constexpr std::uint8_t fmWriteOnly = 1;
inline constexpr std::uint8_t fmReadWrite = 2;
inline constexpr std::uint8_t fmDenyAll = 16;
inline constexpr std::uint8_t fmDenyWrite = 32;
inline constexpr std::uint8_t fmDenyRead = 48;
inline constexpr std::uint8_t fmDenyNone = 64;
inline constexpr std::uint8_t fmNoInherit = 128;
inline constexpr std::uint8_t fmRWDN = fmReadWrite | fmDenyNone;
inline constexpr std::uint8_t fmRWDR = fmReadWrite | fmDenyRead;
inline constexpr std::uint8_t fmRWDW = fmReadWrite | fmDenyWrite;

// The mode in which the whole process opens existing record files; fmReadWrite at the start.
// IOReset, IORewrite and FileCopy set it and leave it set.
extern std::uint8_t FileMode;

// Takes the pending result code: that of the first operation on any record file that has failed
// since the last call, or IoOk.
std::int32_t IOResult();

// A file of records. Positions and counts are in records, from 0.
//
// No operation throws. One that fails gives 0 and leaves its code pending, and until IOResult takes
// that code every operation but Assign and Close, on every record file, does nothing. On a closed
// file they fail with IoNotOpen. The destructor closes the file and leaves no code.
class RecordFile {
 public:
  RecordFile() = default;
  explicit RecordFile(std::string_view name) : Name(name) {}

  // Names the file for the next Reset or Rewrite.
  void Assign(std::string_view name) { Name = name; }

  // Opens the existing file with the access in FileMode; an access of 3 is IoInvalidArgument. On a
  // read-only file system, reading and writing becomes reading. An open file is closed first, even
  // if the new one then cannot be opened.
  void Reset(std::uint16_t rec_size);

  // The same, but creates or empties the file, always for reading and writing.
  void Rewrite(std::uint16_t rec_size);

  void Close();
  bool IsOpen() const { return Handle.IsOpen(); }

  // The position may lie beyond the end of the file.
  void Seek(std::int64_t record);
  std::int64_t FilePos() const;
  std::int64_t FileSize() const;

  // Transfer up to `count` records in one system call, and give the whole records transferred. A
  // short count is no failure; the bytes of a last, partial record move but are not counted. A
  // buffer too small for `count` records is IoInvalidArgument.
  std::int32_t BlockRead(std::span<std::byte> buffer, std::int32_t count);
  std::int32_t BlockWrite(std::span<const std::byte> buffer, std::int32_t count);

  // Transfer exactly one record. Less is IoReadError or IoWriteError.
  void Read(std::span<std::byte> record);
  void Write(std::span<const std::byte> record);

 private:
  void Open(std::uint16_t rec_size, std::uint8_t access, int flags);
  bool IsReady() const;

  std::optional<std::string> Name;
  platform::Descriptor Handle;
  std::uint8_t Access = fmReadOnly;
  std::uint16_t RecSize = 1;
};

}  // namespace tavrix::fileutil
