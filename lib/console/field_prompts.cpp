/*
 * Runs the prompts that take a choice, one character or a single key. Each loops on NextKey until
 * a key settles the result; an empty key means that input has ended and gives the default, false
 * or 0. All but OneKey call ResetOutcome first, so nothing is left over from the prompt before.
 */
#include "console/console.h"
#include "console/prompt_support.h"
#include "console/prompts.h"

namespace tavrix::prompts {
namespace {

// Both forms of GetYN. `draw` shows a value; `ends` says which keys end it besides Enter.
template <typename Draw, typename Ends>
bool Toggle(bool default_value, Draw draw, Ends ends) {
  ResetOutcome();
  for (bool value = default_value;;) {
    draw(value);
    const auto key = NextKey();
    if (!key) {
      return default_value;
    }
    // The order of the tests matters: Space toggles even when LoChars holds it, and Enter returns
    // before `ends` can run, which leaves ExitCode 0.
    if (key == Plain(' ') || key == Extended(console::CursorLeft) ||
        key == Extended(console::CursorRight)) {
      value = !value;
    } else if (key == Plain(console::Enter) || ends(*key)) {
      Changed = value != default_value;
      return value;
    }
  }
}

}  // namespace

bool GetYN(std::uint8_t x, std::uint8_t y, bool default_value) {
  console::GotoXY(x, y);
  // Extended keys are turned away before EndsPrompt, which would otherwise record a key of HiChars
  // as the ExitCode.
  return Toggle(
      default_value, [&](bool value) { console::WriteXY(x, y, Attr, value ? "Yes" : "No "); },
      [](Key key) { return !key.IsExtended && EndsPrompt(key); });
}

bool GetYN(std::uint8_t x, std::uint8_t y, std::uint8_t attr_true, std::uint8_t attr_false,
           std::uint8_t attr_off, bool default_value) {
  const auto draw = [&](bool value) {
    constexpr std::string_view Yes = " Yes ";
    constexpr std::string_view No = " No ";
    // Drawing both words in `attr_off` first takes the highlight off the word that was chosen
    // before.
    console::WriteXY(x, y, attr_off, ShortString(Yes) + No);
    if (value) {
      console::WriteXY(x, y, attr_true, Yes);
    } else {
      console::WriteXY(static_cast<std::uint8_t>(x + Yes.size()), y, attr_false, No);
    }
    console::GotoXY(1, terminal::ScreenRows);
  };
  console::GotoXY(x, y);
  return Toggle(default_value, draw, [](Key /*key*/) { return false; });
}

char GetChar(std::uint8_t x, std::uint8_t y, char default_value) {
  ResetOutcome();
  console::GotoXY(x, y);
  for (char value = default_value;;) {
    console::WriteXY(x, y, Attr, {&value, 1});
    const auto key = NextKey();
    if (!key) {
      return default_value;
    }
    if (key == Plain(console::Esc)) {
      value = default_value;
    }
    // Tested before the key is stored, so an ending key that prints does not become the value.
    if (EndsPrompt(*key)) {
      return value;
    }
    if (!key->IsExtended && key->Code >= ' ') {
      value = key->Char();
    }
  }
}

bool GetEnter(std::uint8_t x, std::uint8_t y, std::uint8_t len, const MyString& default_value) {
  ResetOutcome();
  console::WriteXY(x, y, Attr, strutil::StrPadR(default_value, len, ' '));
  console::GotoXY(x, y);
  while (const auto key = NextKey()) {
    const bool confirmed = key == Plain(console::Enter);
    // EndsPrompt stands first so that it runs for Enter too: ExitCode becomes Enter if LoChars
    // holds it, and otherwise stays 0 although Enter still confirms.
    if (EndsPrompt(*key) || confirmed) {
      Changed = confirmed;
      return confirmed;
    }
  }
  return false;
}

unsigned char OneKey(const ShortString& keys, bool echo) {
  while (const auto key = NextKey(ScanCode::Never)) {
    if (const char ch = strutil::UpCase(key->Char()); keys.contains(ch)) {
      if (echo) {
        console::WriteLn({&ch, 1});
      }
      return static_cast<unsigned char>(ch);
    }
  }
  return 0;
}

}  // namespace tavrix::prompts
