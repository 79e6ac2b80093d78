#include "text/pipe_codes.h"

#include "text/strutil.h"

namespace tavrix::strutil {

std::optional<std::uint8_t> PipeCodeNumber(std::string_view digits, PipeRule rule) {
  const auto number = static_cast<std::uint8_t>(Str2Int(digits));
  if (number == 0 && digits != "00") {
    return std::nullopt;
  }
  if (rule == PipeRule::Narrow &&
      (number > LastColorCode || digits.starts_with('$') || digits.starts_with('&'))) {
    return std::nullopt;
  }
  return number;
}

std::optional<std::uint8_t> TakePipeCode(std::string_view& text, PipeRule rule) {
  if (!text.starts_with(PipeBar)) {
    return std::nullopt;
  }
  const std::string_view code = text.substr(0, PipeCodeSize);
  const auto number = PipeCodeNumber(code.substr(1), rule);
  if (number) {
    text.remove_prefix(code.size());
  }
  return number;
}

}  // namespace tavrix::strutil
