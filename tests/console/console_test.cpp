#include "console/console.h"

#include <exception>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "tests/support/child.h"
#include "tests/support/console.h"
#include "tests/support/text.h"

namespace tavrix::console {
namespace {

using test::OnConsole;
using test::Readable;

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
    std::set_terminate([] { ::_exit(0); });
    const test::Redirect redirect(STDOUT_FILENO, pty.Slave);
    // GoogleTest catches everything on this thread; on a new one nobody does.
    std::thread([] { console::Run([]() -> int { throw std::logic_error("bug"); }); }).join();
    ADD_FAILURE() << "the exception was swallowed";
  });
  EXPECT_EQ(pty.SettingsList(), before);
}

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
    EXPECT_EQ(Readable(sent.substr(sent.find('>') + 1)), row.Sent);
  }
}

}  // namespace
}  // namespace tavrix::console
