// What a person sees of the prompts.
#include "tests/support/display.h"

#include <algorithm>
#include <random>

#include "tests/console/prompt_fixture.h"
#include "tests/support/child.h"

namespace tavrix::prompts {
namespace {

// Replays a prompt's output through a terminal emulator, so the tests compare what ends up on the
// screen and not which sequences drew it.
class PromptDisplay : public PromptTest {
 protected:
  // Shows what was sent. libvterm lacks the PC character set, so its shade is shown as "_".
  static test::Display Show(std::string bytes) {
    std::ranges::replace(bytes, '\xb0', '_');
    test::Display display;
    display.Feed(bytes);
    return display;
  }

  // The cursor's row, with "|" in front of the cursor's cell.
  static std::string CursorRow(const std::string& bytes) {
    const test::Display display = Show(bytes);
    const auto [x, y] = display.Cursor();
    std::string row = display.Row(y);
    // insert throws when its position lies behind the end of the string, so a row that stops short
    // of the cursor is filled up with blanks first.
    row.resize(std::max(row.size(), std::size_t(x - 1)), ' ');
    return row.insert(std::size_t(x - 1), "|");
  }
};

// The field starts at column 3, hence the two blanks in front. With Len 20, the fifth character
// typed into five cells scrolls the text, "bcde|_"; with Len 5 the text stays and the cursor
// stands behind the field. Six Lefts from the end of "abcdefgh" put the cursor on "c", which
// becomes the first cell shown.
TEST_F(PromptDisplay, EditorScrollsAndPlacesTheCursor) {
  const struct {
    std::uint8_t Field;
    std::uint8_t Len;
    std::uint8_t Mode;
    const char* Default;
    const char* Keys;
    const char* Row;
  } cases[] = {
      {5, 20, ModeAny, "", "ab", "  ab|___"},
      {5, 20, ModeAny, "", "abcde", "  bcde|_"},
      {5, 20, ModeAny, "", "abcdefg^", "  |abcde"},
      {5, 5, ModeAny, "", "abcdef", "  abcde|"},
      {5, 20, ModeAny, "abcdefgh", ">", "  defgh|"},
      {5, 20, ModeAny, "abcdefgh", "x", "  efghx|"},
      {5, 20, ModeAny, "abcdefgh", "<<<<<<", "  |cdefg"},
      {5, 20, ModeAny, "abcdefgh", "<<<<<\b", "  |defgh"},
      {5, 20, ModeAny, "abcdefgh", "^>>>>>", "  bcde|f"},
      {5, 20, ModeAny, "abcdefgh", "^>X", "  aX|bcd"},
      {5, 20, ModeAny, "abcdefgh", "^>#>\b", "  a|defg"},
      {5, 20, ModeAny, "abcdefgh", "^$\b", "  defg|_"},
      {5, 20, ModeAny, "abcdefgh", "\x19", "  |_____"},
      {9, 20, ModeAny, "one two", "{", "  one |two__"},
      {9, 20, ModeAny, "one two", "{<}", "  one two|__"},
      {9, 9, ModeNumber, "", "-a1", "  -1|_______"},
      {9, 9, ModeUpper, "", "a1", "  A1|_______"},
      {8, 8, ModeDate, "", "1231", "  12/31/|__"},
      {3, 2, ModeAny, "abcdefgh", "^>>>>>>#", "  ef|h"},
      {1, 9, ModeAny, "", "abc", "  c|"},
      {1, 9, ModeAny, "abc", "^>", "  |b"},
      {0, 9, ModeAny, "abc", "x<\b", "  |"},
  };
  for (const auto& row : cases) {
    // No key in the table ends the editor; the end of input behind them does, so Sent stops at the
    // state that the last key left.
    Answer(row.Keys, [&] { return GetStr(3, 2, row.Field, row.Len, row.Mode, row.Default); });
    EXPECT_EQ(CursorRow(Sent), row.Row) << row.Default << " and " << row.Keys;
  }
}

TEST_F(PromptDisplay, EditorNeverLeavesItsField) {
  // The fixed seed gives the same keys on each run, so the round named in a failure can be
  // repeated.
  std::mt19937 random(5);
  // Scan codes are typed behind a 0 here, which spares the decoder's pauses.
  constexpr std::string_view ScanCodes = "GOKKKMMMSst";
  for (int round = 0; round < 300; ++round) {
    const auto field = static_cast<std::uint8_t>(random() % 5);
    const auto len = static_cast<std::uint8_t>(random() % 12);
    // From column 78 a field of 4 would reach column 81, so every other round also tests the right
    // edge of the screen.
    const auto x = static_cast<std::uint8_t>(round % 2 == 0 ? 3 : 78);
    std::string keys;
    while (keys.size() < 60) {
      keys += random() % 3 == 0 ? std::string(1, "xy \b"[random() % 4])
                                : std::string{'\0', ScanCodes[random() % ScanCodes.size()]};
    }
    const MyString text =
        Answer(keys + '\r', [&] { return GetStr(x, 2, field, len, ModeAny, "ab cd  efg"); });

    const test::Display display = Show(Sent);
    std::string painted;
    for (int cell = 0; cell < 4 * 80; ++cell) {
      const auto [attr, ch] = display.Cell(cell % 80 + 1, cell / 80 + 1);
      const bool in_field = cell / 80 == 1 && cell % 80 + 1 >= x && cell % 80 + 1 < x + field;
      // "_" tells fill from text here because neither the default nor the typed keys contain it.
      ASSERT_EQ(attr, !in_field ? 7 : ch == '_' ? FillAttr : Attr) << round << ", " << cell;
      painted.append(in_field ? 1 : 0, ch);
    }
    // The field must show one unbroken piece of the text, with fill only behind its end. Four
    // fills are enough, as no field is wider: "ab" in 4 cells paints "ab__", which "ab____"
    // contains.
    ASSERT_NE((std::string(text) + "____").find(painted), std::string::npos) << round;
    const auto [cursor_x, cursor_y] = display.Cursor();
    ASSERT_TRUE(cursor_y == 2 && cursor_x >= x && cursor_x <= x + field) << round;
  }
}

// Waiting is the row while the prompt reads keys, Finished the row after it, where the fill is
// gone. ShowLen 4 shows "bcde" of "abcde". At column 78 a ShowLen of 9 shrinks to the three cells
// left, so "ab" has one fill behind it.
TEST_F(PromptDisplay, InputShowsTheEndOfItsTextOrAMask) {
  const struct {
    std::uint8_t X;
    char Pass;
    std::uint8_t ShowLen;
    const char* Keys;
    const char* Waiting;
    const char* Finished;
  } cases[] = {
      {3, 0, 4, "abc\b", "ab|__", "ab|"},    {3, 0, 4, "abcdef\b", "bcde|", "bcde|"},
      {3, '*', 4, "abc<\b", "**|__", "**|"}, {3, '*', 4, "abcde\x19", "|____", "|"},
      {3, 0, 0, "ab\b", "|", "|"},           {78, 0, 9, "abcd\b\b", "ab|_", "ab|"},
  };
  for (const auto& row : cases) {
    const auto input = [&] {
      console::GotoXY(row.X, 2);
      return Input("", console::Chars_Alpha, row.Pass, row.ShowLen, 9, 0x1F);
    };
    Answer(row.Keys, input);
    const std::string indent(row.X - 1U, ' ');
    EXPECT_EQ(CursorRow(Sent), indent + row.Finished) << row.Keys;
    // The last drawing is the last two cursor moves and what lies between them.
    const std::size_t last_drawing = Sent.rfind("\x1b[2;", Sent.rfind("\x1b[2;") - 1);
    EXPECT_EQ(CursorRow(Sent.substr(0, last_drawing)), indent + row.Waiting) << row.Keys;
    // The "x" printed on the next row must come out in 7, so Input may not leave its 0x1F in
    // force.
    EXPECT_EQ(Show(Sent + "\r\nx").Cell(1, 3).Attributes, 7);
  }
}

TEST_F(PromptDisplay, ChoicesShowTheirValue) {
  Answer("<\r", [] { return GetYN(3, 2, true); });
  EXPECT_EQ(CursorRow(Sent), "  |No");
  Answer("\r", [] { return GetYN(3, 2, true); });
  EXPECT_EQ(CursorRow(Sent), "  |Yes");
  EXPECT_EQ(Show(Sent).Cell(3, 2).Attributes, Attr);
  Answer("x\r", [] { return GetChar(3, 2, 'd'); });
  EXPECT_EQ(CursorRow(Sent), "  |x");
  Answer("\r", [] { return GetEnter(3, 2, 4, "Save it"); });
  EXPECT_EQ(CursorRow(Sent), "  |Save");
  EXPECT_EQ(Show(Sent).Cell(6, 2).Attributes, Attr);
  Answer("xn", [] { return OneKey("YN", true); });
  EXPECT_EQ(Show(Sent).Row(1), "N");

  // The choices stand side by side, each between blanks: Yes takes columns 3 to 7 and No starts at
  // 8. After ">" cell 7 has the attribute of the choice not taken and cell 8 that of a chosen No.
  // The cursor ends in the bottom row.
  Answer(">\r", [] { return GetYN(3, 2, 0x2F, 0x4F, 0x08, true); });
  const test::Display display = Show(Sent);
  EXPECT_EQ(display.Row(2), "   Yes  No");
  EXPECT_EQ(display.Cell(7, 2).Attributes, 0x08);
  EXPECT_EQ(display.Cell(8, 2).Attributes, 0x4F);
  EXPECT_EQ(display.Cursor(), std::pair(1, 25));
}

TEST_F(PromptDisplay, FieldsShowTheAttributesAndFillThatTheyAreGiven) {
  using Cell = terminal::TCharInfo;
  Answer("\r", [] { return GetYN(1, 1, 0x2F, 0x4F, 0x08, true); });
  EXPECT_EQ(Show(Sent).Cell(2, 1), (Cell{0x2F, 'Y'}));

  Answer("b\r", [] { return GetStr(1, 1, 5, 5, ModeAny, 0x2E, 0x43, '-', "a"); });
  const test::Display display = Show(Sent);
  EXPECT_EQ(display.Cell(1, 1), (Cell{0x2E, 'a'}));
  EXPECT_EQ(display.Cell(2, 1), (Cell{0x2E, 'b'}));
  EXPECT_EQ(display.Cell(3, 1), (Cell{0x43, '-'}));

  Answer("\r", [] { return Input("a", "", 0, 5, 5, 0x5B); });
  EXPECT_EQ(Show(Sent).Cell(1, 1), (Cell{0x5B, 'a'}));
}

TEST_F(PromptDisplay, ExampleFormIsFilledInOnATerminal) {
  test::PseudoTerminal pty;
  const auto before = pty.SettingsList();
  const test::Program form({TAVRIX_FORM}, pty.Slave);
  // The program has the slave as its own terminal. While this copy stayed open, ReadToEnd would
  // not meet the end.
  pty.Slave.Close();
  std::string output = test::ReadOnce(pty.Master);  // the terminal is raw by now
  // KeyBytes turns "^" into Home, so the "M" goes in front of "ill Pond".
  test::Send(pty.Master, KeyBytes("ill Pond^M\r040199\r0\r \r1234\r"));
  output += test::ReadToEnd(pty.Master);
  EXPECT_EQ(form.Wait().Status, 0);
  EXPECT_EQ(pty.SettingsList(), before);

  const test::Display display = Show(output);
  EXPECT_EQ(display.Row(7), "PIN (Esc for none)   ****");
  EXPECT_EQ(display.Row(9), "Station              Mill Pond");
  EXPECT_EQ(display.Row(10), "Opened               04/01/99");
  EXPECT_EQ(display.Row(11), "Altitude             1,000 m");
  EXPECT_EQ(display.Row(12), "Staffed              Yes");
}

}  // namespace
}  // namespace tavrix::prompts
