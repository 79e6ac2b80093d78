#pragma once

#include <cstdint>

#include "text/bounded_string.h"

namespace tavrix::tool {

// The bytes that a field of this Pascal type takes: an array, a type keyword, a string or a bare
// byte count. Anything else gives 0. The arithmetic wraps, so absurd bounds give absurd sizes.
std::int32_t TypeSize(const ShortString& type);

}  // namespace tavrix::tool
