#pragma once

#include <cstdint>
#include <string_view>

#include "tool/destination.h"
#include "tool/line_formatter.h"

namespace tavrix::tool {

// Dumps the file at `path`, in constant memory. The final line holds the 0 to 14 bytes that are
// left over. A `limit` above 0 ends the dump once that many bytes are read, and nothing is read
// beyond the line in which it falls.
void Dump(std::string_view path, std::int32_t limit, LineFormatter formatter,
          Destination& destination);

}  // namespace tavrix::tool
