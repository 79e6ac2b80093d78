/*
 * Tests the output engine by the exact writes it makes, its shadow screen and the terminal
 * settings it leaves behind. The lifetime tests build their own engine around a log or
 * pseudo-terminal; RawWrite sends through a pipe that a signal handler empties; the rest use the
 * WithEngine fixture. How bytes are grouped in the expected lists matters, because each entry is
 * one write and so shows when the buffer was flushed.
 */
#include "terminal/output.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <tuple>

#include "platform/posix.h"
#include "tests/support/child.h"
#include "tests/support/engine.h"

namespace tavrix::terminal {
namespace {

using test::Writes;

TEST(OutputLifetime, StartsWithTwoWritesAndEndsWithAFlush) {
  // The log must outlive the inner block, since the attribute change stays in the buffer until the
  // engine's destructor flushes it.
  const test::WriteLog log;
  {
    TOutput output(true);
    EXPECT_EQ(log.Take(), (Writes{"\x1b(U~0m", "~2J~1;1H"}));
    output.SetTextAttr(0x0E);
    EXPECT_EQ(log.Take(), Writes{});
  }
  EXPECT_EQ(log.Take(), Writes{"~1;33m"});
}

TEST(OutputLifetime, KeepsTheTerminalRawAndThenRestoresIt) {
  const test::PseudoTerminal pty;
  const test::Redirect redirect(ConOut, pty.Slave);
  const auto before = pty.SettingsList();
  termios raw = pty.Settings();
  ::cfmakeraw(&raw);
  {
    TOutput output(true);
    const termios now = pty.Settings();
    EXPECT_EQ(std::tie(now.c_iflag, now.c_oflag, now.c_cflag, now.c_lflag),
              std::tie(raw.c_iflag, raw.c_oflag, raw.c_cflag, raw.c_lflag));
    EXPECT_FALSE(output.InputWasRaw() || output.OutputWasRaw());
    // Reporting the terminal as raw changes the two answers below, but must not replace the
    // settings that are restored at the end.
    output.SaveRawSettings(now);
    EXPECT_TRUE(output.InputWasRaw() && output.OutputWasRaw());
  }
  EXPECT_EQ(pty.SettingsList(), before);
}

TEST(OutputLifetime, SavesTheSettingsOnlyWhenRawModeWasOff) {
  const test::PseudoTerminal pty;
  const test::Redirect redirect(ConOut, pty.Slave);
  termios changed = pty.Settings();
  // The flipped ECHO bit marks these settings, so the last check can tell them from the ones the
  // engine found at its start.
  changed.c_lflag ^= ECHO;
  {
    TOutput output(true);
    output.SetRawMode(false);
    ::tcsetattr(ConOut, TCSANOW, &changed);
    output.SetRawMode(true);
    // The second call finds raw mode already on. If it saved again, it would store the raw
    // settings and the end would restore those.
    output.SetRawMode(true);
  }
  EXPECT_EQ(pty.Settings().c_lflag, changed.c_lflag);
}

TEST(OutputLifetime, NeverAppliesSettingsThatItCouldNotRead) {
  const test::WriteLog log;
  const test::PseudoTerminal pty;
  const auto before = pty.SettingsList();
  // The engine starts on a socket, which has no terminal settings to read. Turning raw mode off on
  // the terminal that replaces it must therefore leave that terminal alone.
  TOutput output(true);
  const test::Redirect redirect(ConOut, pty.Slave);
  output.SetRawMode(false);
  EXPECT_EQ(pty.SettingsList(), before);
}

// The pipe that a timer's signal empties, and what has come out of it.
int DrainedPipe = -1;
// Fixed storage, because a signal handler must not allocate. It has room for exactly the 300,000
// bytes that the test sends.
std::array<char, 300'000> Drained;
std::atomic<std::size_t> DrainedCount = 0;

// Lets every other signal pass, so that some writes are interrupted before their first byte.
void Drain(int /*signal*/) {
  static int signals = 0;
  // The odd signals do nothing but interrupt. The readiness check keeps the handler from blocking
  // on an empty pipe.
  if (++signals % 2 == 0 && platform::WaitReadable(DrainedPipe, 0)) {
    const auto room = std::as_writable_bytes(std::span(Drained).subspan(DrainedCount));
    DrainedCount += platform::ReadSome(DrainedPipe, room).Count;
  }
}

TEST(RawWrite, FinishesOnADescriptorThatBlocksOrIsInterrupted) {
  // The text is far larger than a pipe's usual 64 KiB, so the writer must block, or get EAGAIN,
  // until the handler makes room.
  const std::string text = test::Repeated("0123456789", 30'000);
  for (const int flags : {0, O_NONBLOCK}) {
    // Each pass needs a process of its own, because nothing here resets DrainedCount or stops the
    // timer.
    test::InChild([&] {
      const auto pipe = test::Channel::Pipe();
      ::fcntl(pipe.Writer.Number(), F_SETFL, flags);
      const test::Redirect redirect(ConOut, pipe.Writer);
      DrainedPipe = pipe.Reader.Number();
      // Zeroed flags leave out SA_RESTART, so a signal makes a blocked write return early instead
      // of resuming unseen.
      struct sigaction drain{};
      drain.sa_handler = Drain;
      ::sigaction(SIGALRM, &drain, nullptr);
      ::ualarm(2000, 2000);

      ASSERT_FALSE(TOutput::RawWriteStr(text));
      // The handler must be out of the way before the rest is read here, or it would take bytes
      // from the same pipe.
      std::signal(SIGALRM, SIG_IGN);
      std::string received(Drained.data(), DrainedCount);
      while (platform::WaitReadable(DrainedPipe, 0)) {
        received += test::ReadOnce(pipe.Reader);
      }
      // A plain comparison keeps a failure from printing both texts of 300,000 characters.
      EXPECT_TRUE(received == text);
    });
  }
}

using Output = test::WithEngine;

TEST_F(Output, BufferIsWrittenWhenFullAndRawWritesOvertakeIt) {
  Engine.BufAddStr(std::string(1023, 'x'));
  TOutput::RawWriteStr("first");
  // The x is byte 1024 and triggers the write; the y stays behind. It does not come out with the
  // flush below either, after output was switched off and on.
  Engine.BufAddStr("xy");
  EXPECT_EQ(Log.Take(), (Writes{"first", std::string(1024, 'x')}));

  Engine.Active = false;
  Engine.WriteStr("dropped");
  Engine.Active = true;
  Engine.BufFlush();
  EXPECT_EQ(Log.Take(), Writes{});
}

TEST_F(Output, AttributeChangesNameOnlyWhatChanges) {
  // Going from 0x0E to 0x07 must drop bold, which takes a reset: "~0m". From 0x87 to 0x04 the
  // reset drops blink, and the color is named after it: attribute 4 is red, ANSI 31. Equal
  // attributes give an empty string.
  const std::tuple<std::uint8_t, std::uint8_t, std::string> cases[] = {
      {0x07, 0x0E, "~1;33m"}, {0x07, 0x0F, "~1m"},           {0x07, 0x00, "~30m"},
      {0x07, 0x1F, "~1;44m"}, {0x07, 0x17, "~0;44m"},        {0x07, 0x70, "~30;47m"},
      {0x07, 0x87, "~0;5m"},  {0x07, 0x8E, "~1;5;33m"},      {0x0E, 0x0C, "~0;1;31m"},
      {0x0E, 0x07, "~0m"},    {0x17, 0x0E, "~1;33;40m"},     {0x87, 0x04, "~0;31m"},
      {0x97, 0x94, "~31m"},   {0x00, 0x98, "~0;1;5;30;44m"}, {0x1E, 0x1E, ""},
  };
  for (const auto& [from, to, sequence] : cases) {
    Engine.SetTextAttr(from);
    EXPECT_EQ(test::Readable(Engine.AttrToAnsi(to)), sequence);
  }
}

TEST_F(Output, CursorIsClampedToTheScreen) {
  Engine.CursorXY(0, 0);
  Engine.CursorXY(200, 40);
  EXPECT_EQ(Log.Take(), (Writes{"~1;1H", "~25;80H"}));
  EXPECT_EQ(Cursor(), std::pair(80, 25));
}

TEST_F(Output, TextWrapsAndOverwritesTheLastRow) {
  Engine.CursorXY(79, 24);
  // "ab" fills row 24 and c lands on row 25, where line feeds leave the cursor and do not scroll
  // the shadow screen. The backspace at column 1 has no effect there, d is overwritten by the tab,
  // which takes one cell as a character, and e follows in column 2.
  Engine.WriteStr("abc\r\n\n\bd\b\te");
  EXPECT_EQ(Log.Take(), (Writes{"~24;79H", "ab", "c\r\n", "\n", "\bd\b\te"}));
  EXPECT_EQ(Shadow(79, 24, 2), "ab");
  EXPECT_EQ(Shadow(1, 25, 3), "\te ");
  EXPECT_EQ(Cursor(), std::pair(3, 25));
}

TEST_F(Output, LineOfAnyLengthGetsItsEnd) {
  const std::string row(80, 'x');
  // The line has 321 characters, more than a one-byte length can count, and each full row goes out
  // as its own write.
  Engine.WriteLine(row + row + row + row + "!");
  EXPECT_EQ(Log.Take(), (Writes{row, row, row, row, "!\r\n"}));
}

TEST_F(Output, PipeCodesFollowTheNarrowRule) {
  // A code is a bar and two characters, from 00 to 23, with 16 and up for the background: "|17" is
  // blue, 44. Some characters may stand for the first digit, and a single digit counts at the end
  // of the text. Whatever does not form a code is sent as it stands.
  const std::pair<std::string, std::string> cases[] = {
      {"|14Hi|07", "~1;33mHi~0m"},
      {"|17|00a", "~0;44m~30ma"},
      {"| 4a|+2b|x1c|%1d|5", "~31ma~0;32mb~0;34mcd~0;35m"},
      {"|24|$A|&7|-1|5 |zz| 0|", "|24|$A|&7|-1|5 |zz| 0|"},
      {"||04", "|~31m"},
  };
  for (const auto& [text, sent] : cases) {
    Reset();
    Engine.WritePipe(text);
    EXPECT_EQ(Log.Take(), Writes{sent});
  }
  // A foreground code keeps the background but drops blink and brightness: 0x9E with color 1
  // becomes 0x11.
  Engine.SetTextAttr(0x9E);
  Engine.WritePipe("|01");
  EXPECT_EQ(Engine.TextAttr(), 0x11);
}

TEST_F(Output, WindowIsClearedRowByRow) {
  Engine.WriteStr("a\r\nb\r\nc\r\nd");
  Log.Take();
  Engine.SetWindow(9, 2, 9, 3, false);
  Engine.SetTextAttr(0x1F);
  Engine.ClearScreen();
  // The window is one column wide, yet the clear takes whole rows: column 80 of row 3 gets the new
  // attribute too, while rows 1 and 4 keep their letters.
  EXPECT_EQ(Log.Take(), (Writes{"~2;3r~2;1H", "~1;44m", "~2;1H~K~3;1H~K~2;1H"}));
  EXPECT_EQ(Shadow(1, 1, 1) + Shadow(1, 2, 1) + Shadow(1, 3, 1) + Shadow(1, 4, 1), "a  d");
  EXPECT_EQ(CellAt(Engine.Buffer, 80, 3).Attributes, 0x1F);
}

TEST_F(Output, WindowAtTheTopKeepsClearingAndLineFeedsToItself) {
  Engine.WriteXY(1, 11, 7, "below");
  Engine.SetWindow(1, 1, 80, 10, false);
  Engine.ClearScreen();
  EXPECT_TRUE(Log.Take().back().ends_with("~10;1H~K~1;1H"));
  // Nine line feeds reach row 10 and three more scroll the window, so the text ends on its last
  // row and row 11 stays as it was.
  Engine.WriteStr(std::string(12, '\n') + "last");
  EXPECT_EQ(Shadow(1, 10, 5) + Shadow(1, 11, 5), "last below");
}

TEST_F(Output, WindowRowsStayWithinTheShadowScreen) {
  // Row 0 becomes 1 and row 200 becomes 50, the last row of the shadow screen. The sequence waits
  // in the buffer until the next flush.
  Engine.SetWindow(1, 0, 80, 200, false);
  EXPECT_EQ(Log.Take(), Writes{});
  Engine.SetScreenSize(200);
  Engine.BufFlush();
  EXPECT_EQ(Log.Take(), (Writes{"~1;50r", "~8;50;80t", "~1;50r"}));

  Engine.Active = false;
  Engine.ClearScreen();
  // From row 1, 60 line feeds would lead to row 61; the cursor stops at 50. The shadow screen is
  // updated even while output is switched off.
  Engine.WriteStr(std::string(60, '\n') + "x");
  EXPECT_EQ(Shadow(1, 50, 1), "x");
}

}  // namespace
}  // namespace tavrix::terminal
