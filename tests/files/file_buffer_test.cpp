#include "files/file_buffer.h"

#include <algorithm>
#include <array>
#include <random>

#include "tests/support/child.h"
#include "tests/support/folder.h"
#include "tests/support/text.h"

namespace tavrix::fileutil {
namespace {

using test::BufferOf;
using test::BytesOf;
using test::ReadFile;
using test::WriteFile;

class FileBuffer : public test::InTempFolder {
 protected:
  FileBuffer() { WriteFile("file", "0123456789"); }
  ~FileBuffer() override { EXPECT_EQ(IOResult(), IoOk) << "a result code was left pending"; }

  TFileBuffer Stream{8};
};

// Does random things to a stream and to a plain copy of its file.
class RandomWalk {
 public:
  RandomWalk(TFileBuffer& stream, std::string content)
      : Stream(stream), Content(std::move(content)) {}

  void Step() {
    constexpr std::array Actions = {&RandomWalk::ReadChar,   &RandomWalk::ReadBlock,
                                    &RandomWalk::ReadRecord, &RandomWalk::Write,
                                    &RandomWalk::Seek,       &RandomWalk::AskSize};
    (this->*Actions[Below(Actions.size())])();
    EXPECT_EQ(Stream.FilePosRaw(), Position);
    EXPECT_EQ(Stream.FilePosRecord(), Position / RecordSize);
    EXPECT_EQ(Stream.Eof(), Position >= Content.size());
  }

  static constexpr std::size_t RecordSize = 5;
  TFileBuffer& Stream;
  std::string Content;

 private:
  std::size_t Below(std::size_t limit) { return Random() % limit; }

  std::string Take(std::size_t count) {
    std::string bytes = Content.substr(std::min(Position, Content.size()), count);
    Position += bytes.size();
    return bytes;
  }

  void ReadChar() { EXPECT_EQ(Stream.ReadChar(), Take(1)[0]); }

  void ReadBlock() {
    std::string bytes(Below(20), '?');
    const std::string expected = Take(std::min(bytes.size(), std::size_t(Stream.BufSize)));
    bytes.resize(std::size_t(Stream.ReadBlock(BufferOf(bytes))));
    EXPECT_EQ(bytes, expected);
  }

  void ReadRecord() {
    std::string bytes(RecordSize, '?');
    const std::string expected = Take(RecordSize);
    EXPECT_EQ(Stream.ReadRecord(BufferOf(bytes)), expected.size() == RecordSize);
    EXPECT_EQ(bytes.substr(0, expected.size()), expected);
  }

  void Write() {
    std::string bytes(1 + Below(25), '?');
    std::ranges::generate(bytes, [&] { return static_cast<char>(Random()); });
    EXPECT_TRUE(bytes.size() == RecordSize ? Stream.WriteRecord(BytesOf(bytes + "spare"))
                                           : Stream.WriteBlock(BytesOf(bytes)));
    Content.resize(std::max(Content.size(), Position + bytes.size()));
    Content.replace(Position, bytes.size(), bytes);
    Position += bytes.size();
  }

  void Seek() {
    Position = Content.size() + 5 - Below(std::min<std::size_t>(Content.size(), 40));
    const auto target = static_cast<std::int32_t>(Position);
    EXPECT_TRUE(target % Stream.RecSize == 0 ? Stream.SeekRecord(target / Stream.RecSize)
                                             : Stream.SeekRaw(target));
  }

  void AskSize() { EXPECT_EQ(Stream.FileSizeRecord(), Content.size() / RecordSize); }

  std::size_t Position = 0;
  std::mt19937 Random{20};
};

TEST_F(FileBuffer, AgreesWithAPlainCopyOfTheFile) {
  for (const std::int32_t buffer_size : {1, 2, 3, 8, 16, 64}) {
    WriteFile("file", "0123456789");
    TFileBuffer stream(buffer_size);
    ASSERT_TRUE(stream.OpenStream("file", RandomWalk::RecordSize, fmOpen, fmRWDN));
    RandomWalk walk(stream, "0123456789");
    for (int step = 0; step < 5000; ++step) {
      walk.Step();
      ASSERT_FALSE(HasFailure()) << "buffer of " << buffer_size << ", step " << step;
    }
    EXPECT_TRUE(stream.CloseStream());
    EXPECT_EQ(ReadFile("file"), walk.Content);
  }
}

TEST_F(FileBuffer, OpensAsItsTypeSaysAndSavesOnReopenAndDestruction) {
  {
    TFileBuffer stream(4);
    EXPECT_FALSE(stream.OpenStream("new", 1, fmOpen, fmRWDN));
    EXPECT_FALSE(stream.IsOpened || stream.Buffer);
    EXPECT_TRUE(stream.OpenStream("new", 1, fmOpenCreate, fmRWDN) && stream.Eof());
    stream.WriteBlock(BytesOf("one"));
    EXPECT_TRUE(stream.OpenStream("file", 1, fmOpenAppend, fmWriteOnly) && stream.Eof());
    EXPECT_TRUE(stream.WriteBlock(BytesOf("two")) && stream.SeekRaw(1));
    stream.WriteBlock(BytesOf("-"));
  }
  EXPECT_EQ(ReadFile("new"), "one");
  EXPECT_EQ(ReadFile("file"), "0-23456789two");
  EXPECT_TRUE(Stream.OpenStream("file", 1, fmCreate, fmRWDN));
  EXPECT_EQ(ReadFile("file"), "");
  EXPECT_TRUE(Stream.OpenStream("log", 1, fmOpenAppend, fmRWDN) && FileExist("log"));
}

TEST_F(FileBuffer, DataEndsAtAShortReadWhateverSizeIsReported) {
  EXPECT_TRUE(Stream.OpenStream("file", 1, fmOpen, fmWriteOnly) && Stream.Eof());

  const std::string few_bytes = "/sys/devices/system/cpu/online";  // reports the size of a page
  if (!FileExist(few_bytes)) {
    GTEST_SKIP() << "/sys is not mounted";
  }
  TFileBuffer stream(1024);
  ASSERT_TRUE(stream.OpenStream(few_bytes, 1, fmOpen, fmReadOnly));
  std::string bytes(1024, '?');
  EXPECT_GT(stream.ReadBlock(BufferOf(bytes)), 0);
  EXPECT_TRUE(stream.Eof());
}

TEST_F(FileBuffer, FailuresAreToldAndThenForgottenOnReopening) {
  ASSERT_TRUE(Stream.OpenStream(test::UnreadableFile, 4, fmOpen, fmReadOnly));
  EXPECT_FALSE(Stream.FillBuffer());
  EXPECT_FALSE(Stream.WriteRecord(BytesOf("abc")));
  EXPECT_FALSE(Stream.CloseStream());

  ASSERT_TRUE(Stream.OpenStream("file", 4, fmOpen, fmRWDN));
  EXPECT_FALSE(Stream.Eof());
  std::string too_small(3, '?');
  EXPECT_FALSE(Stream.ReadRecord(BufferOf(too_small)));
  EXPECT_TRUE(Stream.CloseStream());
}

TEST_F(FileBuffer, NeverReplacesAFileThatItCannotOpen) {
  EXPECT_FALSE(Stream.OpenStream("file", 1, fmOpenCreate, 3));
  EXPECT_EQ(ReadFile("file"), "0123456789");
}

TEST_F(FileBuffer, LeavesTheFileAloneInsideTheWindow) {
  ASSERT_TRUE(Stream.OpenStream("file", 1, fmOpen, fmRWDN));
  WriteFile("file", "changed behind its back");
  Stream.WriteBlock(BytesOf("ab"));
  EXPECT_EQ(Stream.ReadChar(), '2');
  Stream.SeekRaw(1);
  std::string bytes(6, '?');
  Stream.ReadBlock(BufferOf(bytes));
  EXPECT_EQ(bytes, "b23456");
  EXPECT_EQ(ReadFile("file"), "changed behind its back");

  EXPECT_TRUE(Stream.FillBuffer());
  EXPECT_EQ(Stream.FilePosRaw(), 8);
  EXPECT_EQ(ReadFile("file"), "ab234567behind its back");
}

TEST_F(FileBuffer, KeepsAWindowThatItCannotWriteBack) {
  test::InChild([&] {
    test::LimitFileSize(3);
    ASSERT_TRUE(Stream.OpenStream("file", 1, fmCreate, fmRWDN));
    EXPECT_TRUE(Stream.WriteBlock(BytesOf("abcdef")));
    EXPECT_FALSE(Stream.FlushBuffer() || Stream.SeekRaw(100));
    EXPECT_TRUE(Stream.BufDirty && Stream.SeekRaw(2) && !Stream.Eof());

    std::string bytes(4, '?');
    EXPECT_EQ(Stream.ReadBlock(BufferOf(bytes)), 0);
    EXPECT_TRUE(Stream.Eof());
    EXPECT_TRUE(Stream.SeekRaw(2) && !Stream.Eof());

    test::LimitFileSize(100);
    EXPECT_TRUE(Stream.CloseStream());
  });
  EXPECT_EQ(ReadFile("file"), "abcdef");
}

TEST_F(FileBuffer, SizeIncludesWhatItCannotWriteBack) {
  test::InChild([&] {
    const auto append = [&](std::string_view record) {
      return Stream.SeekRecord(Stream.FileSizeRecord()) && Stream.WriteRecord(BytesOf(record));
    };
    test::LimitFileSize(4);
    ASSERT_TRUE(Stream.OpenStream("file", 4, fmCreate, fmRWDN));
    EXPECT_TRUE(append("AAAA") && append("BBBB"));
    EXPECT_FALSE(append("CCCC"));

    test::LimitFileSize(100);
    RecordFile("missing").Reset(1);  // its pending code fails the next write-back
    EXPECT_TRUE(append("DDDD") && Stream.CloseStream());
  });
  EXPECT_EQ(ReadFile("file"), "AAAABBBBDDDD");
}

TEST_F(FileBuffer, CloseTellsOfARefusedWriteEvenIfTheRestIsSaved) {
  test::InChild([&] {
    test::LimitFileSize(3);
    ASSERT_TRUE(Stream.OpenStream("file", 1, fmCreate, fmRWDN));
    EXPECT_FALSE(Stream.WriteBlock(BytesOf("abcdefghijkl")));
    EXPECT_EQ(Stream.FilePosRaw(), 8);
    test::LimitFileSize(100);
    EXPECT_FALSE(Stream.CloseStream());
  });
  EXPECT_EQ(ReadFile("file"), "abcdefgh");
}

TEST_F(FileBuffer, DoesNotOpenAnotherFileOverLostData) {
  ASSERT_TRUE(Stream.OpenStream("/dev/full", 1, fmOpen, fmRWDN));
  Stream.WriteBlock(BytesOf("lost"));
  EXPECT_FALSE(Stream.OpenStream("file", 1, fmCreate, fmRWDN));
  EXPECT_FALSE(Stream.IsOpened);
  EXPECT_EQ(ReadFile("file"), "0123456789");
  EXPECT_TRUE(Stream.OpenStream("file", 1, fmOpen, fmRWDN) && Stream.CloseStream());
}

TEST_F(FileBuffer, NothingWrapsAt32Bits) {
  test::WriteHugeFile("huge");
  EXPECT_FALSE(Stream.OpenStream("huge", 4, fmOpenAppend, fmRWDN));
  ASSERT_TRUE(Stream.OpenStream("huge", 4, fmOpen, fmRWDN));
  EXPECT_EQ(Stream.FileSizeRaw(), -1);
  EXPECT_FALSE(Stream.SeekRecord(1 << 30) || Stream.SeekRaw(-1));

  ASSERT_TRUE(Stream.SeekRaw(INT32_MAX - 1));
  Stream.ReadChar();
  EXPECT_TRUE(Stream.Eof());
  ASSERT_TRUE(Stream.SeekRaw(INT32_MAX - 2));
  EXPECT_FALSE(Stream.WriteBlock(BytesOf("abc")));
  std::string record(4, '?');
  EXPECT_FALSE(Stream.ReadRecord(BufferOf(record)));
  EXPECT_EQ(Stream.FilePosRaw(), INT32_MAX);
  EXPECT_TRUE(Stream.Eof());
}

}  // namespace
}  // namespace tavrix::fileutil
