#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

#include "console/console.h"
#include "platform/posix.h"

namespace tavrix::console {

constinit std::unique_ptr<terminal::TOutput> Screen;
constinit std::unique_ptr<terminal::TInput> Keyboard;

std::uint8_t ScreenWidth = 0;
std::uint8_t ScreenHeight = 0;
std::uint8_t WindMin = 0;
std::uint8_t WindMax = 0;

std::int32_t FileModeReadWrite = 0;
std::int32_t TextModeRead = 0;
std::int32_t TextModeReadWrite = 0;

namespace {

std::uint8_t SizeOr(int reported, std::uint8_t fallback) {
  constexpr int Largest = std::numeric_limits<std::uint8_t>::max();
  return reported == 0 ? fallback : static_cast<std::uint8_t>(std::min(reported, Largest));
}

void RecordTerminalSize() {
  winsize size{};  // stays 0 by 0 when the query fails
  ::ioctl(terminal::ConOut, TIOCGWINSZ, &size);
  ScreenWidth = SizeOr(size.ws_col, terminal::ScreenColumns);
  ScreenHeight = SizeOr(size.ws_row, terminal::ScreenRows);
  WindMin = 0;
  WindMax = ScreenWidth - 1;
}

// The process-wide objects exist for as long as one of these does.
class ConsoleLifetime {
 public:
  ConsoleLifetime() {
    Screen = std::make_unique<terminal::TOutput>(true);
    Keyboard = std::make_unique<terminal::TInput>();
    RecordTerminalSize();
  }

  ~ConsoleLifetime() {
    Screen.reset();
    Keyboard.reset();
  }

  ConsoleLifetime(const ConsoleLifetime&) = delete;
  ConsoleLifetime& operator=(const ConsoleLifetime&) = delete;
};

void Report(const fileutil::EInOutError& error) {
  constexpr std::uint8_t AddressDigits = 8;
  const ShortString address =
      strutil::Upper(strutil::Int2Hex(static_cast<std::int32_t>(error.Address()), AddressDigits));
  (void)platform::WriteAll(STDERR_FILENO, ShortString("An unhandled exception occurred at $") +
                                              address + ":\nEInOutError: " + error.what() +
                                              "\n  $" + address + "\n\n");
}

}  // namespace

int Run(const std::function<int()>& body) {
  const ConsoleLifetime lifetime;
  try {
    return body();
  } catch (const fileutil::EInOutError& error) {
    // The report's lines end in LF alone. What waits in the buffer still follows them.
    Screen->SetRawMode(false);
    Report(error);
    return FileFailureStatus;
  } catch (...) {
    // An exception that nobody catches ends the program without unwinding, which would skip the
    // destructor of `lifetime` and leave the terminal raw.
    Screen.reset();
    throw;
  }
}

}  // namespace tavrix::console
