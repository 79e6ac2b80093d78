#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace tavrix::tool {

struct Options {
  bool Header = false;                       // -h: print the field table
  std::optional<std::string_view> FileName;  // -o: the output file; empty for standard output
  std::int32_t SBytes = 0;                   // -b: the bytes to dump; 0 or less for all
};

struct UsageError {
  std::string_view Message;
};

// Reads the arguments behind the input file's name. Those that are no option are ignored.
std::variant<Options, UsageError> ReadOptions(std::span<const std::string_view> arguments);

}  // namespace tavrix::tool
