#pragma once

#include <memory>
#include <string_view>

#include "tool/colors.h"
#include "tool/options.h"
#include "tool/printable.h"

namespace tavrix::tool {

// Where the heading, the field table and the dump go: the terminal, or the output file.
// A failure to write throws EInOutError, except for the heading and the table on the terminal.
class Destination {
 public:
  explicit Destination(Medium kind) : FKind(kind) {}
  virtual ~Destination() = default;

  // What is really behind it: standard output may be a pipe, and the output file a terminal.
  Medium Kind() const { return FKind; }

  // One line of text. Nothing in it is read as a colour code.
  virtual void WriteHeading(std::string_view text) = 0;

  // One row of the field table: `cells` in the plain colour, then `sample` in `color`. Nothing in
  // `cells` is read as a colour code.
  virtual void WriteRow(std::string_view cells, std::string_view color,
                        std::string_view sample) = 0;

  // Finished dump lines, which are out when this returns.
  virtual void WriteLines(std::string_view lines) = 0;

  virtual void Close() = 0;

 private:
  Medium FKind;
};

// Opens the destination that `options` name. It must not be the file at `input_path`, which would
// grow for as long as it is read: that throws "Access denied". `colors` must outlive the result.
std::unique_ptr<Destination> OpenDestination(const Options& options, std::string_view input_path,
                                             ColorConverter& colors);

}  // namespace tavrix::tool
