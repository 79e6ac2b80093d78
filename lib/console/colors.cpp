/*
 * Changes the current text attribute by reading it back from Screen, altering the foreground or
 * the background and setting the result. No copy is kept here, so an attribute set elsewhere
 * through Screen is the starting point too.
 */
#include "console/console.h"

namespace tavrix::console {

using terminal::BackgroundShift;
using terminal::BrightBit;
using terminal::ForegroundBits;

std::uint8_t GetTextAttr() { return Screen->TextAttr(); }

void SetTextAttr(std::uint8_t attr) { Screen->SetTextAttr(attr); }

ShortString AttrToAnsi(std::uint8_t attr) { return Screen->AttrToAnsi(attr); }

std::uint8_t FgColor(std::uint8_t attr) { return attr & ForegroundBits; }

std::uint8_t BgColor(std::uint8_t attr) { return attr >> BackgroundShift; }

std::uint8_t CurrentFg() { return FgColor(GetTextAttr()); }

std::uint8_t CurrentBg() { return BgColor(GetTextAttr()); }

void TextColor(std::uint8_t color) {
  SetTextAttr(static_cast<std::uint8_t>(GetTextAttr() & ~ForegroundBits));
  SetTextAttr(GetTextAttr() | FgColor(color));
}

void TextBackground(std::uint8_t color) {
  // Keeping only the foreground clears the old background and blink, so the new bits are ORed into
  // zeros. From 0x1F, Red gives 0x0F and then 0x4F.
  SetTextAttr(CurrentFg());
  SetTextAttr(static_cast<std::uint8_t>(GetTextAttr() | (color << BackgroundShift)));
}

void HighVideo() { TextColor(CurrentFg() | BrightBit); }

void LowVideo() { TextColor(static_cast<std::uint8_t>(CurrentFg() & ~BrightBit)); }

void NormVideo() {
  TextColor(LightGray);
  TextBackground(Black);
}

}  // namespace tavrix::console
