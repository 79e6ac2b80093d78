// The input is a width, a column, a row and a crunched image. The sanitizers are the judge.
#include <span>

#include "terminal/output.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* input, std::size_t size) {
  static tavrix::terminal::TOutput output(false);
  if (size >= 3) {
    output.LoadScreenImage(std::as_bytes(std::span(input, size).subspan(3)), input[0], input[1],
                           input[2]);
  }
  return 0;
}
