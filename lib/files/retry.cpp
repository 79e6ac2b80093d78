#include "files/fileutil.h"
#include "platform/posix.h"

namespace tavrix::fileutil {

std::int32_t IoCode = IoOk;

namespace {

template <typename Operation>
bool WithRetries(Operation operation) {
  for (int tries = 0; tries < IoRetries; ++tries) {
    operation();
    IoCode = IOResult();
    if (IoCode != IoAccessDenied) {
      break;
    }
    WaitMS(IoWaitTime);
  }
  return IoCode == IoOk;
}

}  // namespace

bool IOReset(RecordFile& file, std::uint16_t rec_size, std::uint8_t mode) {
  FileMode = mode;
  return WithRetries([&] { file.Reset(rec_size); });
}

bool IORewrite(RecordFile& file, std::uint16_t rec_size, std::uint8_t mode) {
  FileMode = mode;
  return WithRetries([&] { file.Rewrite(rec_size); });
}

bool IOSeek(RecordFile& file, std::int32_t position) {
  return WithRetries([&] { file.Seek(position); });
}

bool IOBlockRead(RecordFile& file, std::span<std::byte> rec, std::int32_t count,
                 std::int32_t& res) {
  return WithRetries([&] { res = file.BlockRead(rec, count); });
}

bool IOBlockWrite(RecordFile& file, std::span<const std::byte> rec, std::int32_t count,
                  std::int32_t& res) {
  return WithRetries([&] { res = file.BlockWrite(rec, count); });
}

bool IORead(RecordFile& file, std::span<std::byte> rec) {
  return WithRetries([&] { file.Read(rec); });
}

bool IOWrite(RecordFile& file, std::span<const std::byte> rec) {
  return WithRetries([&] { file.Write(rec); });
}

void WaitMS(std::uint16_t ms) { platform::Sleep(ms); }

}  // namespace tavrix::fileutil
