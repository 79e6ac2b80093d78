#include <filesystem>
#include <set>

#include "files/fileutil.h"
#include "tests/support/folder.h"

namespace tavrix::fileutil {
namespace {

namespace fs = std::filesystem;
using test::WriteFile;

using Names = std::set<std::string>;
using Directories = test::InTempFolder;

Names NamesIn(const std::string& folder) {
  Names names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename());
  }
  return names;
}

TEST_F(Directories, AreCreatedLevelByLevel) {
  WriteFile("file", "");
  EXPECT_TRUE(DirCreate("a//b/c"));
  EXPECT_TRUE(DirCreate("a/b/"));
  EXPECT_TRUE(DirCreate(""));
  EXPECT_FALSE(DirCreate("file/d"));
  EXPECT_TRUE(DirExists("a/b/c//"));
  EXPECT_FALSE(DirExists("file"));
  EXPECT_FALSE(DirExists(""));
}

TEST_F(Directories, ChangeFallsBackToTheRootForAnEmptyName) {
  fs::create_directory("a");
  EXPECT_FALSE(DirChange("missing"));
  EXPECT_TRUE(DirChange("a//"));
  EXPECT_EQ(fs::current_path().filename(), "a");
  EXPECT_TRUE(DirChange(""));
  EXPECT_EQ(fs::current_path(), "/");
}

TEST_F(Directories, CleanAndCountKnowFilesFromTheRest) {
  fs::create_directories("d/sub");
  fs::create_symlink("sub", "d/to-sub");
  fs::create_symlink("nothing", "d/dangling");
  for (const char* name : {"d/a", "d/b", "d/KEEP.TXT", "d/.hidden", "da", "db"}) {
    WriteFile(name, "");
  }
  EXPECT_EQ(DirFiles("d/"), 4);
  EXPECT_EQ(DirFiles("d"), 2);
  EXPECT_EQ(DirFiles("missing/"), 0);

  DirClean("d", "keep.txt");
  EXPECT_EQ(NamesIn("d"), (Names{".hidden", "KEEP.TXT", "dangling", "sub", "to-sub"}));
  EXPECT_EQ(NamesIn("."), (Names{"d", "da", "db"}));
  DirClean("", "");
  EXPECT_EQ(NamesIn("."), Names{"d"});
}

TEST_F(Directories, LongPathsAreNeverCut) {
  const std::string folder = std::string(253, 'd') + '/';
  const std::string at_the_cut = folder + "k";
  ASSERT_TRUE(DirCreate(folder + "deeper"));
  EXPECT_TRUE(fs::is_directory(folder + "deeper"));
  for (const char* tail : {"", "ey", "ind"}) {
    WriteFile(at_the_cut + tail, "");
  }
  EXPECT_EQ(FileFind(folder + "KEY"), folder + "key");
  EXPECT_TRUE(FileErase(folder + "key"));
  DirClean(folder, "k");
  EXPECT_EQ(NamesIn(folder), (Names{"deeper", "k"}));
}

}  // namespace
}  // namespace tavrix::fileutil
