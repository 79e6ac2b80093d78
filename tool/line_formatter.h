#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "tool/colors.h"
#include "tool/fields.h"
#include "tool/printable.h"

namespace tavrix::tool {

// Turns the input, a line's worth at a time, into dump lines, and keeps its place in the record:
//
//   ......15d  04 4f 73 6c 6f 00 00  00 5e 00 01 02 00 06 42 .Oslo...^.....B +
//
// Bytes in, text out: it does no I/O and allocates only when it is constructed.
class LineFormatter {
 public:
  // The room that Format needs: the longest line, and what its copies may spill behind it.
  static constexpr std::size_t LineRoom = 1024;

  // Steps over the fields of `rec` that have a positive size, or over the default fields if none
  // has. The sequences are those that `colors` would give if it went on converting from here.
  LineFormatter(const FieldList& rec, ColorConverter colors, Medium medium);

  // Builds the line, with its CR LF, for the next `bytes` of the input: BytesPerLine of them, or
  // fewer for the final line. The result lies at the front of `room`.
  std::string_view Format(std::uint64_t offset, std::span<const unsigned char> bytes,
                          std::span<char, LineRoom> room);

 private:
  // A colour text, converted once.
  class Pen {
   public:
    explicit Pen(std::string_view color);

    // Writes the sequences, on request with BlackBackground in front. Gives their end.
    char* Put(char* out, bool clear_first) const;

    bool HoldsBackground;
    BackgroundEffect Effect;

   private:
    std::uint8_t Size;
    std::array<char, 16> Sequences{};  // two of at most seven characters
  };

  // An offset in decimal, with dots in front. The column grows to show every digit.
  class OffsetColumn {
   public:
    char* Put(char* out, std::uint64_t offset);

   private:
    static constexpr std::size_t LeastWidth = 8;
    static constexpr std::uint64_t Thousand = 1000;

    void Render(std::uint64_t offset);

    // The offset last rendered, and the full thousands in it.
    std::array<char, 24> Text{};
    std::size_t Width = 0;
    std::uint64_t Base = 0;
  };

  struct Field {
    Pen Color;
    std::size_t Size;
  };

  // The bytes of a line, from `Begin` up to `End`, that belong to one field.
  struct Run {
    const Pen* Color;
    bool ClearsFirst;
    std::size_t Begin;
    std::size_t End;
  };

  // A line always opens with the field in force, even if that has no byte left to show.
  struct Layout {
    std::array<Run, BytesPerLine + 1> Runs;
    std::size_t RunCount;
    std::size_t RecordStarts;
  };

  // Moves `count` bytes on in the record.
  void Advance(std::size_t count, Layout& layout);

  template <typename Column>
  static char* PutColumn(char* out, const Column& column, const Layout& layout, bool& painted);

  const Pen Plain{PlainColor};
  const Medium Target;
  std::vector<Field> Fields;
  OffsetColumn Offsets;

  std::size_t Current = 0;
  std::size_t BytesLeft;  // of the current field

  // A converter puts BlackBackground in front of whatever follows a background. These say where
  // that falls: on the current field, on this line's mark column, on the next conversion.
  bool CurrentClearsFirst;
  bool MarksClearFirst;
  bool NextClearsFirst = false;
};

}  // namespace tavrix::tool
