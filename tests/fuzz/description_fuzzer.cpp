// The input is a record description and, from the first byte 0 on, the data to dump. Whatever the
// description says, every byte of the data must appear in the hex column, once and in order, and
// the lines for a terminal must hold no control but their colours and line ends.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "tests/support/hex_column.h"
#include "tool/description.h"
#include "tool/line_formatter.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* input, std::size_t size) {
  using namespace tavrix::tool;

  const unsigned char* const separator = std::find(input, input + size, 0);
  const std::span data(separator, input + size);

  DescriptionReader reader;
  reader.Feed(std::string(input, separator));
  const FieldList rec = std::move(reader).Finish();

  for (const Medium medium : {Medium::Stream, Medium::Terminal}) {
    LineFormatter formatter(rec, {}, medium);
    std::string dump;
    std::array<char, LineFormatter::LineRoom> room{};
    for (std::size_t offset = 0; offset <= data.size(); offset += BytesPerLine) {
      const auto line = data.subspan(offset, std::min(BytesPerLine, data.size() - offset));
      dump += formatter.Format(offset, line, room);
    }
    if (tavrix::test::BytesOfHexColumn(dump, medium) != std::string(data.begin(), data.end())) {
      std::abort();
    }
  }
  return 0;
}
