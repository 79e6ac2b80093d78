/*
 * Passes the key routines on to Keyboard and the terminal library, and builds CtrlC from them.
 */
#include "console/console.h"

namespace tavrix::console {

unsigned char ReadKey() { return Keyboard->ReadKey(); }

bool KeyPressed() { return Keyboard->KeyPressed(); }

bool KeyWait(std::int32_t ms) { return Keyboard->KeyWait(ms); }

std::uint8_t FAltKey(char ch) { return terminal::TInput::FAltKey(ch); }

bool CtrlC() {
  constexpr unsigned char CtrlCKey = 3;
  // KeyPressed must come first: without a key ready, ReadKey would wait.
  const bool pressed = KeyPressed() && ReadKey() == CtrlCKey;
  if (pressed) {
    WriteLn("Ctrl-C pressed");
  }
  return pressed;
}

void Delay(std::uint16_t ms) { terminal::WaitMS(ms); }

}  // namespace tavrix::console
