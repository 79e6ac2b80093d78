#include <filesystem>
#include <tuple>

#include "files/fileutil.h"
#include "tests/support/child.h"
#include "tests/support/folder.h"
#include "tests/support/text.h"

namespace tavrix::fileutil {
namespace {

TEST(Paths, ParentFallsBackToTheRoot) {
  EXPECT_EQ(DirLast("/a/b/c/"), "/a/b/");
  EXPECT_EQ(DirLast("a/b"), "a/");
  EXPECT_EQ(DirLast("a/"), "/");
  EXPECT_EQ(DirLast(""), "/");
}

TEST(Paths, SplitAtTheLastSeparator) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"/x/y.txt", "/x/", "y.txt"}, {"a/b\\c", "a/b\\", "c"}, {"a\\b", "", "b"},
      {"dir/", "dir/", ""},         {"abc", "", "abc"},
  };
  for (const auto& [whole, path, file] : cases) {
    EXPECT_EQ(JustPath(whole), path);
    EXPECT_EQ(JustFile(whole), file);
  }
}

TEST(Paths, ExtensionLiesBehindTheLastSlash) {
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {"d/a.b.c", "d/a.b", "c"},        {".profile", "", "profile"}, {"a.", "a", ""},
      {"dir.d/file", "dir.d/file", ""}, {"a.b\\c", "a", "b\\c"},
  };
  for (const auto& [whole, name, extension] : cases) {
    EXPECT_EQ(JustFileName(whole), name);
    EXPECT_EQ(JustFileExt(whole), extension);
    EXPECT_EQ(FileNewExt(whole, "bak"), name + ".bak");
  }
}

TEST(Paths, ProgramKnowsItsOwn) {
  EXPECT_EQ(AppName(), AppPath() + "tavrix_tests");
  EXPECT_TRUE(std::filesystem::equivalent(AppPath().view(), TAVRIX_TESTS_FOLDER));
}

using OwnPath = test::InTempFolder;

TEST_F(OwnPath, OutlastsTheProgramsFile) {
  std::filesystem::copy_file(TAVRIX_VANISHING_PROGRAM, "program");
  const test::Outcome outcome = test::RunPiped({"./program"});
  EXPECT_EQ(outcome.Status, 0);
  EXPECT_EQ(outcome.Output, (std::filesystem::current_path() / "program").string());
}

TEST(WildMatch, SpeaksItsOwnSmallLanguage) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"*.txt", "readme.txt", true},
      {"*.txt", "txt", true},
      {"*.txt", "a.b.txt", false},
      {"*.txt", "A.TXT", false},
      {"*", "a.b", true},
      {"*", ".profile", false},
      {"*.*", "readme", true},
      {"*.*", "a.", false},
      {"*.*", ".profile", false},
      {"*a", "*a", false},
      {"*.", "a.", false},
      {"a?", "abc", true},
      {"a?", "a", false},
      {"?b", "ab", true},
      {"?b", "abc", false},
      {"a*", "ab", true},
      {"a*", "a", false},
      {"a*", "a.txt", false},
      {"", "a", false},
      {"", "", false},
  };
  for (const auto& [pattern, name, matches] : cases) {
    EXPECT_EQ(WildMatch(pattern, name, false), matches) << pattern << " against " << name;
  }
  EXPECT_TRUE(WildMatch("*.tXt", "A.TxT", true));
}

}  // namespace
}  // namespace tavrix::fileutil
