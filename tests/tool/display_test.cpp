/*
 * Runs the tool on a pseudo terminal, feeds its output to a model of the screen and looks up each
 * input byte there: two hexadecimal digits, one character and the attribute of its field. The test
 * depends on the effect of the escape sequences, not on their wording.
 */
#include "tests/support/display.h"

#include <vector>

#include "tests/support/child.h"
#include "tests/support/folder.h"
#include "text/strutil.h"

namespace tavrix::test {
namespace {

using ToolDisplay = InTempFolder;

// The record has 23 bytes, so over 15 records each field begins in every column once.
TEST_F(ToolDisplay, ShowsEachByteAtItsPlaceInItsFieldsColors) {
  // The high digit of an attribute is the background: |17|14 gives 17 - 16 = 1 and 14, so 0x1E.
  // The unknown type has size 0 and colors nothing.
  const struct {
    std::string Declaration;
    std::size_t Size;
    std::uint8_t Attr;
  } fields[] = {
      {"Array[1..4] of Char;|17|14", 4, 0x1E},
      {"String[6];|10", 7, 0x0A},
      {"TUnknown;|21", 0, 0},
      {"Byte;|23|00", 1, 0x70},
      {"Word; // a comment", 2, 0x02},
      {"3;|15|20", 3, 0x4F},
      {"Byte;|18|09", 1, 0x29},
      {"5;|13  ", 5, 0x0D},
  };
  std::string description;
  std::vector<std::uint8_t> attrs;
  for (const auto& field : fields) {
    description += "Field : " + field.Declaration + "\n";
    attrs.insert(attrs.end(), field.Size, field.Attr);
  }
  // The data starts with color codes and a clear-screen sequence, which must show as text and not
  // act.
  std::string data = "|14|07\x1b[2J\r\n";
  while (data.size() < 15 * attrs.size()) {
    data += static_cast<char>(data.size() % 160);
  }
  WriteFile("rec", description);
  WriteFile("in", data);

  PseudoTerminal pty;
  Display display;
  display.Feed(RunOn(pty, {TAVRIX_PROGRAM, "in", "rec", "-h"}).Output);

  // The heading has scrolled away, which leaves the first line of the dump in the first row.
  for (std::size_t offset = 0; offset < data.size(); ++offset) {
    SCOPED_TRACE(offset);
    const int y = static_cast<int>(offset / 15) + 1;
    const int index = static_cast<int>(offset % 15);
    // The gap after the seventh byte moves index 7 to 12 + 21 + 1 = 34.
    const int hex_x = 12 + 3 * index + (index >= 7 ? 1 : 0);
    const std::uint8_t attr = attrs[offset % attrs.size()];
    // A byte above 127 may widen to a negative number, but its last two digits stay right.
    const ShortString digits = strutil::Int2Hex(data[offset], 2);
    const char shown = data[offset] >= ' ' && data[offset] <= '~' ? data[offset] : '.';
    ASSERT_EQ(display.Cell(hex_x, y), (terminal::TCharInfo{attr, digits[0]}));
    ASSERT_EQ(display.Cell(hex_x + 1, y), (terminal::TCharInfo{attr, digits[1]}));
    ASSERT_EQ(display.Cell(58 + index, y), (terminal::TCharInfo{attr, shown}));
    if (offset > 0 && offset % attrs.size() == 0) {
      ASSERT_EQ(display.Cell(74, y), (terminal::TCharInfo{0x07, '+'}));
    }
  }
}

}  // namespace
}  // namespace tavrix::test
