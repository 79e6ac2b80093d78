#include "tool/options.h"

#include "text/strutil.h"

namespace tavrix::tool {

std::variant<Options, UsageError> ReadOptions(std::span<const std::string_view> arguments) {
  Options options;
  // An option's value is not skipped, so "-o -h" names the file "-h" and also asks for the table.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const ShortString word = strutil::Upper(arguments[i]);
    const bool is_last = i + 1 == arguments.size();
    if (word == "-H") {
      options.Header = true;
    } else if (word == "-O") {
      if (is_last) {
        return UsageError{"Output File, not given."};
      }
      options.FileName = arguments[i + 1];
    } else if (word == "-B") {
      if (is_last) {
        return UsageError{"Bytes option is missing."};
      }
      options.SBytes = strutil::Str2Int(arguments[i + 1]);
    }
  }
  return options;
}

}  // namespace tavrix::tool
