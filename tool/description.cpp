#include "tool/description.h"

#include <array>
#include <span>
#include <utility>

#include "console/console.h"
#include "files/file.h"
#include "text/pipe_codes.h"
#include "text/strutil.h"
#include "tool/type_size.h"

namespace tavrix::tool {
namespace {

bool IsFieldLine(const ShortString& line) {
  if (!line.contains(':') || !line.contains(';') || line.view().starts_with('#')) {
    return false;
  }
  return !line.view().substr(line.view().find_first_not_of(' ')).starts_with("//");
}

// A comment or blanks read as black too, so black counts only where it is written out.
std::optional<ColorGroup> TakeIntendedGroup(std::string_view& text) {
  const auto group = ColorGroup::Take(text);
  if (group && group->Number() == 0 && group->Digits() != "00" && group->Digits() != "0") {
    return std::nullopt;
  }
  return group;
}

// The colour codes at the front of `written`, in an order that shows both; empty if there are none.
ColorText ReadColor(const ColorText& written) {
  std::string_view rest = written;
  const auto first = TakeIntendedGroup(rest);
  if (!first) {
    return {};
  }
  const auto second = TakeIntendedGroup(rest);
  if (!second) {
    return first->Text();
  }
  if (!first->IsBackground() || !second->IsDarkForeground()) {
    return written;
  }
  // A dark foreground resets the background, so it goes first, where it needs both of its digits.
  ColorText foreground = second->Text();
  if (foreground.size() < strutil::PipeCodeSize) {
    foreground.insert(1, '0');
  }
  return foreground + first->Text();
}

RecItem ReadField(const ShortString& line) {
  const std::string_view text = line;
  const ShortString type = strutil::StrStripB(strutil::StrWordBetween(line, ":", ";"), ' ');
  return {.Name = strutil::StrStripB(text.substr(0, text.find(':')), ' '),
          .Typ = type,
          .Size = TypeSize(type),
          .Color = ReadColor(text.substr(text.find(';') + 1))};
}

}  // namespace

void DescriptionReader::Feed(std::string_view text) {
  // CR LF needs no rule of its own: the empty line between the two is skipped like any other.
  for (const char ch : text) {
    if (ch == '\r' || ch == '\n') {
      EndLine();
    } else {
      Line += ch == '\t' ? ' ' : ch;
    }
  }
}

FieldList DescriptionReader::Finish() && {
  EndLine();
  return std::move(Rec);
}

void DescriptionReader::EndLine() {
  if (IsFieldLine(Line)) {
    RecItem& field = Rec.emplace_back(ReadField(Line));
    if (field.Color.empty()) {
      field.Color = TakeDefaultColor();
    }
  }
  Line = {};
}

ColorText DescriptionReader::TakeDefaultColor() {
  const std::uint8_t color = NextDefaultColor;
  NextDefaultColor = color == LastDefaultColor ? FirstDefaultColor : color + 1;
  return strutil::Byte2Pipe(color);
}

FieldList LoadRecord(std::string_view path, ColorConverter& colors) {
  auto file = fileutil::File::OpenForReading(path);
  console::WriteLn();

  constexpr std::size_t BlockSize = 4096;
  std::array<char, BlockSize> block{};
  DescriptionReader reader;
  while (const std::size_t count = file.Read(std::as_writable_bytes(std::span(block)))) {
    reader.Feed({block.data(), count});
  }
  FieldList rec = std::move(reader).Finish();

  console::WriteLn(colors.Pipe2Ansi(PlainColor) +
                   "Total Record Size: " + strutil::Int2Str(TotalSize(rec)));
  file.Close();
  console::WriteLn();
  return rec;
}

}  // namespace tavrix::tool
