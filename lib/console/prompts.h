// Input fields for full-screen programs. Call them only from within console::Run.
//
// A prompt returns when one of its ending keys arrives, and leaves its field on the screen. When
// input has ended it returns at once and does not take what was not confirmed: it gives its default
// and, if it reports through them, leaves ExitCode 0 and Changed false.
//
// The prompts edit bytes, so a UTF-8 letter is several characters to them. Alt-Backspace delivers
// character 127, not Backspace, and then Esc.
//
// Except in Input and OneKey, whatever follows a character 0 is taken for its scan code.
#pragma once

#include <cstdint>

#include "text/bounded_string.h"

namespace tavrix::prompts {

using MyString = BoundedString<80>;

// ---- Settings, which no prompt changes ----

// The keys that end a prompt: plain characters (at the start, Enter alone) and the scan codes of
// Extended keys (at the start, none).
extern MyString LoChars;
extern MyString HiChars;

// The attribute of a field's text (at the start, white on blue), and the attribute and character of
// the cells behind the text (light grey on blue, and 176: a light shade in the PC character set).
extern std::uint8_t Attr;
extern std::uint8_t FillAttr;
extern char FillChar;

// ---- The outcome of the last prompt, Input and OneKey aside ----

// The key of LoChars or HiChars that ended it; 0 when a rule of its own did. A scan code and a
// character of the same value look alike here.
extern unsigned char ExitCode;

// Whether its result differs from its default, unless the prompt says otherwise.
extern bool Changed;

// ---- Choices ----

// "Yes" or "No ", switched by Space, Left and Right; the letters Y and N mean nothing. It ends on
// Enter, with ExitCode 0, or on any key of LoChars but Space. HiChars is not consulted.
bool GetYN(std::uint8_t x, std::uint8_t y, bool default_value);

// " Yes  No " in `attr_off`, with the chosen word in `attr_true` or `attr_false`. The keys are the
// same, but only Enter ends it. The cursor waits in column 1 of row 25.
bool GetYN(std::uint8_t x, std::uint8_t y, std::uint8_t attr_true, std::uint8_t attr_false,
           std::uint8_t attr_off, bool default_value);

// One character: the last typed, from 32 up, that is no ending key. Esc goes back to the default,
// even when it ends the prompt. Changed stays false.
char GetChar(std::uint8_t x, std::uint8_t y, char default_value);

// Shows `default_value` in `len` columns and waits for Enter, which gives true, or for another
// ending key, which gives false. So does the end of input. Changed becomes the result.
bool GetEnter(std::uint8_t x, std::uint8_t y, std::uint8_t len, const MyString& default_value);

// Waits for a key that, in upper case, occurs in `keys`, and gives it in upper case; so lower-case
// letters in `keys` never match. With `echo` it is written as a line. The two characters of an
// Extended key count as two keys. At the end of input it gives 0, without an echo.
unsigned char OneKey(const ShortString& keys, bool echo);

// ---- Text ----

// Takes up to `max_len` characters of `chars` at the cursor, in `attr`, showing the last `show_len`
// of them, or as many of `pass` unless that is 0. It only appends: Backspace takes one character
// back, Ctrl-Y all, and Extended keys are ignored. Enter ends it unless the text is empty. Esc ends
// it with `default_value`, cut to `max_len`, although the typed text stays on the screen. While it
// waits, FillChar fills the field. A field that would pass column 80 ends there.
ShortString Input(const ShortString& default_value, const ShortString& chars, char pass,
                  std::uint8_t show_len, std::uint8_t max_len, std::uint8_t attr);

// The input modes of GetStr. In any other, typed characters are ignored.
inline constexpr std::uint8_t ModeNumber = 0;  // digits and "-"
inline constexpr std::uint8_t ModeAny = 1;
inline constexpr std::uint8_t ModeUpper = 2;  // anything, with letters turned to upper case
inline constexpr std::uint8_t ModeDate = 3;   // digits, with the slashes of 12/31/99 put in

// Edits a text of up to `len` characters (80 at most) in a field of `field` columns, which scrolls
// sideways. A longer default is kept whole, but nothing can be typed until it is shorter than
// `len`. A field that would pass column 80 ends there.
//
// Characters 32 to 254 are inserted as `mode` allows. Left, Right, Home, End, Del, Backspace and
// Ctrl-Y (empty the text) edit, and scan codes 115 and 116 move by words, though no terminal's
// sequence is decoded to them. None of these ever ends it; any other key of LoChars or HiChars
// does, and the result is the text as edited, whichever key it was. It leaves `attr` as the current
// attribute.
MyString GetStr(std::uint8_t x, std::uint8_t y, std::uint8_t field, std::uint8_t len,
                std::uint8_t mode, std::uint8_t attr, std::uint8_t fill_attr, char fill_char,
                const MyString& default_value);

// The same with Attr, FillAttr and FillChar.
MyString GetStr(std::uint8_t x, std::uint8_t y, std::uint8_t field, std::uint8_t len,
                std::uint8_t mode, const MyString& default_value);

// GetStr for a number. A text that spells none counts as 0. The number, even one beyond 32 bits, is
// raised to `min` and then lowered to `max`, without a word; Changed speaks of the text.
std::int32_t GetNum(std::uint8_t x, std::uint8_t y, std::uint8_t field, std::uint8_t len,
                    std::int32_t min, std::int32_t max, std::int32_t default_value);

}  // namespace tavrix::prompts
