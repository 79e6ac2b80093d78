/*
 * Switches the terminal behind ConOut between raw mode and the settings it had before. Switching
 * on reads the current settings, keeps them in TermInfo and applies a modified copy; switching off
 * applies the kept ones.
 */
#include <termios.h>

#include "terminal/output.h"

namespace tavrix::terminal {
namespace {

// What raw mode switches off.
constexpr tcflag_t CookedInput = IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON;
constexpr tcflag_t CookedOutput = OPOST;
constexpr tcflag_t CookedLocal = ECHO | ECHONL | ICANON | ISIG | IEXTEN;

// The bits that must read CS8: eight bits a character, no parity.
constexpr tcflag_t CharacterFormat = CSIZE | PARENB;

termios MadeRaw(termios tio) {
  tio.c_iflag &= ~CookedInput;
  tio.c_oflag &= ~CookedOutput;
  tio.c_lflag &= ~CookedLocal;
  tio.c_cflag = (tio.c_cflag & ~CharacterFormat) | CS8;
  // A read waits for at least one byte, with no time limit.
  tio.c_cc[VMIN] = 1;
  tio.c_cc[VTIME] = 0;
  return tio;
}

void Apply(const termios& tio) { ::tcsetattr(ConOut, TCSANOW, &tio); }

}  // namespace

void TOutputLinux::SetRawMode(bool set_on) {
  if (!set_on) {
    if (TermInfo) {
      Apply(*TermInfo);
    }
    RawModeOn = false;
  } else if (termios tio{}; ::tcgetattr(ConOut, &tio) == 0) {
    // Only the change from off to on saves. A repeated call would otherwise keep the raw settings
    // as the ones to restore.
    if (!RawModeOn) {
      SaveRawSettings(tio);
      TermInfo = tio;
    }
    Apply(MadeRaw(tio));
    RawModeOn = true;
  }
}

void TOutputLinux::SaveRawSettings(const termios& tio) {
  TermInRaw = (tio.c_iflag & CookedInput) == 0 && (tio.c_lflag & CookedLocal) == 0;
  TermOutRaw = (tio.c_oflag & CookedOutput) == 0 && (tio.c_cflag & CharacterFormat) == CS8;
}

}  // namespace tavrix::terminal
