#include "files/file_buffer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tavrix::fileutil {
namespace {

constexpr std::int32_t LastPosition = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t NoSize = -1;

// Takes the pending result code.
bool Succeeded() { return IOResult() == IoOk; }

// The smaller of the two.
std::int32_t AtMost(std::int32_t limit, std::size_t size) {
  return std::cmp_less(size, limit) ? static_cast<std::int32_t>(size) : limit;
}

std::size_t AsSize(std::int32_t count) { return static_cast<std::size_t>(count); }

}  // namespace

TFileBuffer::~TFileBuffer() { CloseStream(); }

bool TFileBuffer::OpenFile(std::string_view fn, TFileBufferOpenType open_type,
                           std::uint8_t open_mode) {
  InFile.Assign(fn);
  if (open_type == fmCreate) {
    return IORewrite(InFile, 1, open_mode);
  }
  return IOReset(InFile, 1, open_mode) ||
         (open_type != fmOpen && !FileExist(fn) && IORewrite(InFile, 1, open_mode));
}

bool TFileBuffer::OpenStream(std::string_view fn, std::int32_t rec_size,
                             TFileBufferOpenType open_type, std::uint8_t open_mode) {
  RecSize = rec_size;
  if (!CloseStream() || !OpenFile(fn, open_type, open_mode)) {
    return false;
  }
  const std::int64_t start = open_type == fmOpenAppend ? InFile.FileSize() : 0;
  if (start > LastPosition) {
    InFile = {};
    return false;
  }
  Buffer = std::make_unique<std::byte[]>(AsSize(BufSize));
  BufPos = 0;
  SetWindow(static_cast<std::int32_t>(start), 0);
  BufDirty = ReadFailed = WriteLost = false;
  IsOpened = true;
  Refill(start);
  return true;
}

bool TFileBuffer::CloseStream() {
  if (!IsOpened) {
    return true;
  }
  const bool saved = WriteBack() && !WriteLost;
  InFile.Close();
  Buffer.reset();
  IsOpened = false;
  return Succeeded() && saved;
}

// ---- The window ----

std::span<std::byte> TFileBuffer::Window() const { return {Buffer.get(), AsSize(BufSize)}; }

void TFileBuffer::SetWindow(std::int32_t start, std::int32_t count) {
  BufStart = start;
  BufRead = count;
  BufEnd = start + count;
  BufEOF = BufEnd >= KnownSize;
}

bool TFileBuffer::FlushBuffer() {
  InFile.Seek(BufStart);
  const std::int32_t written = InFile.BlockWrite(Window(), BufRead);
  const bool complete = Succeeded() && written == BufRead;
  BufDirty = BufDirty && !complete;
  return complete;
}

bool TFileBuffer::WriteBack() { return !BufDirty || FlushBuffer(); }

// Starts a window at `position` and fills it.
bool TFileBuffer::MoveWindow(std::int64_t position) {
  if (position < 0 || position > LastPosition || !WriteBack()) {
    return false;
  }
  InFile.Seek(position);
  if (!Succeeded()) {
    return false;
  }
  const auto start = static_cast<std::int32_t>(position);
  const std::int64_t size = InFile.FileSize();
  const std::int32_t count = InFile.BlockRead(Window(), std::min(BufSize, LastPosition - start));
  const std::int32_t code = IOResult();
  // A short read finds the end of the data, whatever size the system reports.
  KnownSize = count < BufSize ? start + count : std::min<std::int64_t>(size, LastPosition);
  BufPos = 0;
  SetWindow(start, count);
  // A file that is open for writing only has nothing to fill the window with, and needs nothing.
  return code == IoOk || code == IoNotOpenForInput;
}

// MoveWindow on behalf of a read.
bool TFileBuffer::Refill(std::int64_t position) {
  const bool filled = MoveWindow(position);
  ReadFailed = ReadFailed || !filled;
  return filled;
}

bool TFileBuffer::FillBuffer() { return Refill(BufDirty ? BufEnd : InFile.FilePos()); }

// ---- Reading ----

char TFileBuffer::ReadChar() {
  if (BufPos >= BufRead && (!Refill(FilePosRaw()) || BufRead == 0)) {
    return '\0';
  }
  return static_cast<char>(Buffer[AsSize(BufPos++)]);
}

std::int32_t TFileBuffer::ReadBlock(std::span<std::byte> buf) {
  if (buf.size() >= AsSize(BufRead - BufPos) && !Refill(FilePosRaw())) {
    return 0;
  }
  const std::int32_t count = AtMost(BufRead - BufPos, buf.size());
  std::copy_n(Buffer.get() + BufPos, count, buf.begin());
  BufPos += count;
  return count;
}

bool TFileBuffer::ReadRecord(std::span<std::byte> buf) {
  if (buf.size() < AsSize(RecSize)) {
    return false;
  }
  for (auto rest = buf.first(AsSize(RecSize)); !rest.empty();) {
    const std::int32_t count = ReadBlock(rest);
    if (count == 0) {
      return false;
    }
    rest = rest.subspan(AsSize(count));
  }
  return true;
}

// ---- Writing ----

// Remembers for CloseStream that a write was refused. Gives false, for the caller to pass on.
bool TFileBuffer::RefuseWrite() {
  WriteLost = true;
  return false;
}

bool TFileBuffer::WriteBlock(std::span<const std::byte> buf) {
  if (buf.size() > AsSize(LastPosition - FilePosRaw())) {
    return RefuseWrite();
  }
  while (!buf.empty()) {
    if (BufPos == BufSize) {
      if (!WriteBack()) {
        return RefuseWrite();
      }
      // The new window is not read: it holds just what is written into it.
      BufPos = 0;
      SetWindow(BufEnd, 0);
    }
    const std::int32_t count = AtMost(BufSize - BufPos, buf.size());
    std::copy_n(buf.begin(), count, Buffer.get() + BufPos);
    buf = buf.subspan(AsSize(count));
    BufPos += count;
    SetWindow(BufStart, std::max(BufRead, BufPos));
    BufDirty = true;
  }
  return true;
}

bool TFileBuffer::WriteRecord(std::span<const std::byte> buf) {
  return buf.size() < AsSize(RecSize) ? RefuseWrite() : WriteBlock(buf.first(AsSize(RecSize)));
}

// ---- Position and size ----

bool TFileBuffer::Seek(std::int64_t position) {
  if (position >= BufStart && position < BufEnd) {
    BufPos = static_cast<std::int32_t>(position - BufStart);
  } else if (!MoveWindow(position)) {
    return false;
  }
  ReadFailed = false;
  return true;
}

bool TFileBuffer::SeekRaw(std::int32_t position) { return Seek(position); }

bool TFileBuffer::SeekRecord(std::int32_t record) { return Seek(std::int64_t{record} * RecSize); }

std::int32_t TFileBuffer::FileSizeRaw() {
  const std::int64_t unsaved_end = WriteBack() ? 0 : BufEnd;
  const std::int64_t size = std::max(InFile.FileSize(), unsaved_end);
  return Succeeded() && size <= LastPosition ? static_cast<std::int32_t>(size) : NoSize;
}

std::int32_t TFileBuffer::FileSizeRecord() {
  const std::int32_t size = FileSizeRaw();
  return size == NoSize ? NoSize : size / RecSize;
}

}  // namespace tavrix::fileutil
