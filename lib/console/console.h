// The terminal as free routines on process-wide objects. Call them only from within Run.
//
// Columns and rows count from 1. terminal/screen.h explains text attributes. Output is buffered: it
// reaches the terminal where a routine says that it flushes, and at the end of Run. Write errors
// are ignored.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "files/io_error.h"
#include "terminal/output.h"
#include "text/strutil.h"

namespace tavrix::console {

using strutil::EOL;
using strutil::PathChar;
using strutil::PathSep;

// ---- Start-up and exit ----

// The exit status after a file failure.
inline constexpr int FileFailureStatus = 217;

// Takes over the terminal (raw mode, so Ctrl-C is just a key; a cleared screen), runs `body` and
// gives the terminal its settings back, whether the body returns or throws. The result is the
// body's. After a fileutil::EInOutError it is FileFailureStatus, and a report has gone to standard
// error; any other exception is passed on. Calls do not nest.
int Run(const std::function<int()>& body);

// The output engine. Run owns it; outside Run it is null.
extern std::unique_ptr<terminal::TOutput> Screen;

// The terminal's size when Run began, at most 255 each way; 80 by 25 when standard output does not
// tell. WindMin is 0 and WindMax the width less 1. The routines here work in 80 by 25 regardless.
extern std::uint8_t ScreenWidth;
extern std::uint8_t ScreenHeight;
extern std::uint8_t WindMin;
extern std::uint8_t WindMax;

// For the program's own use. They start at 0, and the library neither reads nor writes them.
extern std::int32_t FileModeReadWrite;
extern std::int32_t TextModeRead;
extern std::int32_t TextModeReadWrite;

// ---- Text ----

// Writes `str` at the cursor as it is, and flushes. A line must end in CR LF.
void Write(std::string_view str);
void WriteStr(std::string_view str);

// Write with CR LF behind the text.
void WriteLn(std::string_view str = {});

// Write, but "|00" to "|15" set the foreground and "|16" to "|23" the background. Not for text from
// outside, which may hold such codes by chance. TOutputLinux::WritePipe has the fine print.
void WritePipe(std::string_view str);

// Buffers the bytes as they are; the modelled cursor and the shadow screen do not follow them.
void BufAddStr(std::string_view str);

// Writes what waits in the buffer.
void BufFlush();

// Writes the start-up sequence again, as text: the modelled cursor moves seven columns on, and
// GetTextAttr stays as it is although the terminal's colours are reset.
void Enable_ANSI_Unix();

// ---- Colours ----

inline constexpr std::uint8_t Black = 0;
inline constexpr std::uint8_t Blue = 1;
inline constexpr std::uint8_t Green = 2;
inline constexpr std::uint8_t Cyan = 3;
inline constexpr std::uint8_t Red = 4;
inline constexpr std::uint8_t Magenta = 5;
inline constexpr std::uint8_t Brown = 6;
inline constexpr std::uint8_t LightGray = 7;
inline constexpr std::uint8_t DarkGray = 8;
inline constexpr std::uint8_t LightBlue = 9;
inline constexpr std::uint8_t LightGreen = 10;
inline constexpr std::uint8_t LightCyan = 11;
inline constexpr std::uint8_t LightRed = 12;
inline constexpr std::uint8_t LightMagenta = 13;
inline constexpr std::uint8_t Yellow = 14;
inline constexpr std::uint8_t White = 15;

// The ANSI colour number of each colour from 0 to 7.
inline constexpr std::array<std::int32_t, 8> AnsiColours = {0, 4, 2, 6, 1, 5, 3, 7};

// The attribute that the next character is written in. Setting it, here and below, does not flush.
std::uint8_t GetTextAttr();
void SetTextAttr(std::uint8_t attr);

// The sequence that SetTextAttr would send; empty for the current attribute.
ShortString AttrToAnsi(std::uint8_t attr);

// The foreground and the background of `attr`. A background from 8 up stands for blink.
std::uint8_t FgColor(std::uint8_t attr);
std::uint8_t BgColor(std::uint8_t attr);

// The same of the current attribute.
std::uint8_t CurrentFg();
std::uint8_t CurrentBg();

// Set the foreground or the background to the low four bits of `color`; a background from 8 up
// switches blink on. Each goes by way of black, so it may send two sequences.
void TextColor(std::uint8_t color);
void TextBackground(std::uint8_t color);

// Switch to the bright form of the foreground, to its dark form, and to light grey on black.
void HighVideo();
void LowVideo();
void NormVideo();

}  // namespace tavrix::console
