/*
 * Turns the bytes that follow an Esc into key characters, one byte per call. The caller holds the
 * state: it starts at Esc, passes in each byte with the state of the last step, delivers the
 * step's Keys and stops at Done. A table gives the regular transitions, and DecodeEscapeByte
 * handles what the table lacks: modifier digits, Alt keys and bytes that fit no sequence. Nothing
 * here reads input or keeps data between calls.
 */
#include "terminal/escape_decoder.h"

#include <optional>

#include "terminal/input.h"

namespace tavrix::terminal {
namespace {

using enum EscapeState;
using Keys = decltype(EscapeStep::Keys);

// Extended keys are two characters, so the 0 must come first. With Skip as `next` the key is
// delivered before its closing "~" has been read.
constexpr EscapeStep Extended(unsigned char scan_code, EscapeState next = Done) {
  return {Keys() + '\0' + static_cast<char>(scan_code), next};
}

constexpr EscapeStep Plain(char ch) { return {Keys() + ch, Done}; }

constexpr EscapeStep Nothing(EscapeState next) { return {{}, next}; }

constexpr unsigned char KeyF13 = 86;

struct Transition {
  EscapeState From;
  char Byte;
  EscapeStep Step;
};

// A pair of state and byte should occur once, because the first match wins. Esc "[15~" runs
// through Csi, Csi1 and Csi15 to F5, which delivers 0 and 63.
constexpr Transition Transitions[] = {
    {Esc, '[', Nothing(Csi)},
    {Esc, 'O', Nothing(EscO)},
    {Esc, '\n', Plain('\n')},

    {EscO, 'A', Extended(KeyUp)},
    {EscO, 'B', Extended(KeyDown)},
    {EscO, 'C', Extended(KeyRight)},
    {EscO, 'D', Extended(KeyLeft)},
    {EscO, 'F', Extended(KeyEnd)},
    {EscO, 'H', Extended(KeyHome)},
    {EscO, 'P', Extended(KeyF1)},
    {EscO, 'Q', Extended(KeyF2)},
    {EscO, 'R', Extended(KeyF3)},
    {EscO, 'S', Extended(KeyF4)},

    {Csi, 'A', Extended(KeyUp)},
    {Csi, 'B', Extended(KeyDown)},
    {Csi, 'C', Extended(KeyRight)},
    {Csi, 'D', Extended(KeyLeft)},
    {Csi, 'F', Extended(KeyEnd)},
    {Csi, 'G', Plain('5')},  // the centre of the keypad
    {Csi, 'H', Extended(KeyHome)},
    {Csi, 'K', Extended(KeyEnd)},
    {Csi, 'U', Extended(KeyPgDn)},
    {Csi, 'V', Extended(KeyPgUp)},
    {Csi, '[', Nothing(CsiBracket)},
    {Csi, '1', Nothing(Csi1)},
    {Csi, '2', Nothing(Csi2)},
    {Csi, '3', Nothing(Csi3)},
    {Csi, '4', Extended(KeyEnd, Skip)},
    {Csi, '5', Extended(KeyPgUp, Skip)},
    {Csi, '6', Extended(KeyPgDn, Skip)},

    {CsiBracket, 'A', Extended(KeyF1)},
    {CsiBracket, 'B', Extended(KeyF2)},
    {CsiBracket, 'C', Extended(KeyF3)},
    {CsiBracket, 'D', Extended(KeyF4)},
    {CsiBracket, 'E', Extended(KeyF5)},

    {Csi1, '~', Extended(KeyHome)},
    {Csi1, '5', Nothing(Csi15)},
    {Csi1, '7', Extended(KeyF6, Skip)},
    {Csi1, '8', Extended(KeyF7, Skip)},
    {Csi1, '9', Extended(KeyF8, Skip)},

    {Csi15, '~', Extended(KeyF5)},

    {Csi2, '~', Extended(KeyIns)},
    {Csi2, '0', Extended(KeyF9, Skip)},
    {Csi2, '1', Extended(KeyF10, Skip)},
    {Csi2, '3', Extended(KeyF11, Skip)},
    {Csi2, '4', Extended(KeyF12, Skip)},
    {Csi2, '5', Extended(KeyF13, Skip)},
    {Csi2, '6', Extended(KeyF13 + 1, Skip)},
    {Csi2, '8', Extended(KeyF13 + 2, Skip)},
    {Csi2, '9', Extended(KeyF13 + 3, Skip)},

    {Csi3, '~', Extended(KeyDel)},
    {Csi3, '1', Extended(KeyF13 + 4, Skip)},
    {Csi3, '2', Extended(KeyF13 + 5, Skip)},
    {Csi3, '3', Extended(KeyF13 + 6, Skip)},
    {Csi3, '4', Extended(KeyF13 + 7, Skip)},

    {Csi1, ';', Nothing(Csi1Modified)},
    {Csi15, ';', Nothing(Csi15Modified)},
    {Csi2, ';', Nothing(Csi2Modified)},
    {Csi3, ';', Nothing(Csi3Modified)},
    {Skip, ';', Nothing(SkipModified)},

    {Csi1Modified, '~', Extended(KeyHome)},
    {Csi15Modified, '~', Extended(KeyF5)},
    {Csi2Modified, '~', Extended(KeyIns)},
    {Csi3Modified, '~', Extended(KeyDel)},
};

std::optional<EscapeStep> Find(EscapeState state, char byte) {
  for (const Transition& transition : Transitions) {
    if (transition.From == state && transition.Byte == byte) {
      return transition.Step;
    }
  }
  return std::nullopt;
}

// Relies on the modified states being adjacent in EscapeState. The state stays the same, so a
// modifier may have several digits.
bool ContinuesModifier(EscapeState state, char byte) {
  return state >= Csi1Modified && state <= SkipModified &&
         (byte == ';' || (byte >= '0' && byte <= '9'));
}

// With a modifier, a key that is Esc, "[" or "O" and a letter comes as Esc "[1;5" and that letter.
EscapeStep KeyOfLetter(char letter) {
  // Csi comes first; EscO adds P to S, so Esc "[1;5P" gives F1. Requiring Done rejects "[", which
  // only leads to another state.
  for (const EscapeState start : {Csi, EscO}) {
    if (const auto step = Find(start, letter); step && step->Next == Done) {
      return *step;
    }
  }
  return Nothing(Done);
}

}  // namespace

// The table is asked first, so that a closing "~" finds its key. In Esc "[1;5C" the "5" is then
// absorbed as a modifier, and "C" reaches KeyOfLetter, which gives KeyRight.
EscapeStep DecodeEscapeByte(EscapeState state, char byte) {
  if (const auto step = Find(state, byte)) {
    return *step;
  }
  if (ContinuesModifier(state, byte)) {
    return Nothing(state);
  }
  // The bytes of what turns out to be no sequence are delivered last to first.
  switch (state) {
    case Esc:
      // A scan code of 0 means that the byte forms no key with Alt: "q" gives 16, while "Q" falls
      // through to the plain bytes.
      if (const std::uint8_t scan_code = TInputLinux::FAltKey(byte)) {
        return Extended(scan_code);
      }
      return {Keys() + byte + EscapeChar, Done};
    case Csi:
      return {Keys() + byte + '[' + EscapeChar, Done};
    case Csi1:
    case Csi2:
    case Csi3:
      // An unknown number still has its last byte to come: in Esc "[10~" the "0" leads here and
      // Skip then swallows the "~".
      return Nothing(Skip);
    case Csi1Modified:
      return KeyOfLetter(byte);
    default:
      return Nothing(Done);
  }
}

}  // namespace tavrix::terminal
