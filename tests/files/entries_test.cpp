#include <filesystem>
#include <thread>

#include "files/fileutil.h"
#include "platform/posix.h"
#include "tests/support/child.h"
#include "tests/support/folder.h"
#include "tests/support/text.h"

namespace tavrix::fileutil {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using test::ReadFile;
using test::WriteFile;

using Files = test::InTempFolder;

TEST_F(Files, ExistUnlessMissingOrADirectory) {
  WriteFile("file", "");
  fs::create_directory_symlink(".", "to-folder");
  fs::create_symlink("nothing", "dangling");
  EXPECT_TRUE(FileExist("file"));
  EXPECT_TRUE(FileExist("/dev/null"));
  EXPECT_TRUE(FileExist(test::Repeated("./", 200) + "file"));
  for (const auto path : {""sv, "."sv, "to-folder"sv, "dangling"sv, "file\0more"sv}) {
    EXPECT_FALSE(FileExist(path)) << path;
  }
}

TEST_F(Files, CopyNeedsOnlyTheRightToRead) {
  const std::string bytes = test::Repeated("0123456789", 1000);
  WriteFile("source", bytes);
  fs::permissions("source", fs::perms::owner_read | fs::perms::others_read);
  test::AsUnprivilegedUser([&] {
    WriteFile("target", bytes + bytes);
    EXPECT_TRUE(FileCopy("source", "target"));
    EXPECT_EQ(FileMode, fmRWDN);
  });
  EXPECT_EQ(ReadFile("target"), bytes);
}

TEST_F(Files, CopyGoesOnAfterAShortRead) {
  auto pipe = test::Channel::Pipe();
  test::Send(pipe.Writer, "first, ");
  const std::jthread rest([&](const std::stop_token& stop) {
    while (!stop.stop_requested() && platform::WaitReadable(pipe.Reader.Number(), 0)) {
      WaitMS(1);
    }
    test::Send(pipe.Writer, "second");
    pipe.Writer = {};
  });
  EXPECT_TRUE(FileCopy("/proc/self/fd/" + std::to_string(pipe.Reader.Number()), "target"));
  EXPECT_EQ(ReadFile("target"), "first, second");
}

TEST_F(Files, CopyThatCannotStartTouchesNothing) {
  WriteFile("file", "data");
  fs::create_symlink("file", "alias");
  const std::pair<const char*, const char*> cases[] = {
      {"missing", "new"}, {".", "new"},       {"", "new"},
      {"file", ""},       {"file", "no/new"}, {"file", "alias"},
  };
  for (const auto& [source, target] : cases) {
    FileMode = 0;
    EXPECT_FALSE(FileCopy(source, target)) << source << " to " << target;
    EXPECT_EQ(FileMode, fmRWDN);
    EXPECT_EQ(IOResult(), IoOk);
  }
  EXPECT_FALSE(fs::exists("new"));
  EXPECT_EQ(ReadFile("file"), "data");
}

TEST_F(Files, CopyAnswersAShortWriteAndRaisesAFailedTransfer) {
  WriteFile("source", "0123456789");
  test::InChild([] {
    test::LimitFileSize(4);
    EXPECT_FALSE(FileCopy("source", "target"));
  });
  EXPECT_EQ(ReadFile("target"), "0123");

  const auto open_files = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); };
  const auto before = open_files();
  EXPECT_THROW(FileCopy("source", "/dev/full"), EInOutError);
  EXPECT_THROW(FileCopy(test::UnreadableFile, "target"), EInOutError);
  EXPECT_EQ(open_files(), before);
  EXPECT_EQ(IOResult(), IoOk);
}

TEST_F(Files, RenameReplacesOnlyWhenItSucceeds) {
  WriteFile("old", "1");
  WriteFile("new", "2");
  EXPECT_FALSE(FileRename("missing", "new"));
  EXPECT_TRUE(FileRename("new", "new"));
  EXPECT_EQ(ReadFile("new"), "2");
  EXPECT_TRUE(FileRename("old", "new"));
  EXPECT_EQ(ReadFile("new"), "1");
}

TEST_F(Files, EraseTakesALinkButNoDirectoryOrDanglingLink) {
  WriteFile("file", "");
  fs::create_symlink("file", "link");
  fs::create_symlink("nothing", "dangling");
  fs::create_directory("folder");
  EXPECT_TRUE(FileErase("link"));
  EXPECT_FALSE(FileErase("dangling"));
  EXPECT_FALSE(FileErase("folder"));
  EXPECT_TRUE(fs::exists("file") && !fs::exists("link") && fs::is_symlink("dangling"));
}

TEST_F(Files, FindIgnoresTheCaseOfTheLastComponent) {
  fs::create_directory("d");
  WriteFile("d/ReadMe", "");
  EXPECT_EQ(FileFind("d/README"), "d/ReadMe");
  EXPECT_EQ(FileFind("D"), "d");
  EXPECT_EQ(FileFind("D/readme"), "D/readme");
  EXPECT_EQ(FileFind("d/read*"), "d/read*");

  WriteFile("d/a\\b", "");
  EXPECT_EQ(FileFind("d/A\\B"), "d/a\\b");
  EXPECT_EQ(FileFind("other\\D"), "other\\D");
}

TEST_F(Files, SizeIsTrueBeyond32BitsAndTakesWildcards) {
  test::WriteHugeFile("huge");
  WriteFile("a[1].b.log", "123");
  EXPECT_TRUE(FileExist("huge"));
  EXPECT_EQ(FileByteSize("huge"), test::HugeSize);
  EXPECT_EQ(FileByteSize("h?ge*"), test::HugeSize);
  EXPECT_EQ(FileByteSize("./a[1]*.l*g"), 3);
  EXPECT_EQ(FileByteSize("*.LOG"), 0);
  EXPECT_EQ(FileByteSize("missing"), 0);
}

}  // namespace
}  // namespace tavrix::fileutil
