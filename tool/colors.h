// Colour texts, such as "|17|14", and the ANSI sequences that the program makes of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "text/bounded_string.h"

namespace tavrix::tool {

// The colour of everything that belongs to no field.
inline constexpr std::string_view PlainColor = "|07";

inline constexpr std::string_view BlackBackground = "\x1b[40m";

// Three characters of a colour text, or its last two. The first stands where the bar is expected
// and is not looked at.
class ColorGroup {
 public:
  // Removes the next group from the front of `color`. A lone last character is no group.
  static std::optional<ColorGroup> Take(std::string_view& color);

  std::string_view Text() const { return FText; }
  std::string_view Digits() const { return FText.substr(1); }

  // The colour code. Digits that spell no number read as 0, which is black.
  std::uint8_t Number() const;

  bool IsDarkForeground() const;
  bool IsBackground() const;

 private:
  explicit ColorGroup(std::string_view text) : FText(text) {}

  std::string_view FText;
};

// Turns colour texts into finished sequences, without the console. It remembers one thing from
// call to call, so the order of the calls shows in the output.
class ColorConverter {
 public:
  // The sequences of the groups of `color` that read as 0 to 23. When the conversion before this
  // one held a background, BlackBackground stands in front.
  ShortString Pipe2Ansi(std::string_view color);

  // Whether the last conversion held a background.
  bool HeldBackground() const { return BG; }

 private:
  bool BG = false;
};

// What the sequences of a colour text do to the terminal's background.
enum class BackgroundEffect : std::uint8_t { Keeps, Clears, Paints };

BackgroundEffect BackgroundEffectOf(std::string_view color);

}  // namespace tavrix::tool
