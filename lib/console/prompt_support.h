// What the prompts share: how they read a key, how they end, and where a field lies.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrix::prompts {

// A light shade in the PC character set.
inline constexpr char ShadeChar = '\xb0';

struct Key {
  unsigned char Code;
  bool IsExtended = false;

  bool operator==(const Key&) const = default;

  char Char() const { return static_cast<char>(Code); }
};

constexpr Key Plain(unsigned char ch) { return {ch, false}; }
constexpr Key Extended(unsigned char scan_code) { return {scan_code, true}; }

// What to take for the scan code behind a character 0.
enum class ScanCode : std::uint8_t {
  WhateverFollows,
  OnlyIfQueued,  // a lone 0 is a plain key
  Never,         // every character is a plain key
};

// Waits for the next key. Gives nothing when input has ended.
std::optional<Key> NextKey(ScanCode rule = ScanCode::WhateverFollows);

// Sets ExitCode and Changed to "nothing has happened".
void ResetOutcome();

// Whether `key` is in LoChars or HiChars. If so, it becomes the ExitCode.
bool EndsPrompt(Key key);

// The cells of one row that a text field may draw in. Its columns count from 1.
class FieldArea {
 public:
  // What would pass the screen's last column is left off.
  FieldArea(std::uint8_t x, std::uint8_t y, std::uint8_t width);

  int Width() const { return FWidth; }

  // Whether the column behind the field is on the screen, for the cursor to rest in.
  bool HasColumnBehind() const;

  // Moves the cursor to a column of the field, or to the one behind it.
  void PlaceCursor(int column) const;

  // Writes `text`, which must fit, from `column` on. The cursor stays where it is.
  void Draw(int column, std::uint8_t attr, std::string_view text) const;

 private:
  std::uint8_t ScreenColumn(int column) const;

  int X;
  std::uint8_t Y;
  int FWidth;
};

}  // namespace tavrix::prompts
