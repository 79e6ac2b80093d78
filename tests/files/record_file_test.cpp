#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "files/fileutil.h"
#include "tests/support/child.h"
#include "tests/support/folder.h"
#include "tests/support/text.h"

namespace tavrix::fileutil {
namespace {

namespace fs = std::filesystem;
using test::BufferOf;
using test::BytesOf;

class Records : public test::InTempFolder {
 protected:
  Records() { test::WriteFile("file", "aaabbbcc"); }

  // The code that a wrapper has failed with.
  static std::int32_t Failure(bool result) { return result ? IoOk : IoCode; }

  RecordFile File{"file"};
  std::string Buffer = "---------";
  std::int32_t Count = -1;
};

TEST_F(Records, AreCountedWholeAndPositionedByNumber) {
  ASSERT_TRUE(IOReset(File, 3, fmRWDN));
  EXPECT_TRUE(IOBlockRead(File, BufferOf(Buffer), 3, Count));
  EXPECT_EQ(Count, 2);
  EXPECT_EQ(Buffer, "aaabbbcc-");
  EXPECT_TRUE(IOBlockRead(File, BufferOf(Buffer), 3, Count));
  EXPECT_EQ(Count, 0);

  EXPECT_TRUE(IOSeek(File, 1) && IOWrite(File, BytesOf("XYZ!")));
  EXPECT_EQ(Failure(IORead(File, BufferOf(Buffer))), IoReadError);
  EXPECT_TRUE(IOSeek(File, 3) && IOBlockWrite(File, BytesOf("dddeee"), 2, Count));
  EXPECT_EQ(Count, 2);
  EXPECT_EQ(test::ReadFile("file"), std::string("aaaXYZcc\0dddeee", 15));

  EXPECT_TRUE(IORewrite(File, 1, fmReadOnly) && IOWrite(File, BytesOf("n")));
  EXPECT_EQ(test::ReadFile("file"), "n");
}

TEST_F(Records, ReachBeyond32Bits) {
  test::WriteHugeFile("file");
  ASSERT_TRUE(IOReset(File, 4, fmRWDN));
  EXPECT_TRUE(IOSeek(File, 1 << 30) && IORead(File, BufferOf(Buffer)));
  EXPECT_EQ(File.FilePos(), (1 << 30) + 1);
  EXPECT_EQ(File.FileSize(), test::HugeSize / 4);
}

TEST_F(Records, EachFailureHasItsCode) {
  RecordFile unnamed;
  RecordFile missing("missing");
  EXPECT_EQ(Failure(IOReset(unnamed, 1, fmRWDN)), IoNotAssigned);
  EXPECT_EQ(Failure(IOReset(missing, 1, fmRWDW)), IoFileNotFound);
  EXPECT_EQ(FileMode, fmRWDW);
  EXPECT_EQ(Failure(IORewrite(File, 0, fmRWDN)), IoFileNotFound);
  EXPECT_EQ(Failure(IOSeek(File, 0)), IoNotOpen);

  ASSERT_TRUE(IOReset(File, 1, fmDenyAll));
  EXPECT_EQ(Failure(IOWrite(File, BytesOf("x"))), IoNotOpenForOutput);
  EXPECT_EQ(Failure(IOSeek(File, -1)), IoInvalidArgument);
  EXPECT_EQ(Failure(IOBlockRead(File, BufferOf(Buffer), 10, Count)), IoInvalidArgument);
  ASSERT_TRUE(IOReset(File, 1, fmWriteOnly));
  EXPECT_EQ(Failure(IORead(File, BufferOf(Buffer))), IoNotOpenForInput);
  EXPECT_EQ(Failure(IOReset(File, 1, 3)), IoInvalidArgument);
  EXPECT_FALSE(File.IsOpen());
  EXPECT_EQ(test::ReadFile("file"), "aaabbbcc");
}

TEST_F(Records, ShortWriteFailsOnlyForASingleRecord) {
  test::InChild([&] {
    test::LimitFileSize(4);
    ASSERT_TRUE(IORewrite(File, 3, fmRWDN));
    EXPECT_TRUE(IOBlockWrite(File, BytesOf("aaabbb"), 2, Count));
    EXPECT_EQ(Count, 1);
    EXPECT_EQ(Failure(IOSeek(File, 1) && IOWrite(File, BytesOf("bbb"))), IoWriteError);
  });
}

TEST_F(Records, PendingCodeStopsEverythingUntilItIsTaken) {
  RecordFile("missing").Reset(1);
  File.Rewrite(1);
  EXPECT_EQ(Failure(IORewrite(File, 1, fmRWDN)), IoFileNotFound);
  EXPECT_EQ(test::ReadFile("file"), "aaabbbcc");

  RecordFile(".").Reset(1);  // access denied, which is worth another try
  EXPECT_TRUE(IOReset(File, 1, fmRWDN));
}

TEST_F(Records, RefusedAccessIsRetriedForTwoSeconds) {
  test::AsUnprivilegedUser([] {
    using namespace std::chrono_literals;
    test::WriteFile("locked", "");
    fs::permissions("locked", fs::perms::none);
    RecordFile locked("locked");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Failure(IOReset(locked, 1, fmReadOnly)), IoAccessDenied);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 2s);

    const std::jthread unlock([] {
      WaitMS(250);
      fs::permissions("locked", fs::perms::all);
    });
    EXPECT_TRUE(IOReset(locked, 1, fmReadOnly));
  });
}

TEST_F(Records, NeverTakeThePlaceOfAClosedStandardStream) {
  test::InChild([&] {
    ::close(STDOUT_FILENO);
    ASSERT_TRUE(IOReset(File, 1, fmRWDN));
    EXPECT_EQ(::write(STDOUT_FILENO, "stray", 5), -1);
    EXPECT_TRUE(IORead(File, BufferOf(Buffer)));
  });
}

}  // namespace
}  // namespace tavrix::fileutil
