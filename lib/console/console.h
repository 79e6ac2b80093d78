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
#include "terminal/input.h"
#include "terminal/output.h"
#include "text/strutil.h"

namespace tavrix::console {

using strutil::EOL;
using strutil::PathChar;
using strutil::PathSep;
using strutil::StrMCILen;

using SmallWord = std::uint16_t;

// ---- Start-up and exit ----

// The exit status after a file failure.
inline constexpr int FileFailureStatus = 217;

// Takes over the terminal (raw mode, so Ctrl-C is just a key; a cleared screen), runs `body` and
// gives the terminal its settings back, whether the body returns or throws. The result is the
// body's. After a fileutil::EInOutError it is FileFailureStatus, and a report has gone to standard
// error once the settings were back; any other exception is passed on. Calls do not nest.
int Run(const std::function<int()>& body);

// The two engines. Run owns them; outside Run they are null.
extern std::unique_ptr<terminal::TOutput> Screen;
extern std::unique_ptr<terminal::TInput> Keyboard;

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

// Write with CR LF behind the text. After a line of exactly 80 characters, the modelled cursor is
// one row below the terminal's.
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

// Appends `str` and LF to a file, which is created if it is missing and never emptied. A failure
// throws fileutil::EInOutError, with the file closed.
void AppendText(std::string_view file_name, std::string_view str);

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

// ---- Cursor and window ----

// The modelled cursor.
std::uint8_t WhereX();
std::uint8_t WhereY();

// Move the cursor, clamped to columns 1 to 80 and rows 1 to 25, and flush.
void GotoXY(std::uint8_t x, std::uint8_t y);
void GotoX(std::uint8_t x);
void GotoY(std::uint8_t y);

// Ask the Linux console for a block cursor and for a small one. Both also ring the bell and start a
// new line, because their sequences are written as a line of text.
void CursorBlock();
void HalfBlock();

// Makes rows `y1` to `y2` the scroll window; the columns are ignored. With `home`, or when the
// cursor lies outside those rows, moves it to the start of row `y1`, but no lower than row 25, and
// flushes.
void SetWindow(std::uint8_t x1, std::uint8_t y1, std::uint8_t x2, std::uint8_t y2, bool home);

// Blanks the window in the current attribute, homes the cursor (no lower than row 25) and flushes.
void ClrScr();

// Erases to the end of the line, on the terminal but not in the shadow screen. Does not flush.
void ClearEOL();

// ---- Positioned writes ----
// Each puts the attribute back, and the cursor as far as GotoXY can (not below row 25), and
// flushes.

// Writes `text` as it is, at a position and in an attribute.
void WriteXY(std::uint8_t x, std::uint8_t y, std::uint8_t attr, std::string_view text);

// The same with pipe codes, by the wide rule of TOutputLinux::WriteXYPipe. The text is written
// whole, with no blanks behind it, and does not enter the shadow screen.
void WriteXYPipe(std::uint8_t x, std::uint8_t y, std::uint8_t attr, std::string_view text);

// WriteXYPipe in attribute 7, centred on column 40 of `row`; too wide a text starts at column 1.
void CenterLine(std::string_view str, std::uint8_t row);

// Fills a rectangle, both ends included, with `ch` in the current attribute.
void ClearArea(std::uint8_t x1, std::uint8_t y1, std::uint8_t x2, std::uint8_t y2, char ch);

// ---- The shadow screen ----

// A cell's character; a blank outside 80 by 25.
char GetCharAt(std::uint8_t x, std::uint8_t y);

// A cell's attribute; 7 outside 80 by 50.
std::uint8_t GetAttrAt(std::uint8_t x, std::uint8_t y);

// Change a cell within 80 by 25. Nothing is sent: the terminal goes on showing the old one.
void SetCharAt(char ch, std::uint8_t x, std::uint8_t y);
void SetAttrAt(std::uint8_t attr, std::uint8_t x, std::uint8_t y);

// Save the top 25 rows of the shadow screen with the cursor and the attribute, and draw them back.
// That wipes what WriteXYPipe and CenterLine wrote, which the shadow screen never held.
using TScreenBuf = terminal::TConsoleImageRec;
void SaveScreen(TScreenBuf& screen_buf);
void RestoreScreen(const TScreenBuf& screen_buf);

// ---- Keys ----

// Waits for the next key character. An Extended key takes two calls: 0, then its scan code. A lone
// 0 comes for a sequence that means nothing, and at once on every call when input has ended;
// Keyboard can tell these apart.
unsigned char ReadKey();

// Whether ReadKey would return without waiting: now, or within `ms` milliseconds (-1: no limit).
bool KeyPressed();
bool KeyWait(std::int32_t ms);

// The scan code of Alt with `ch`, which is a lower-case letter, a digit, "-" or "="; otherwise 0.
std::uint8_t FAltKey(char ch);

// Whether the next waiting character is Ctrl-C; if so it writes the line "Ctrl-C pressed". It never
// waits, and it consumes that character whatever it is.
bool CtrlC();

// Sleeps `ms` milliseconds. A key does not end the sleep, but a signal does.
void Delay(std::uint16_t ms);

// The scan codes of Extended keys.
inline constexpr unsigned char Home = terminal::KeyHome;
inline constexpr unsigned char CursorUp = terminal::KeyUp;
inline constexpr unsigned char PgUp = terminal::KeyPgUp;
inline constexpr unsigned char CursorLeft = terminal::KeyLeft;
inline constexpr unsigned char Num5 = 76;  // never delivered: the keypad centre is a plain "5"
inline constexpr unsigned char CursorRight = terminal::KeyRight;
inline constexpr unsigned char EndKey = terminal::KeyEnd;
inline constexpr unsigned char CursorDown = terminal::KeyDown;
inline constexpr unsigned char PgDn = terminal::KeyPgDn;
inline constexpr unsigned char Ins = terminal::KeyIns;
inline constexpr unsigned char Del = terminal::KeyDel;

inline constexpr unsigned char F1 = terminal::KeyF1;
inline constexpr unsigned char F2 = terminal::KeyF2;
inline constexpr unsigned char F3 = terminal::KeyF3;
inline constexpr unsigned char F4 = terminal::KeyF4;
inline constexpr unsigned char F5 = terminal::KeyF5;
inline constexpr unsigned char F6 = terminal::KeyF6;
inline constexpr unsigned char F7 = terminal::KeyF7;
inline constexpr unsigned char F8 = terminal::KeyF8;
inline constexpr unsigned char F9 = terminal::KeyF9;
inline constexpr unsigned char F10 = terminal::KeyF10;
inline constexpr unsigned char F11 = terminal::KeyF11;
inline constexpr unsigned char F12 = terminal::KeyF12;

inline constexpr unsigned char Alt1 = 120;
inline constexpr unsigned char Alt2 = 121;
inline constexpr unsigned char Alt3 = 122;
inline constexpr unsigned char Alt4 = 123;
inline constexpr unsigned char Alt5 = 124;
inline constexpr unsigned char Alt6 = 125;
inline constexpr unsigned char Alt7 = 126;
inline constexpr unsigned char Alt8 = 127;
inline constexpr unsigned char Alt9 = 128;
inline constexpr unsigned char Alt0 = 129;

// Plain keys.
inline constexpr unsigned char BackSpace = 8;
inline constexpr unsigned char Tab = 9;
inline constexpr unsigned char Enter = 13;
inline constexpr unsigned char Esc = 27;
inline constexpr unsigned char Asterisk = '*';
inline constexpr unsigned char Plus = '+';
inline constexpr unsigned char Minus = '-';
inline constexpr unsigned char ForwardSlash = '/';

// Plain keys typed with Ctrl. The name CtrlC belongs to the routine above.
inline constexpr unsigned char CtrlA = 1;
inline constexpr unsigned char CtrlB = 2;
inline constexpr unsigned char CtrlD = 4;
inline constexpr unsigned char CtrlE = 5;
inline constexpr unsigned char CtrlF = 6;
inline constexpr unsigned char CtrlG = 7;
inline constexpr unsigned char CtrlH = 8;
inline constexpr unsigned char CtrlI = 9;
inline constexpr unsigned char CtrlJ = 10;
inline constexpr unsigned char CtrlK = 11;
inline constexpr unsigned char CtrlL = 12;
inline constexpr unsigned char CtrlM = 13;
inline constexpr unsigned char CtrlN = 14;
inline constexpr unsigned char CtrlO = 15;
inline constexpr unsigned char CtrlP = 16;
inline constexpr unsigned char CtrlQ = 17;
inline constexpr unsigned char CtrlR = 18;
inline constexpr unsigned char CtrlS = 19;
inline constexpr unsigned char CtrlT = 20;
inline constexpr unsigned char CtrlU = 21;
inline constexpr unsigned char CtrlV = 22;
inline constexpr unsigned char CtrlW = 23;
inline constexpr unsigned char CtrlX = 24;
inline constexpr unsigned char CtrlY = 25;
inline constexpr unsigned char CtrlZ = 26;

// Sets of characters for prompts::Input: all that print, the letters, those of a number, and those
// of a file name.
inline constexpr ShortString Chars_All = R"(`1234567890-=\qwertyuiop[]asdfghjkl;'zxcvbnm,./)"
                                         R"(~!@#$%^&*()_+|QWERTYUIOP{}ASDFGHJKL:"ZXCVBNM<>? )";
inline constexpr ShortString Chars_Alpha = "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM";
inline constexpr ShortString Chars_Numeric = "1234567890.,+-";
inline constexpr ShortString Chars_FileName = R"(1234567890-=\/qwertyuiop[]asdfghjkl;'zxcvbnm,.)"
                                              R"(~!@#$%^&()_+QWERTYUIOP{}ASDFGHJKL:ZXCVBNM )";

}  // namespace tavrix::console
