#include "tool/line_formatter.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

#include "text/strutil.h"

// This is the program's hot path. A copy of fixed size is a few instructions and one of variable
// size is a library call, so a piece is copied at the largest size it can have, and the next piece
// overwrites the excess.
namespace tavrix::tool {
namespace {

using FullLine = std::span<const unsigned char, BytesPerLine>;

constexpr std::string_view Marks = "++";

// Copies `Most` characters and keeps `count` of them. Gives the end of those kept.
template <std::size_t Most>
char* PutUpTo(char* out, const char* text, std::size_t count) {
  std::memcpy(out, text, Most);
  return out + count;
}

char* Put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// A line's bytes as the hex column shows them, without colours.
class HexColumn {
 public:
  // Where the entry of the line's byte `index` begins.
  static constexpr std::size_t Edge(std::size_t index) {
    return index * EntryWidth + (index >= BytesBeforeGap ? 1 : 0);
  }

  explicit HexColumn(FullLine bytes) {
    for (std::size_t i = 0; i < BytesPerLine; ++i) {
      std::memcpy(&Chars[Edge(i)], Entries[bytes[i]].data(), sizeof(Entry));
    }
  }

  // The size of a copy that covers the whole column. One may start at any edge.
  static constexpr std::size_t Reach = 48;
  std::array<char, 2 * Reach> Chars;

 private:
  static constexpr std::size_t EntryWidth = 3;
  static constexpr std::size_t BytesBeforeGap = 7;  // not 8

  // A blank and two digits. The spare blank behind them makes the gap.
  using Entry = std::array<char, EntryWidth + 1>;
  static constexpr auto Entries = [] {
    std::array<Entry, 256> entries{};
    for (std::size_t byte = 0; byte < entries.size(); ++byte) {
      entries[byte] = {' ', strutil::HexChars[byte / 16], strutil::HexChars[byte % 16], ' '};
    }
    return entries;
  }();
};

// The same for the text column.
class TextColumn {
 public:
  static constexpr std::size_t Edge(std::size_t index) { return index; }

  // One loop for each medium: a single one that asks at every byte costs a quarter of the speed.
  TextColumn(FullLine bytes, Medium medium) {
    if (medium == Medium::Terminal) {
      std::ranges::transform(bytes, Chars.begin(), Printable<Medium::Terminal>);
    } else {
      std::ranges::transform(bytes, Chars.begin(), Printable<Medium::Stream>);
    }
  }

  static constexpr std::size_t Reach = 16;
  std::array<char, 2 * Reach> Chars;
};

}  // namespace

LineFormatter::Pen::Pen(std::string_view color) : Effect(BackgroundEffectOf(color)) {
  ColorConverter converter;
  const ShortString sequences = converter.Pipe2Ansi(color);
  HoldsBackground = converter.HeldBackground();
  Size = static_cast<std::uint8_t>(sequences.view().copy(Sequences.data(), Sequences.size()));
}

char* LineFormatter::Pen::Put(char* out, bool clear_first) const {
  if (clear_first) {
    out = tool::Put(out, BlackBackground);
  }
  return PutUpTo<sizeof Sequences>(out, Sequences.data(), Size);
}

void LineFormatter::OffsetColumn::Render(std::uint64_t offset) {
  decltype(Text) digits{};
  char* const end = std::to_chars(digits.begin(), digits.end(), offset).ptr;
  Width = std::max(LeastWidth, static_cast<std::size_t>(end - digits.begin()));
  Text.fill('.');
  std::copy_backward(digits.begin(), end, Text.begin() + Width);
  Base = offset - offset % Thousand;
}

// Most offsets differ from the one before in their last three digits alone. Writing just those
// spares the 64-bit divisions, which a 32-bit processor does in software.
char* LineFormatter::OffsetColumn::Put(char* out, std::uint64_t offset) {
  if (Base == 0 || offset - Base >= Thousand) {
    Render(offset);
    return PutUpTo<sizeof Text>(out, Text.data(), Width);
  }
  out = PutUpTo<sizeof Text>(out, Text.data(), Width);
  const auto rest = static_cast<unsigned>(offset - Base);
  out[-3] = static_cast<char>('0' + rest / 100);
  out[-2] = static_cast<char>('0' + rest / 10 % 10);
  out[-1] = static_cast<char>('0' + rest % 10);
  return out;
}

LineFormatter::LineFormatter(const FieldList& rec, ColorConverter colors, Medium medium)
    : Target(medium) {
  const auto add_fields = [this](const FieldList& list) {
    for (const RecItem& item : list) {
      if (item.Size > 0) {
        Fields.push_back({Pen(item.Color), static_cast<std::size_t>(item.Size)});
      }
    }
  };
  add_fields(rec);
  if (Fields.empty()) {
    add_fields(DefaultFields());
  }
  BytesLeft = Fields.front().Size;
  CurrentClearsFirst = colors.HeldBackground();
  MarksClearFirst = Fields.front().Color.HoldsBackground;
}

void LineFormatter::Advance(std::size_t count, Layout& layout) {
  layout.RunCount = 0;
  layout.RecordStarts = 0;
  for (std::size_t begin = 0;;) {
    const std::size_t end = begin + std::min(BytesLeft, count - begin);
    layout.Runs[layout.RunCount++] = {&Fields[Current].Color, CurrentClearsFirst, begin, end};
    BytesLeft -= end - begin;
    if (end == count) {
      return;
    }
    if (++Current == Fields.size()) {
      Current = 0;
      ++layout.RecordStarts;
    }
    BytesLeft = Fields[Current].Size;
    CurrentClearsFirst = std::exchange(NextClearsFirst, Fields[Current].Color.HoldsBackground);
    begin = end;
  }
}

// `painted` tells whether the terminal has a background other than black at `out`.
template <typename Column>
char* LineFormatter::PutColumn(char* out, const Column& column, const Layout& layout,
                               bool& painted) {
  for (const Run& run : std::span(layout.Runs).first(layout.RunCount)) {
    const bool keeps = run.Color->Effect == BackgroundEffect::Keeps;
    // A byte must not be shown on the background that another field has left behind.
    const bool clear_first = run.ClearsFirst || (painted && keeps && run.Begin != run.End);
    painted = keeps ? painted && !clear_first : run.Color->Effect == BackgroundEffect::Paints;

    out = run.Color->Put(out, clear_first);
    const std::size_t begin = Column::Edge(run.Begin);
    out = PutUpTo<Column::Reach>(out, &column.Chars[begin], Column::Edge(run.End) - begin);
  }
  return out;
}

std::string_view LineFormatter::Format(std::uint64_t offset, std::span<const unsigned char> bytes,
                                       std::span<char, LineRoom> room) {
  Layout layout;
  Advance(bytes.size(), layout);

  // The columns always convert a full line; the layout decides how much of it is shown.
  std::array<unsigned char, BytesPerLine> padded{};
  if (bytes.size() < BytesPerLine) {
    std::ranges::copy(bytes, padded.begin());
    bytes = padded;
  }
  const HexColumn hex(bytes.first<BytesPerLine>());
  const TextColumn text(bytes.first<BytesPerLine>(), Target);

  char* out = Plain.Put(room.data(), std::exchange(NextClearsFirst, false));
  out = Put(Offsets.Put(out, offset), "d ");
  bool painted = false;
  out = Put(PutColumn(out, hex, layout, painted), " ");
  out = Put(PutColumn(out, text, layout, painted), " ");
  out = Plain.Put(out, std::exchange(MarksClearFirst, false));
  out = PutUpTo<Marks.size()>(out, Marks.data(), std::min(layout.RecordStarts, Marks.size()));
  return {room.data(), Put(out, strutil::EOL)};
}

}  // namespace tavrix::tool
