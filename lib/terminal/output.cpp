/*
 * Puts the terminal into raw mode for the object's lifetime and gathers output in a buffer that
 * goes out through RawWriteStr.
 */
#include "terminal/output.h"

#include "platform/posix.h"

namespace tavrix::terminal {

TOutputLinux::TOutputLinux(bool active) : Active(active) {
  SetRawMode(true);
  (void)RawWriteStr(StartUpSequence);
  ClearScreen();
}

TOutputLinux::~TOutputLinux() {
  // Pending output goes out while raw mode still holds.
  BufFlush();
  SetRawMode(false);
}

void TOutputLinux::BufAddChar(char ch) {
  OutBuffer[OutBufPos++] = ch;
  // Flushing as soon as the buffer is full leaves a free slot for the next character.
  if (OutBufPos == OutBuffer.size()) {
    BufFlush();
  }
}

void TOutputLinux::BufAddStr(std::string_view str) {
  for (const char ch : str) {
    BufAddChar(ch);
  }
}

void TOutputLinux::BufFlush() {
  if (Active) {
    (void)RawWriteStr({OutBuffer.data(), OutBufPos});
  }
  OutBufPos = 0;
}

std::error_code TOutputLinux::RawWriteStr(std::string_view str) {
  return platform::WriteAll(ConOut, str);
}

}  // namespace tavrix::terminal
