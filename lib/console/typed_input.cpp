#include <algorithm>

#include "console/console.h"
#include "console/prompt_support.h"
#include "console/prompts.h"

namespace tavrix::prompts {
namespace {

// The text of Input and its field, which starts at the cursor and shows the end of the text. It
// draws in the current attribute.
class TypedText {
 public:
  TypedText(const ShortString& text, char pass, std::uint8_t show_len)
      : FText(text), Pass(pass), Area(console::WhereX(), console::WhereY(), show_len) {
    UpdateText();
  }

  const ShortString& Text() const { return FText; }

  void Append(char ch) {
    FText += ch;
    if (FText.size() <= Width() && CanStep()) {
      console::Write(Masked({&ch, 1}));
    } else {
      UpdateText();
    }
  }

  void DropLast() {
    FText.erase(FText.size() - 1, 1);
    if (CanStep()) {
      console::Write(ShortString("\b") + FillChar + '\b');
    }
    if (FText.size() >= Width() || !CanStep()) {
      UpdateText();
    }
  }

  void Clear() {
    FText = {};
    UpdateText();
  }

  void UpdateText(char fill = FillChar) const {
    const std::size_t shown = std::min(FText.size(), Width());
    Area.PlaceCursor(1);
    console::Write(Masked(FText.view().substr(FText.size() - shown)));
    console::Write(ShortString(Width() - shown, fill));
    Area.PlaceCursor(static_cast<int>(shown) + 1);
  }

 private:
  std::size_t Width() const { return static_cast<std::size_t>(Area.Width()); }

  // Whether one character can be written or erased right at the cursor without leaving the field.
  bool CanStep() const { return Width() > 0 && Area.HasColumnBehind(); }

  ShortString Masked(std::string_view text) const {
    return Pass == '\0' ? ShortString(text) : ShortString(text.size(), Pass);
  }

  ShortString FText;
  char Pass;
  FieldArea Area;
};

// Gives whether the text was confirmed.
bool Type(TypedText& field, const ShortString& chars, std::uint8_t max_len) {
  while (const auto key = NextKey(ScanCode::OnlyIfQueued)) {
    const bool has_text = !field.Text().empty();
    if (key == Plain(console::Esc)) {
      return false;
    }
    if (key == Plain(console::Enter)) {
      if (has_text) {
        return true;
      }
    } else if (key == Plain(console::BackSpace) && has_text) {
      field.DropLast();
    } else if (key == Plain(console::CtrlY) && has_text) {
      field.Clear();
    } else if (!key->IsExtended && chars.contains(key->Char()) && field.Text().size() < max_len) {
      field.Append(key->Char());
    }
  }
  return false;
}

}  // namespace

ShortString Input(const ShortString& default_value, const ShortString& chars, char pass,
                  std::uint8_t show_len, std::uint8_t max_len, std::uint8_t attr) {
  const ShortString initial = default_value.view().substr(0, max_len);
  const std::uint8_t saved_attr = console::GetTextAttr();
  console::SetTextAttr(attr);
  TypedText field(initial, pass, show_len);
  const bool confirmed = Type(field, chars, max_len);
  field.UpdateText(' ');
  console::SetTextAttr(saved_attr);
  return confirmed ? field.Text() : initial;
}

}  // namespace tavrix::prompts
