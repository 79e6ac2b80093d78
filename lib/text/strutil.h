// String routines on 8-bit text. None of them fails, allocates or keeps state.
//
// A ShortString argument or result holds at most 255 characters and drops the rest in silence.
// Case is that of the ASCII letters alone, and a blank is character 32 alone, never a tab.
// Positions count from 1, with 0 for "nowhere".
#pragma once

#include <cstdint>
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

// Whether `sub` occurs in `str`, whatever the case. An empty `sub` never does.
bool InString(const ShortString& sub, const ShortString& str);

// The text between the first `s1` and the first `s2`. Both are searched from the start of `str`,
// so the result is empty when `s2` comes first. When either is missing or empty, the result is the
// text "not found".
ShortString StrWordBetween(const ShortString& str, const ShortString& s1, const ShortString& s2);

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

// ---- Stripping ----

// `str` without the run of `ch` at its start (L), at its end (R) or at both (B).
ShortString StrStripL(const ShortString& str, char ch);
ShortString StrStripR(const ShortString& str, char ch);
ShortString StrStripB(const ShortString& str, char ch);

// ---- Numbers ----

// The number that `str` spells, or 0 when it spells none. A number is, in this order: any blanks
// and tabs; an optional sign; an optional base prefix ("$", "x" or "0x" for 16, with "x" in either
// case, "%" for 2, "&" for 8); digits up to the end of the text or a character 0. Nothing may
// follow, not even a blank. A decimal number must fit the result; one with a prefix may use all 32
// bits, which are then read as signed, so "$FFFFFFFF" gives -1.
std::int32_t Str2Int(std::string_view str);

// `num` in decimal, with "-" in front of a negative one.
ShortString Int2Str(std::int32_t num);

// Int2Str with copies of `ch` in front up to `len` characters. A wider number stays whole.
ShortString PadNumber(std::int32_t num, std::uint8_t len, char ch);

// The lowest `digits` hexadecimal digits of the 32 bits of `num`, in lower case, with leading
// zeros.
ShortString Int2Hex(std::int32_t num, std::uint8_t digits);

// The hexadecimal digits, indexed by their value.
inline constexpr std::string_view HexChars = "0123456789abcdef";

}  // namespace tavrix::strutil
