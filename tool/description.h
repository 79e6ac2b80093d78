// The record description: one "Name : Type;" a line, with optional colour codes behind the ";".
#pragma once

#include <cstdint>
#include <string_view>

#include "text/bounded_string.h"
#include "tool/colors.h"
#include "tool/fields.h"

namespace tavrix::tool {

// Turns the text of a description into fields. It rejects nothing: a line is a field or is skipped.
class DescriptionReader {
 public:
  // Takes the next piece of the text, which may end anywhere.
  void Feed(std::string_view text);

  // Ends the text and hands over its fields.
  FieldList Finish() &&;

 private:
  // Fields without a colour take these in turn. Black and blue are too dark to read.
  static constexpr std::uint8_t FirstDefaultColor = 2;
  static constexpr std::uint8_t LastDefaultColor = 15;

  void EndLine();
  ColorText TakeDefaultColor();

  ShortString Line;  // with blanks for its tabs; what passes its bound is skipped
  std::uint8_t NextDefaultColor = FirstDefaultColor;
  FieldList Rec;
};

// Reads the description file and prints the record's total size on the terminal.
FieldList LoadRecord(std::string_view path, ColorConverter& colors);

}  // namespace tavrix::tool
