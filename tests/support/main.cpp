#include <unistd.h>

#include <cstdio>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Tests put their own things on descriptor 1, so GoogleTest's reports move to a copy of it.
  stdout = ::fdopen(::dup(STDOUT_FILENO), "w");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
