// String routines on 8-bit text. None of them fails, allocates or keeps state.
//
// A ShortString argument or result holds at most 255 characters and drops the rest in silence.
// Case is that of the ASCII letters alone, and a blank is character 32 alone, never a tab.
// Positions count from 1, with 0 for "nowhere".
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "text/bounded_string.h"

namespace tavrix::strutil {

// The line end for a terminal in raw mode.
inline constexpr std::string_view EOL = "\r\n";

// The separator in paths, under both of its names.
inline constexpr char PathSep = '/';
inline constexpr char PathChar = PathSep;

// ---- Case and search ----

// "a" to "z" in upper case; every other character as it is.
char UpCase(char ch);
ShortString Upper(const ShortString& str);

// "A" to "Z" in lower case; every other character as it is.
char LoCase(char ch);
ShortString Lower(const ShortString& str);

// The position of the first `sub` in `line`, whatever the case. An empty `sub` is never found.
std::int32_t CIPos(const ShortString& sub, const ShortString& line);

// Whether `sub` occurs in `str`, whatever the case. An empty `sub` never does.
bool InString(const ShortString& sub, const ShortString& str);

// The text between the first `s1` and the first `s2`. Both are searched from the start of `str`,
// so the result is empty when `s2` comes first. When either is missing or empty, the result is the
// text "not found".
ShortString StrWordBetween(const ShortString& str, const ShortString& s1, const ShortString& s2);

// `line` with `new_text` in place of each `old_text`, found whatever the case. Every search starts
// from the front again, so an occurrence that a replacement forms is replaced too: "ab" by "b" in
// "aab" gives "b". Nothing is replaced when `old_text` is empty or occurs in `new_text`.
ShortString Replace(const ShortString& line, const ShortString& old_text,
                    const ShortString& new_text);

// ---- Layout ----

// `len` copies of `ch`.
ShortString StrRep(char ch, std::uint8_t len);

// Exactly `len` characters: `str` with copies of `ch` in front (L) or behind (R). Both cut a longer
// text to its left part, so a number that is too wide loses its last digits.
ShortString StrPadL(const ShortString& str, std::uint8_t len, char ch);
ShortString StrPadR(const ShortString& str, std::uint8_t len, char ch);

// StrPadL and StrPadR for any width: one below 0 counts as 0, one above 255 as 255.
ShortString PadLeft(const ShortString& line, char ch, std::int32_t len);
ShortString PadRight(const ShortString& line, char ch, std::int32_t len);

// As StrPadL, with `str` in the middle. An odd copy of `ch` goes behind.
ShortString StrPadC(const ShortString& str, std::uint8_t len, char ch);

// `line` behind the blanks that centre it in 80 columns. A longer line is not cut.
ShortString Center(const ShortString& line);

// `line` at the right of 80 columns. A longer line is cut to its first 80 characters.
ShortString Right(const ShortString& line);

// ---- Word wrap ----

// What Wrap widens a line with. It is never taken for a blank.
inline constexpr char SoftSpace = '\xff';

// Cuts the next line off the front of `st`; call it until `st` is empty. The line ends with the
// last blank among the first `max_len` characters, or is cut hard when there is none. With a
// `max_len` of 0 nothing is ever cut off.
//
// With `justify`, every line but the last loses its leading blanks and one trailing blank, and is
// widened to `max_len` by a SoftSpace behind each blank in turn, starting at the first "." and
// going round. A line without a blank stays short.
ShortString Wrap(ShortString& st, std::uint8_t max_len, bool justify);

// Splits `str1` at its last blank in front of position `wrap_pos`, and gives that blank's position.
// `str1` keeps what stands before the blank and `str2` receives what follows it. When there is no
// such blank, or `str1` is shorter than `wrap_pos`, it only empties `str2` and gives 0.
std::uint8_t StrWrap(ShortString& str1, ShortString& str2, std::uint8_t wrap_pos);

// ---- Words ----
// Words are separated by `ch` and numbered from 1; a `num` of 0 counts as 1. The three routines do
// not agree on what a word is.

// With a blank as `ch`, leading blanks are skipped and a run of them separates once, even a run at
// the end. With any other `ch` each one separates, so empty words count. An empty text has none.
// The count is 8 bits wide: 255 separators give 0.
std::uint8_t StrWordCount(const ShortString& str, char ch);

// Word `num` by StrWordCount's rule, or an empty text. A text without any `ch` has no word here.
ShortString StrWordGet(std::uint8_t num, const ShortString& str, char ch);

// The position of word `num`, or of the last word when there are fewer. Here a run of any `ch`
// separates once, and a leading run ends an empty first word. Position 256 gives 0.
std::uint8_t StrWordPos(std::uint8_t num, const ShortString& str, char ch);

// ---- Stripping ----

// `str` without the run of `ch` at its start (L), at its end (R) or at both (B).
ShortString StrStripL(const ShortString& str, char ch);
ShortString StrStripR(const ShortString& str, char ch);
ShortString StrStripB(const ShortString& str, char ch);

// `line` without any `ch`.
ShortString StripChar(const ShortString& line, char ch);

// `str` without the characters 0 to 31.
ShortString StrStripLow(const ShortString& str);

// `line` with a "/" at its end, if it has none and there is room. An empty one gives "/".
ShortString AddSlash(const ShortString& line);

// `line` without one "/" at its end.
ShortString NoSlash(const ShortString& line);

// ---- Pipe colour codes ----
// A code is a bar and two characters: "|00" to "|15" a foreground, "|16" to "|23" a background.

// The code of foreground `color`; "|07" for a number above 15.
ShortString Byte2Pipe(std::uint8_t color);

// `str` without the codes that are "00" or that Str2Int reads as 1 to 23. Any other bar stays, and
// the two characters behind it start no code.
ShortString StrStripPipe(const ShortString& str);

// `str` without any bar and the two characters behind it, whatever they are.
ShortString StrStripMCI(const ShortString& str);

// The length of `str` less three for each bar with two characters behind it, whatever they are.
std::uint8_t StrMCILen(const ShortString& str);

// The length to fill `str` to, so that it shows `width` columns by that measure; modulo 256.
std::uint8_t StrFMCILen(const ShortString& str, std::uint8_t width);

// `label` as a button: its first character black on light grey, between the byte pairs 195 157 and
// 195 158, and the rest light grey on black. An empty label gives the frame alone.
ShortString Button(const ShortString& label);

// ---- Numbers ----

// The number that `str` spells, or 0 when it spells none. A number is, in this order: any blanks
// and tabs; an optional sign; an optional base prefix ("$", "x" or "0x" for 16, with "x" in either
// case, "%" for 2, "&" for 8); digits up to the end of the text or a character 0. Nothing may
// follow, not even a blank. A decimal number must fit the result; one with a prefix may use all 32
// bits, which are then read as signed, so "$FFFFFFFF" gives -1.
std::int32_t Str2Int(std::string_view str);

// Str2Int, but `def` when `str` spells no number.
std::int32_t StrToIntDef(std::string_view str, std::int32_t def);

// `num` in decimal, with "-" in front of a negative one.
ShortString Int2Str(std::int32_t num);

// Int2Str with copies of `ch` in front up to `len` characters. A wider number stays whole.
ShortString PadNumber(std::int32_t num, std::uint8_t len, char ch);

// Int2Str in exactly two characters: 7 gives "07", and 123 gives "12".
ShortString StrZero(std::int32_t num);

// Int2Str with commas between the thousands: "-123,456".
ShortString StrComma(std::int32_t num);

// `value` rounded to `decimals` places (an exact half to even), with blanks in front up to 10
// characters. The point is "." in every locale. What is not finite gives "inf" or "nan", with its
// sign.
ShortString Real2Str(double value, std::uint8_t decimals);

// The lowest `digits` hexadecimal digits of the 32 bits of `num`, in lower case, with leading
// zeros.
ShortString Int2Hex(std::int32_t num, std::uint8_t digits);

// `num` as two such digits.
ShortString Byte2Hex(std::uint8_t num);

// The hexadecimal digits, indexed by their value.
inline constexpr std::string_view HexChars = "0123456789abcdef";

// ---- Other conversions ----

// `if_true` or `if_false`, as `value` says.
ShortString BoolToStr(bool value, const ShortString& if_true, const ShortString& if_false);

// "Yes" or "No".
ShortString StrYN(bool value);

// The first `max_len` characters of `area`, or those in front of a character 0 among them.
ShortString StrWide2Str(std::span<const char> area, std::uint8_t max_len);

}  // namespace tavrix::strutil
