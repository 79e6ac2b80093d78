/*
 * Checks what the console sends and records, on pseudo-terminals. Most tests run their action
 * inside OnConsole and compare the bytes it returns, often after Readable, with strings in which
 * "~" opens a control sequence. The tests of Run mostly redirect the standard streams to a
 * terminal of their own, whose size, settings or output they then check.
 */
#include "console/console.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "tests/support/child.h"
#include "tests/support/console.h"
#include "tests/support/folder.h"
#include "tests/support/text.h"

namespace tavrix::console {
namespace {

using test::OnConsole;
using test::Readable;

// Each dimension is held to 255, and 0 columns count as 80: 300 by 256 is recorded as 255 by 255
// with WindMax 254, one less than the width.
TEST(Run, RecordsTheTerminalsSize) {
  using Size = std::tuple<int, int, int>;
  const auto recorded = [] { return Size(ScreenWidth, ScreenHeight, WindMax); };
  const std::tuple<unsigned short, unsigned short, Size> cases[] = {
      {132, 43, {132, 43, 131}}, {300, 256, {255, 255, 254}}, {0, 30, {80, 30, 79}}};
  for (const auto& [columns, rows, expected] : cases) {
    const test::PseudoTerminal pty(columns, rows);
    const test::Redirect redirect(STDOUT_FILENO, pty.Slave);
    EXPECT_EQ(console::Run([] { return 3; }), 3);
    EXPECT_EQ(recorded(), expected);
  }
  OnConsole([&] { EXPECT_EQ(recorded(), Size(80, 25, 79)); });
}

TEST(Run, GivesTheTerminalBackEvenIfNobodyCatches) {
  const test::PseudoTerminal pty;
  const auto before = pty.SettingsList();
  test::InChild([&] {
    // The handler turns the expected end into status 0, so only a Run that swallows the exception
    // reaches the failure below. Whether an uncaught exception unwinds the stack is up to the
    // implementation, so destructors alone cannot be relied on to restore the terminal.
    std::set_terminate([] { ::_exit(0); });
    const test::Redirect redirect(STDOUT_FILENO, pty.Slave);
    // GoogleTest catches everything on this thread; on a new one nobody does.
    std::thread([] { console::Run([]() -> int { throw std::logic_error("bug"); }); }).join();
    ADD_FAILURE() << "the exception was swallowed";
  });
  EXPECT_EQ(pty.SettingsList(), before);
}

TEST(Run, ReportsAFailureOnACookedTerminalAheadOfBufferedOutput) {
  test::PseudoTerminal pty;
  {
    const test::Redirect output(STDOUT_FILENO, pty.Slave);
    const test::Redirect errors(STDERR_FILENO, pty.Slave);
    console::Run([]() -> int {
      BufAddStr("waiting");
      throw fileutil::EInOutError(fileutil::IoFileNotFound);
    });
  }
  // ReadToEnd meets the end only when no slave is left open; the block above has already dropped
  // the redirects.
  pty.Slave.Close();
  const std::string shown = test::ReadToEnd(pty.Master);
  EXPECT_TRUE(shown.ends_with("\r\n\r\nwaiting")) << shown;
}

// TextColor(20) on 0x17 takes the colour 4: black on blue goes out first as "~30m", then red on
// blue as "~0;31;44m", which makes 0x14. A background of 16 changes and sends nothing.
TEST(Colors, ChangeByWayOfBlack) {
  const struct {
    std::uint8_t From;
    std::function<void()> Change;
    std::uint8_t To;
    std::string Sent;
  } cases[] = {
      {0x07, [] { TextColor(LightGray); }, 0x07, "~30m~0m"},
      {0x17, [] { TextColor(20); }, 0x14, "~30m~0;31;44m"},
      {0x07, [] { TextBackground(9); }, 0x97, "~0;5;44m"},
      {0x0E, [] { TextBackground(16); }, 0x0E, ""},
      {0x07, HighVideo, 0x0F, "~30m~0;1m"},
      {0x0F, LowVideo, 0x07, "~0;30m~0m"},
      {0x9E, NormVideo, 0x07, "~0;5;30;44m~0;5;44m~0m"},
  };
  for (const auto& row : cases) {
    const std::string sent = OnConsole([&] {
      SetTextAttr(row.From);
      BufAddStr(">");
      row.Change();
      EXPECT_EQ(CurrentBg() * 16 + CurrentFg(), row.To);
    });
    // What stands in front of the marker was sent by SetTextAttr.
    EXPECT_EQ(Readable(sent.substr(sent.find('>') + 1)), row.Sent);
  }
}

// Calls take the column first, the terminal the row. "| N" is no colour code and is shown, but a
// cut-off "|5" at the end is dropped. Coordinates are held to the screen: row 255 becomes 25,
// column 90 becomes 80. With false, SetWindow moves the cursor only from outside the window: row 5
// lies within 4 to 6 and stays, row 1 goes to 4.
TEST(Console, PositionsTextAndCursor) {
  const std::string wide(90, 'x');
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { WriteXYPipe(2, 3, 7, "Yes | No"); }, "~3;2HYes | No~1;1H"},
      {[] { WriteXYPipe(2, 3, 7, "|14ab|5"); }, "~3;2H~1;33mab~0m~1;1H"},
      {[] { CenterLine("|07Yes | No ?", 3); }, "~3;35HYes | No ?~1;1H"},
      {[&] { CenterLine(wide, 3); }, "~3;1H" + wide + "~1;1H"},
      {[] { ClearArea(5, 2, 6, 3, '#'); }, "~2;5H##~1;1H~3;5H##~1;1H"},
      {[] { ClearArea(5, 255, 3, 255, '#'); }, "~25;5H~1;1H"},
      {[] { GotoY(7), GotoX(90), GotoY(0); }, "~7;1H~7;80H~1;80H"},
      {[] { GotoXY(9, 5), SetWindow(2, 4, 30, 6, true); }, "~5;9H~4;6r~4;1H"},
      {[] { GotoXY(9, 5), SetWindow(2, 4, 30, 6, false); }, "~5;9H~4;6r"},
      {[] { SetWindow(2, 4, 30, 6, false); }, "~4;6r~4;1H"},
      {ClrScr, "~2J~1;1H"},
      {[] { CursorBlock(), HalfBlock(); }, "~?112c\a\r\n~?2c\a\r\n"},
  };
  for (const auto& [action, sent] : cases) {
    EXPECT_EQ(Readable(OnConsole(action)), sent);
  }
}

TEST(Console, PokesReachTheTerminalOnlyThroughARestore) {
  const std::string sent = OnConsole([] {
    SetCharAt('!', 80, 25);
    SetAttrAt(0x0F, 80, 25);
    SetCharAt('?', 1, 26);
    SetAttrAt(0x0F, 1, 26);
    SetCharAt('?', 0, 1);
    EXPECT_EQ(GetCharAt(80, 25), '!');
    // Row 26 is in the buffer but not on the screen: the setters leave it alone and GetCharAt
    // gives a blank for it, yet GetAttrAt reads the cell.
    EXPECT_EQ(terminal::CellAt(Screen->Buffer, 1, 26), (terminal::TCharInfo{7, ' '}));
    terminal::SetCell(Screen->Buffer, 1, 26, {0x1F, '?'});
    EXPECT_EQ(GetCharAt(1, 26), ' ');
    EXPECT_EQ(GetAttrAt(1, 26), 0x1F);

    TScreenBuf saved;
    SaveScreen(saved);
    RestoreScreen(saved);
  });
  // The output opens with the first row of the restore, so the pokes before it sent nothing.
  EXPECT_TRUE(Readable(sent).starts_with("~1;1H" + std::string(80, ' ') + "~2;1H"));
  EXPECT_TRUE(Readable(sent).ends_with("~25;1H" + std::string(79, ' ') + "~1m!~0m~1;1H"));
}

TEST(Console, CtrlCConsumesOneCharacterAndNeverWaits) {
  const test::Typist person;
  const std::string sent = OnConsole([&] {
    EXPECT_FALSE(CtrlC());
    person.Type(
        "x\x03\x1b[24~\x1b"
        "0");
    EXPECT_FALSE(CtrlC());
    EXPECT_TRUE(CtrlC());
    // F12 arrives as a 0 and a scan code. This call takes the 0, so the next ReadKey gives the
    // code.
    EXPECT_FALSE(CtrlC());
    EXPECT_EQ(ReadKey(), F12);
    EXPECT_EQ(ReadKey(), 0);
    EXPECT_EQ(ReadKey(), Alt0);
  });
  EXPECT_EQ(sent, "Ctrl-C pressed\r\n");
}

TEST(Console, WaitsTakeAtLeastTheirTime) {
  const test::Typist silent;
  const std::function<void()> waits[] = {[] { KeyWait(30); }, [] { Delay(30); },
                                         [] { terminal::WaitMS(30); }};
  for (const auto& wait : waits) {
    OnConsole([&] {
      const auto start = std::chrono::steady_clock::now();
      wait();
      EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    });
  }
}

TEST(Console, CharacterSetsLackOnlyWhatTheyShould) {
  const auto missing_from = [](const ShortString& set) {
    std::string missing;
    for (char ch = ' '; ch <= '~'; ++ch) {
      missing.append(set.contains(ch) ? 0 : 1, ch);
    }
    // The range holds 95 characters, so a set with a duplicate or a character outside the range
    // fails here, which the loop alone would miss.
    EXPECT_EQ(set.size() + missing.size(), 95);
    return missing;
  };
  EXPECT_EQ(missing_from(Chars_All), "");
  EXPECT_EQ(missing_from(Chars_FileName), "\"*<>?`|");
}

using Append = test::InTempFolder;

TEST_F(Append, CreatesAFileAndNeverEmptiesOne) {
  AppendText("log", "one");
  AppendText("log", "two");
  std::filesystem::permissions("log", std::filesystem::perms::owner_read);
  // The superuser may write to a read-only file, so the refusal shows only under another user.
  test::AsUnprivilegedUser([] { EXPECT_THROW(AppendText("log", "three"), fileutil::EInOutError); });
  EXPECT_EQ(test::ReadFile("log"), "one\ntwo\n");
  // /dev/full can be opened but refuses data for lack of space, so this failure comes from the
  // writing.
  EXPECT_THROW(AppendText("/dev/full", "four"), fileutil::EInOutError);
}

}  // namespace
}  // namespace tavrix::console
