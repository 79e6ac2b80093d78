#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "console/console.h"
#include "files/fileutil.h"
#include "tool/description.h"
#include "tool/destination.h"
#include "tool/dump.h"
#include "tool/heading.h"
#include "tool/help.h"
#include "tool/options.h"

namespace tavrix::tool {
namespace {

int Refuse(std::string_view message) {
  console::WriteLn(message);
  return EXIT_FAILURE;
}

int Main(std::span<const std::string_view> arguments) {
  if (arguments.empty()) {
    ShowHelp();
    return EXIT_SUCCESS;
  }
  const std::string_view input = arguments.front();
  const auto further = arguments.subspan(1);
  if (!fileutil::FileExist(input)) {
    return Refuse("Input File doesn't exist.");
  }

  ColorConverter colors;
  FieldList rec;
  if (!further.empty() && fileutil::FileExist(further.front())) {
    rec = LoadRecord(further.front(), colors);
  }
  if (rec.empty()) {
    rec = DefaultFields();
  }

  const auto parsed = ReadOptions(further);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    return Refuse(error->Message);
  }
  const auto& options = std::get<Options>(parsed);

  const auto destination = OpenDestination(options, input, colors);
  ShowFileName(input, *destination);
  if (options.Header) {
    ShowHeader(rec, *destination);
  }
  Dump(input, options.SBytes, LineFormatter(rec, colors, destination->Kind()), *destination);
  destination->Close();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tavrix::tool

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  return tavrix::console::Run([&] { return tavrix::tool::Main(arguments); });
}
