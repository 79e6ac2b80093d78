#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "files/fileutil.h"
#include "files/record_file.h"

namespace tavrix::fileutil {

// The nominal layout of a buffer. The real one has BufSize bytes, which may be more or fewer.
inline constexpr std::int32_t MaxFileBufferSize = 65536;
using TFileBufferRec = std::array<char, MaxFileBufferSize>;
using PFileBufferRec = TFileBufferRec*;

enum TFileBufferOpenType : std::uint8_t {
  fmOpen,        // an existing file
  fmOpenCreate,  // an existing file, or a new one when there is none
  fmOpenAppend,  // the same, positioned at its end
  fmCreate,      // a new or emptied file
};

// Reads and writes one file through one buffer, which holds a window of it. Inside the window a
// read or a write is a copy in memory. Changes are written back when the window moves, when the
// size is asked for and at the close, so a write may fail long after WriteBlock has taken it: ask
// CloseStream.
//
// A write-back that fails or falls short leaves the window dirty and in place. A read that fails,
// or whose write-back fails, delivers nothing and makes Eof true until the next successful seek.
// Positions have 32 bits, and an operation that would pass them fails. Nothing throws EInOutError
// or leaves a result code pending. Take any code that another record file has left pending before
// you call: it fails the next access to the file, even the write-back at the close.
//
// All operations but OpenStream and CloseStream need an open stream.
class TFileBuffer {
 public:
  // `buffer_size` is at least 1. The buffer is allocated while a stream is open.
  explicit TFileBuffer(std::int32_t buffer_size) : BufSize(buffer_size) {}

  // Closes the stream, and keeps a failure to itself.
  virtual ~TFileBuffer();

  TFileBuffer(const TFileBuffer&) = delete;
  TFileBuffer& operator=(const TFileBuffer&) = delete;

  // Opens `fn` through IOReset or IORewrite with `open_mode`, so it retries and sets IoCode and
  // FileMode as they do. A file that exists but cannot be opened is replaced only by fmCreate. A
  // stream that is still open is closed first; if that gives false, so does this, without touching
  // `fn`. `rec_size` is at least 1.
  bool OpenStream(std::string_view fn, std::int32_t rec_size, TFileBufferOpenType open_type,
                  std::uint8_t open_mode);

  // Writes back and closes, whatever fails. False if any write since the open has not reached the
  // file. True when no stream is open.
  bool CloseStream();

  // The next byte. At the end it gives character 0 and stays there, so test Eof first.
  char ReadChar();

  // Fills `buf` as far as the file goes, but with at most BufSize bytes a call. Gives the count.
  std::int32_t ReadBlock(std::span<std::byte> buf);
  void ReadBlock(std::span<std::byte> buf, std::int32_t& count) { count = ReadBlock(buf); }

  // Writes all of `buf`, however long. After a failure the position follows the bytes it took.
  bool WriteBlock(std::span<const std::byte> buf);

  // Transfer the first RecSize bytes of `buf`, even if that is more than BufSize, and tell whether
  // all of them went. A smaller `buf` fails.
  bool ReadRecord(std::span<std::byte> buf);
  bool WriteRecord(std::span<const std::byte> buf);

  // Move to a byte or a record, counted from 0. Beyond the end is allowed; a write there extends
  // the file.
  bool SeekRaw(std::int32_t position);
  bool SeekRecord(std::int32_t record);

  // The position in bytes, and in whole records.
  std::int32_t FilePosRaw() const { return BufStart + BufPos; }
  std::int32_t FilePosRecord() const { return FilePosRaw() / RecSize; }

  // The file's size in bytes, and in whole records, after an attempt to write back. What still
  // waits in the window counts. -1 when the size cannot be had or passes 32 bits.
  std::int32_t FileSizeRaw();
  std::int32_t FileSizeRecord();

  // Whether no byte follows the position, or a read has failed. The data ends with the window in a
  // file that is open for writing only, and in one that reports no size, like those in /proc.
  bool Eof() const { return ReadFailed || (BufPos >= BufRead && BufEOF); }

  // Writes back a dirty window, and reads a new one from InFile's own position: normally the end
  // of the old one. False when either fails.
  bool FillBuffer();

  // Writes all of the window's data back, changed or not.
  bool FlushBuffer();

  // The state, open to inspection. 0 <= BufPos <= BufRead <= BufSize.
  std::int32_t RecSize = 1;
  const std::int32_t BufSize;
  std::unique_ptr<std::byte[]> Buffer;
  std::int32_t BufRead = 0;   // the bytes of data in the window
  std::int32_t BufStart = 0;  // the file offset of the first
  std::int32_t BufEnd = 0;    // and the offset just behind the last
  std::int32_t BufPos = 0;    // the position, counted from BufStart
  RecordFile InFile;          // with a record size of 1
  bool BufEOF = false;        // no byte of the file follows the window
  bool BufDirty = false;      // the window holds changes that are not in the file
  bool IsOpened = false;

 private:
  bool OpenFile(std::string_view fn, TFileBufferOpenType open_type, std::uint8_t open_mode);
  std::span<std::byte> Window() const;
  void SetWindow(std::int32_t start, std::int32_t count);
  bool WriteBack();
  bool MoveWindow(std::int64_t position);
  bool Refill(std::int64_t position);
  bool Seek(std::int64_t position);
  bool RefuseWrite();

  std::int64_t KnownSize = 0;  // where the file ended when the window was last filled
  bool ReadFailed = false;
  bool WriteLost = false;  // a write was refused, so no later write-back can make it good
};

}  // namespace tavrix::fileutil
