#pragma once

#include <cstdint>

namespace tavrix::terminal {

// `attr` after a colour code. Codes 0 to 15 set the foreground and switch blink off. From 16 on a
// code sets the whole upper half of the attribute, so 16 to 23 give a background without blink and
// 24 to 31 the same with it.
std::uint8_t WithColorCode(std::uint8_t attr, std::uint8_t code);

}  // namespace tavrix::terminal
