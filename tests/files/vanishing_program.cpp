// A program that erases its own file, and only then asks for its name.
#include <iostream>

#include "files/fileutil.h"

int main(int /*argc*/, char** argv) {
  const bool erased = tavrix::fileutil::FileErase(argv[0]);
  std::cout << tavrix::fileutil::AppName().view();
  return erased ? 0 : 1;
}
