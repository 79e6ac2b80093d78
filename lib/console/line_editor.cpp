#include <algorithm>
#include <charconv>
#include <limits>

#include "console/console.h"
#include "console/prompt_support.h"
#include "console/prompts.h"

namespace tavrix::prompts {
namespace {

constexpr unsigned char CtrlLeft = 115;
constexpr unsigned char CtrlRight = 116;
constexpr unsigned char LastTypedChar = 254;

struct FieldStyle {
  std::uint8_t TextAttr;
  std::uint8_t FillAttr;
  char FillChar;
};

// A text, a cursor in it, and the field that shows a part of it. Indexes count from 1.
class LineEditor {
 public:
  // Draws the field, with the cursor behind the text.
  LineEditor(const FieldArea& area, const FieldStyle& style, int len, std::uint8_t mode,
             const MyString& text)
      : Area(area), Style(style), Len(len), Mode(mode), Str(text) {
    Area.PlaceCursor(1);
    console::SetTextAttr(Style.TextAttr);
    MoveToEnd();
  }

  const MyString& Text() const { return Str; }

  // Acts on `key`. False when it is no editing key.
  bool Edit(Key key) {
    const bool known = key.IsExtended ? EditByScanCode(key.Code) : EditByChar(key.Code);
    KeepCursorInField();
    return known;
  }

 private:
  bool EditByScanCode(unsigned char scan_code) {
    // clang-format off
    switch (scan_code) {
      case console::Home:        MoveToStart();    return true;
      case console::EndKey:      MoveToEnd();      return true;
      case console::CursorLeft:  MoveLeft();       return true;
      case console::CursorRight: MoveRight();      return true;
      case CtrlLeft:             MoveWordLeft();   return true;
      case CtrlRight:            MoveWordRight();  return true;
      case console::Del:         DeleteAtCursor(); return true;
      default:                                     return false;
    }
    // clang-format on
  }

  bool EditByChar(unsigned char ch) {
    if (ch == console::BackSpace) {
      DeleteBeforeCursor();
    } else if (ch == console::CtrlY) {
      Clear();
    } else if (ch >= ' ' && ch <= LastTypedChar) {
      Type(static_cast<char>(ch));
    } else {
      return false;
    }
    return true;
  }

  // ---- Moving ----

  void MoveToStart() {
    if (StrPos > 1) {
      StrPos = Junk = 1;
      Redraw();
    }
  }

  void MoveToEnd() {
    StrPos = Length() + 1;
    Junk = std::max(StrPos - Area.Width(), 1);
    Redraw();
  }

  void MoveLeft() {
    if (StrPos > 1) {
      StepLeft();
      PlaceCursor();
    }
  }

  void MoveRight() {
    if (!AtEnd()) {
      StepRight();
      PlaceCursor();
    }
  }

  // To the start of this word or, from there or from a blank, of the word before.
  void MoveWordLeft() {
    if (StrPos > 1 && (IsBlank(StrPos) || IsBlank(StrPos - 1))) {
      do {
        StepLeft();
      } while (StrPos > 1 && IsBlank(StrPos));
    }
    while (StrPos > 1 && !IsBlank(StrPos)) {
      StepLeft();
    }
    if (StrPos > 1) {
      ++StrPos;
    }
    Redraw();
  }

  // Just behind the next blank, or to the end.
  void MoveWordRight() {
    while (!AtEnd()) {
      StepRight();
      if (IsBlank(StrPos)) {
        StepRight();
        break;
      }
    }
    PlaceCursor();
  }

  void StepLeft() {
    if (CurPos() == 1) {
      ScrollLeft();
    }
    --StrPos;
  }

  // The step off the last character does not scroll: the cursor may rest behind the field.
  void StepRight() {
    if (CurPos() == Area.Width() && StrPos < Length()) {
      ScrollRight();
    }
    ++StrPos;
  }

  void ScrollLeft() {
    --Junk;
    Redraw();
  }

  // The last character is never scrolled out.
  void ScrollRight() {
    Junk = std::max(std::min(Junk + 1, Length()), 1);
    Redraw();
  }

  // Scrolling by one character at a time is enough in a field of two columns or more. In a narrower
  // one, this catches up.
  void KeepCursorInField() {
    const int last_column = std::max(Area.Width() + (AtEnd() ? 1 : 0), 1);
    if (const int junk = std::clamp(Junk, StrPos - last_column + 1, StrPos); junk != Junk) {
      Junk = junk;
      Redraw();
    }
  }

  // ---- Changing ----

  void Type(char ch) {
    const bool is_digit = ch >= '0' && ch <= '9';
    if (Mode == ModeAny || (Mode == ModeNumber && (is_digit || ch == '-'))) {
      Add_Char(ch);
    } else if (Mode == ModeUpper) {
      Add_Char(strutil::UpCase(ch));
    } else if (Mode == ModeDate && is_digit) {
      TypeDateDigit(ch);
    }
  }

  void TypeDateDigit(char digit) {
    const auto is_slash_index = [](int index) { return index == 3 || index == 6; };
    const int index = StrPos;
    if (is_slash_index(index)) {
      Add_Char('/');
    }
    Add_Char(digit);
    if (is_slash_index(index + 1)) {
      Add_Char('/');
    }
  }

  // In a text of 80 characters, an insertion pushes the last one out.
  void Add_Char(char ch) {
    if (Length() >= Len || Offset(StrPos) == MyString::Capacity) {
      return;
    }
    if (CurPos() >= Area.Width() && Area.Width() != Len) {
      ScrollRight();
    }
    Str.insert(Offset(StrPos), ch);
    if (StrPos < Length()) {
      RedrawPart();
    }
    if (CurPos() >= 1 && CurPos() <= Area.Width()) {  // unless the field is too narrow
      Area.Draw(CurPos(), Style.TextAttr, {&ch, 1});
    }
    ++StrPos;
    PlaceCursor();
  }

  void DeleteAtCursor() {
    if (!AtEnd()) {
      Str.erase(Offset(StrPos), 1);
      RedrawPart();
    }
  }

  void DeleteBeforeCursor() {
    if (StrPos == 1) {
      return;
    }
    Str.erase(Offset(--StrPos), 1);
    if (StrPos < Junk) {
      ScrollLeft();
    } else {
      PlaceCursor();
      RedrawPart();
    }
  }

  void Clear() {
    Str = {};
    MoveToEnd();
  }

  // ---- Drawing ----

  void Redraw() const { DrawFrom(1); }
  void RedrawPart() const { DrawFrom(CurPos()); }

  // Draws nothing outside the field, wherever a narrow one has left the cursor.
  void DrawFrom(int column) const {
    column = std::max(column, 1);
    const auto cells = static_cast<std::size_t>(std::max(Area.Width() - column + 1, 0));
    const std::size_t first = std::min(Offset(Junk + column - 1), Str.size());
    const std::string_view text = Str.view().substr(first, cells);
    Area.Draw(column, Style.TextAttr, text);
    Area.Draw(column + static_cast<int>(text.size()), Style.FillAttr,
              ShortString(cells - text.size(), Style.FillChar));
    PlaceCursor();
  }

  void PlaceCursor() const { Area.PlaceCursor(CurPos()); }

  // ---- State ----

  static std::size_t Offset(int index) { return static_cast<std::size_t>(index - 1); }
  int Length() const { return static_cast<int>(Str.size()); }
  bool AtEnd() const { return StrPos > Length(); }
  bool IsBlank(int index) const { return index <= Length() && Str[Offset(index)] == ' '; }

  // The cursor's column in the field.
  int CurPos() const { return StrPos - Junk + 1; }

  FieldArea Area;
  FieldStyle Style;
  int Len;
  std::uint8_t Mode;

  MyString Str;
  int StrPos = 1;  // the character under the cursor, or one past the last
  int Junk = 1;    // the first character that the field shows
};

// The decimal number in `text`, or the nearest that 32 bits hold; 0 when it spells none.
std::int32_t NearestNumber(const MyString& text) {
  using Limits = std::numeric_limits<std::int32_t>;
  std::int32_t number = 0;
  const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
  if (stop == text.end() && error == std::errc::result_out_of_range) {
    return text[0] == '-' ? Limits::min() : Limits::max();
  }
  return strutil::Str2Int(text);
}

}  // namespace

MyString GetStr(std::uint8_t x, std::uint8_t y, std::uint8_t field, std::uint8_t len,
                std::uint8_t mode, std::uint8_t attr, std::uint8_t fill_attr, char fill_char,
                const MyString& default_value) {
  ResetOutcome();
  LineEditor editor({x, y, field}, {attr, fill_attr, fill_char}, len, mode, default_value);
  while (const auto key = NextKey()) {
    if (!editor.Edit(*key) && EndsPrompt(*key)) {
      Changed = editor.Text() != default_value;
      return editor.Text();
    }
  }
  return default_value;
}

MyString GetStr(std::uint8_t x, std::uint8_t y, std::uint8_t field, std::uint8_t len,
                std::uint8_t mode, const MyString& default_value) {
  return GetStr(x, y, field, len, mode, Attr, FillAttr, FillChar, default_value);
}

std::int32_t GetNum(std::uint8_t x, std::uint8_t y, std::uint8_t field, std::uint8_t len,
                    std::int32_t min, std::int32_t max, std::int32_t default_value) {
  const MyString text = GetStr(x, y, field, len, ModeNumber, strutil::Int2Str(default_value));
  return std::min(std::max(NearestNumber(text), min), max);
}

}  // namespace tavrix::prompts
