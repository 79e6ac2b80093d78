/*
 * Chooses where the output goes and writes it there in one of two ways. Terminal hands pipe codes
 * to the console, while AnsiFile converts them itself with the shared ColorConverter and writes to
 * the File it owns. The choice between them depends on whether an output name was given; the
 * Medium is found separately, by asking the opened file.
 */
#include "tool/destination.h"

#include <string>
#include <utility>

#include "console/console.h"
#include "files/file.h"
#include "files/io_error.h"

namespace tavrix::tool {
namespace {

using fileutil::File;

class Terminal final : public Destination {
 public:
  using Destination::Destination;

  void WriteHeading(std::string_view text) override {
    console::WritePipe(GreyOnBlack);
    console::WriteLn(text);
  }

  void WriteRow(std::string_view cells, std::string_view color, std::string_view sample) override {
    console::WritePipe(GreyOnBlack);
    console::Write(cells);
    // The console shows whatever part of a colour text it does not take for a code.
    console::WritePipe(ShortString(PrintableText(color)) + sample + console::EOL);
  }

  // The lines need no rendering, so they pass the console's small buffer by.
  void WriteLines(std::string_view lines) override {
    // Headings and rows may still sit in that buffer, and the dump lines would overtake them.
    console::BufFlush();
    fileutil::RaiseOnFailure(fileutil::ResultCode(terminal::TOutput::RawWriteStr(lines)));
  }

  void Close() override {}

 private:
  static constexpr std::string_view GreyOnBlack = "|16|07";
};

// Only the dump lines end in CR LF here; all else ends in LF.
class AnsiFile final : public Destination {
 public:
  AnsiFile(Medium kind, File file, ColorConverter& colors)
      : Destination(kind), FO(std::move(file)), Colors(colors) {}

  void WriteHeading(std::string_view text) override { FO.Write(std::string(text) + '\n'); }

  void WriteRow(std::string_view cells, std::string_view color, std::string_view sample) override {
    ShortString row = Colors.Pipe2Ansi(GreyOnBlack) + cells;
    // A separate statement fixes the order of the two conversions, which the operands of a single
    // + would leave open. Code 16 in GreyOnBlack is a background, so this conversion starts with
    // BlackBackground.
    row += Colors.Pipe2Ansi(color) + sample + '\n';
    FO.Write(row);
  }

  void WriteLines(std::string_view lines) override { FO.Write(lines); }

  void Close() override {
    FO.Write("\n");
    FO.Close();
  }

 private:
  static constexpr std::string_view GreyOnBlack = "|07|16";

  File FO;
  ColorConverter& Colors;
};

}  // namespace

std::unique_ptr<Destination> OpenDestination(const Options& options, std::string_view input_path,
                                             ColorConverter& colors) {
  const std::string_view path = options.FileName.value_or("");
  File file = path.empty() ? File::StandardOutput() : File::OpenForAppending(path);
  if (file.IsRegularFileAt(input_path)) {
    throw fileutil::EInOutError(fileutil::IoAccessDenied);
  }
  // This has to be asked before the file is moved into the AnsiFile.
  const Medium kind = file.IsTerminal() ? Medium::Terminal : Medium::Stream;
  // A name that is present but empty still gets an AnsiFile, on standard output.
  if (options.FileName) {
    return std::make_unique<AnsiFile>(kind, std::move(file), colors);
  }
  return std::make_unique<Terminal>(kind);
}

}  // namespace tavrix::tool
