#include <filesystem>

#include "files/fileutil.h"
#include "tests/support/folder.h"
#include "tests/support/text.h"

namespace tavrix::fileutil {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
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

}  // namespace
}  // namespace tavrix::fileutil
