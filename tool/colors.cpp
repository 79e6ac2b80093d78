/*
 * Splits colour texts into groups and turns them into ANSI sequences by table lookup. Both the
 * conversion and the background check walk a text with ColorGroup::Take, which shortens their view
 * of it until no group is left. A converter carries one flag from call to call, so a background in
 * one text puts BlackBackground in front of the next result.
 */
#include "tool/colors.h"

#include <array>
#include <utility>

#include "text/pipe_codes.h"

namespace tavrix::tool {
namespace {

// A dark foreground resets everything, the background included. A bright one keeps the background.
constexpr std::array<std::string_view, strutil::LastColorCode + 1> Sequences = {
    "\x1b[0;30m", "\x1b[0;34m", "\x1b[0;32m", "\x1b[0;36m",  // 00 to 03
    "\x1b[0;31m", "\x1b[0;35m", "\x1b[0;33m", "\x1b[0;37m",  // 04 to 07
    "\x1b[1;30m", "\x1b[1;34m", "\x1b[1;32m", "\x1b[1;36m",  // 08 to 11
    "\x1b[1;31m", "\x1b[1;35m", "\x1b[1;33m", "\x1b[1;37m",  // 12 to 15
    "\x1b[40m",   "\x1b[44m",   "\x1b[42m",   "\x1b[46m",    // 16 to 19
    "\x1b[41m",   "\x1b[45m",   "\x1b[43m",   "\x1b[47m",    // 20 to 23
};

}  // namespace

std::optional<ColorGroup> ColorGroup::Take(std::string_view& color) {
  const ColorGroup group(color.substr(0, strutil::PipeCodeSize));
  color.remove_prefix(group.Text().size());
  return group.Text().size() > 1 ? std::optional(group) : std::nullopt;
}

std::uint8_t ColorGroup::Number() const {
  return strutil::PipeCodeNumber(Digits(), strutil::PipeRule::Wide).value_or(0);
}

bool ColorGroup::IsDarkForeground() const { return Number() < strutil::FirstBrightCode; }

bool ColorGroup::IsBackground() const {
  return Number() >= strutil::FirstBackgroundCode && Number() <= strutil::LastColorCode;
}

ShortString ColorConverter::Pipe2Ansi(std::string_view color) {
  // The flag is cleared as it is read, so after the loop it speaks for this text alone. On a fresh
  // converter "|17|14" gives ESC[44m ESC[1;33m, and the next call starts with ESC[40m.
  ShortString result = std::exchange(BG, false) ? BlackBackground : "";
  while (const auto group = ColorGroup::Take(color)) {
    if (group->Number() < Sequences.size()) {
      result += Sequences[group->Number()];
    }
    BG = BG || group->IsBackground();
  }
  return result;
}

BackgroundEffect BackgroundEffectOf(std::string_view color) {
  auto effect = BackgroundEffect::Keeps;
  while (const auto group = ColorGroup::Take(color)) {
    // The last group with an effect decides: "|17|14" paints, as bright 14 leaves the blue alone,
    // while "|17|07" clears.
    if (group->IsDarkForeground() || group->Number() == strutil::FirstBackgroundCode) {
      effect = BackgroundEffect::Clears;
    } else if (group->IsBackground()) {
      effect = BackgroundEffect::Paints;
    }
  }
  return effect;
}

}  // namespace tavrix::tool
