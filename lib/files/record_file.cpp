#include "files/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <limits>
#include <utility>

#include "files/file_system.h"
#include "platform/posix.h"

namespace tavrix::fileutil {

std::uint8_t FileMode = fmReadWrite;

namespace {

constexpr std::uint8_t AccessBits = 3;
constexpr std::array AccessFlags = {O_RDONLY, O_WRONLY, O_RDWR};

std::int32_t PendingCode = IoOk;

// Leaves `code` pending, unless an earlier failure is.
void Note(std::int32_t code) {
  if (PendingCode == IoOk) {
    PendingCode = code;
  }
}

// Notes `code` unless `condition` holds. True while no failure, this one or another, is pending.
bool Check(bool condition, std::int32_t code) {
  Note(condition ? IoOk : code);
  return PendingCode == IoOk;
}

// The same for the system call that has just been made.
bool CheckCall(bool succeeded) { return Check(succeeded, ResultCode(platform::LastError())); }

// Reads or writes up to `count` records. Gives the whole records that moved.
template <typename Byte>
std::int32_t TransferRecords(platform::Transfer (*transfer)(int, std::span<Byte>),
                             const platform::Descriptor& file, std::span<Byte> buffer,
                             std::int32_t count, std::size_t rec_size) {
  const auto records = static_cast<std::size_t>(count);
  if (!Check(count >= 0 && records <= buffer.size() / rec_size, IoInvalidArgument)) {
    return 0;
  }
  const auto [bytes, error] = transfer(file.Number(), buffer.first(records * rec_size));
  Note(ResultCode(error));
  return static_cast<std::int32_t>(bytes / rec_size);
}

}  // namespace

std::int32_t IOResult() { return std::exchange(PendingCode, IoOk); }

void RecordFile::Reset(std::uint16_t rec_size) { Open(rec_size, FileMode & AccessBits, 0); }

void RecordFile::Rewrite(std::uint16_t rec_size) { Open(rec_size, fmReadWrite, O_CREAT | O_TRUNC); }

void RecordFile::Open(std::uint16_t rec_size, std::uint8_t access, int flags) {
  if (PendingCode != IoOk) {
    return;
  }
  Note(ResultCode(Handle.Close()));
  if (!Check(Name.has_value(), IoNotAssigned) || !Check(rec_size != 0, IoFileNotFound) ||
      !Check(access < AccessFlags.size(), IoInvalidArgument)) {
    return;
  }
  platform::Descriptor file = OpenPath(*Name, AccessFlags[access] | flags);
  if (!file.IsOpen() && platform::LastError() == std::errc::read_only_file_system &&
      access == fmReadWrite && flags == 0) {
    access = fmReadOnly;
    file = OpenPath(*Name, O_RDONLY);
  }
  // The system refuses a directory only to those who would write.
  if (CheckCall(file.IsOpen()) && Check(!IsDirectory(StatusOf(file)), IoAccessDenied)) {
    Handle = std::move(file);
    Access = access;
    RecSize = rec_size;
  }
}

void RecordFile::Close() { Note(IsOpen() ? ResultCode(Handle.Close()) : IoNotOpen); }

bool RecordFile::IsReady() const { return Check(IsOpen(), IoNotOpen); }

void RecordFile::Seek(std::int64_t record) {
  const std::int64_t last_record = std::numeric_limits<off_t>::max() / RecSize;
  if (IsReady() && Check(record >= 0 && record <= last_record, IoInvalidArgument)) {
    CheckCall(::lseek(Handle.Number(), record * RecSize, SEEK_SET) >= 0);
  }
}

std::int64_t RecordFile::FilePos() const {
  if (!IsReady()) {
    return 0;
  }
  const off_t position = ::lseek(Handle.Number(), 0, SEEK_CUR);
  return CheckCall(position >= 0) ? position / RecSize : 0;
}

std::int64_t RecordFile::FileSize() const {
  if (!IsReady()) {
    return 0;
  }
  const auto status = StatusOf(Handle);
  return CheckCall(status.has_value()) ? status->st_size / RecSize : 0;
}

std::int32_t RecordFile::BlockRead(std::span<std::byte> buffer, std::int32_t count) {
  if (!IsReady() || !Check(Access != fmWriteOnly, IoNotOpenForInput)) {
    return 0;
  }
  return TransferRecords(platform::ReadSome, Handle, buffer, count, RecSize);
}

std::int32_t RecordFile::BlockWrite(std::span<const std::byte> buffer, std::int32_t count) {
  if (!IsReady() || !Check(Access != fmReadOnly, IoNotOpenForOutput)) {
    return 0;
  }
  return TransferRecords(platform::WriteSome, Handle, buffer, count, RecSize);
}

void RecordFile::Read(std::span<std::byte> record) {
  Check(BlockRead(record, 1) == 1, IoReadError);
}

void RecordFile::Write(std::span<const std::byte> record) {
  Check(BlockWrite(record, 1) == 1, IoWriteError);
}

}  // namespace tavrix::fileutil
