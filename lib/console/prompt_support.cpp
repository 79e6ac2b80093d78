/*
 * Turns the characters of console::ReadKey into Key values, records which key ended a prompt, and
 * keeps a text field within its row. The settings and outcome variables that the prompts share are
 * defined here.
 */
#include "console/prompt_support.h"

#include <algorithm>

#include "console/console.h"
#include "console/prompts.h"

namespace tavrix::prompts {

using terminal::ScreenColumns;

constinit MyString LoChars = "\r";
constinit MyString HiChars;
std::uint8_t Attr = 0x1F;
std::uint8_t FillAttr = 0x17;
char FillChar = ShadeChar;
unsigned char ExitCode = 0;
bool Changed = false;

namespace {

std::optional<unsigned char> NextChar() {
  const unsigned char ch = console::ReadKey();
  // ReadKey gives 0 in both cases, so only InputEnded tells the end of input from a character 0.
  return ch == 0 && console::Keyboard->InputEnded() ? std::nullopt : std::optional(ch);
}

}  // namespace

std::optional<Key> NextKey(ScanCode rule) {
  auto ch = NextChar();
  // An empty `ch` does not equal 0, so no scan code is read once input has ended.
  const bool extended =
      ch == 0 && (rule == ScanCode::WhateverFollows ||
                  (rule == ScanCode::OnlyIfQueued && console::Keyboard->ScanCodeWaiting()));
  if (extended) {
    ch = NextChar();
  }
  return ch ? std::optional(Key{*ch, extended}) : std::nullopt;
}

void ResetOutcome() {
  ExitCode = 0;
  Changed = false;
}

bool EndsPrompt(Key key) {
  const bool ends = (key.IsExtended ? HiChars : LoChars).contains(key.Char());
  if (ends) {
    ExitCode = key.Code;
  }
  return ends;
}

// With x = 75 and width 20, 80 - 75 + 1 leaves 6 columns; an x beyond 80 leaves none.
FieldArea::FieldArea(std::uint8_t x, std::uint8_t y, std::uint8_t width)
    : X(std::max<int>(x, 1)), Y(y), FWidth(std::clamp<int>(ScreenColumns - X + 1, 0, width)) {}

bool FieldArea::HasColumnBehind() const { return X + FWidth <= ScreenColumns; }

// Column FWidth + 1 is let through as the cursor's resting place: with X = 22 and FWidth = 20,
// column 21 gives 42.
std::uint8_t FieldArea::ScreenColumn(int column) const {
  return static_cast<std::uint8_t>(X + std::clamp(column - 1, 0, FWidth));
}

void FieldArea::PlaceCursor(int column) const { console::GotoXY(ScreenColumn(column), Y); }

void FieldArea::Draw(int column, std::uint8_t attr, std::string_view text) const {
  console::WriteXY(ScreenColumn(column), Y, attr, text);
}

}  // namespace tavrix::prompts
