/*
 * Moves the process into a fresh scratch folder for a test and out again before deleting it, and
 * has helpers that write and read whole files and throw when one cannot be opened or written.
 */
#include "tests/support/folder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "files/fileutil.h"
#include "tests/support/descriptors.h"

namespace tavrix::test {

namespace fs = std::filesystem;

InTempFolder::InTempFolder() {
  // mkdtemp writes the chosen name over the X's in Folder and creates it with mode 0700, which the
  // next step widens.
  Require(::mkdtemp(Folder.data()) != nullptr);
  fs::permissions(Folder, fs::perms::all);
  fs::current_path(Folder);
}

InTempFolder::~InTempFolder() {
  fileutil::FileMode = fileutil::fmReadWrite;
  fileutil::IoCode = fileutil::IoOk;
  fileutil::IOResult();
  fs::current_path(Previous);
  fs::remove_all(Folder);
}

void WriteFile(const std::string& path, std::string_view bytes) {
  // The flush comes first so that a failed write shows in the stream's state when good() looks at
  // it.
  Require((std::ofstream(path, std::ios::binary) << bytes).flush().good());
}

std::string ReadFile(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  Require(file.is_open());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteHugeFile(const std::string& path) {
  WriteFile(path, "");
  Require(::truncate(path.c_str(), HugeSize) == 0);
}

}  // namespace tavrix::test
