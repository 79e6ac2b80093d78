// The key sequences as a state machine, apart from the descriptor and the pauses.
#pragma once

#include <cstdint>

#include "text/bounded_string.h"

namespace tavrix::terminal {

inline constexpr char EscapeChar = '\x1b';

// What has been read so far. "Csi" stands for Esc and "[".
enum class EscapeState : std::uint8_t {
  Esc,
  EscO,
  Csi,
  CsiBracket,
  Csi1,
  Csi15,
  Csi2,
  Csi3,
  Skip,  // all but the last byte, normally "~", which is dropped whatever it is

  // The same with a modifier behind it: ";" and digits, for Shift, Ctrl or Alt. The decoder takes
  // these as one range, from Csi1Modified to SkipModified.
  Csi1Modified,
  Csi15Modified,
  Csi2Modified,
  Csi3Modified,
  SkipModified,

  Done,
};

struct EscapeStep {
  BoundedString<3> Keys;  // the characters to deliver
  EscapeState Next;
};

EscapeStep DecodeEscapeByte(EscapeState state, char byte);

}  // namespace tavrix::terminal
