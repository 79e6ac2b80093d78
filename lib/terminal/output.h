// The output half of the terminal engine.
#pragma once

#include <termios.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

#include "terminal/screen.h"
#include "text/bounded_string.h"

namespace tavrix::terminal {

// The descriptors of standard input and standard output.
inline constexpr int ConIn = 0;
inline constexpr int ConOut = 1;

// The size of the output buffer.
inline constexpr std::size_t ConBufSize = 1024;

// The ANSI colour digit of each colour from 0 to 7.
inline constexpr BoundedString<8> AnsiTable = "04261537";

// Selects the PC character set on the Linux console, and resets the colours.
inline constexpr std::string_view StartUpSequence = "\x1b(U\x1b[0m";

// Drives an ANSI terminal on standard output, and keeps a model of what it shows: the text
// attribute, the cursor, the scroll window and the shadow screen. The terminal is never asked, so
// the model is only as true as the calls make it.
//
// Output gathers in a buffer, which is written when it is full and where an operation says that it
// flushes. Short and interrupted writes are finished, and a descriptor that would block is waited
// for. Any other write error loses the bytes, and only RawWriteStr tells of it. When standard
// output is no terminal it receives the same bytes, escape sequences and all.
class TOutputLinux {
 public:
  // Switches the terminal to raw mode, sends StartUpSequence and clears the screen. The attribute
  // is 7 and the window rows 1 to 25. `active` becomes Active.
  explicit TOutputLinux(bool active);

  // Flushes and gives the terminal its settings back. Colours, window and character set stay.
  virtual ~TOutputLinux();

  TOutputLinux(const TOutputLinux&) = delete;
  TOutputLinux& operator=(const TOutputLinux&) = delete;

  // ---- Raw mode ----

  // On: saves the terminal's settings, even if they are raw already, and makes them raw: no echo,
  // no line editing, no signal keys, and a line feed does not return the carriage. Off: writes the
  // saved settings back. Settings that could not be read are never applied.
  void SetRawMode(bool set_on);

  // Notes whether `tio` is raw on the input side and on the output side. SetRawMode calls this
  // with the settings that it saves.
  void SaveRawSettings(const termios& tio);
  bool InputWasRaw() const { return TermInRaw; }
  bool OutputWasRaw() const { return TermOutRaw; }

  // Has no effect: the saved settings are written back as a whole.
  void RestoreRawSettings(const termios& /*tio*/) {}

  // ---- The buffer ----

  // Buffers the bytes as they are. The model does not follow them.
  void BufAddStr(std::string_view str);

  // Writes what waits in the buffer, or discards it when Active is false.
  void BufFlush();

  // Writes `str` at once, ahead of what waits in the buffer and whatever Active says. Gives the
  // error, if there was one. The model does not follow.
  static std::error_code RawWriteStr(std::string_view str);

  // ---- Attributes ----

  // The attribute that the next character is written in.
  std::uint8_t TextAttr() const { return FTextAttr; }

  // The sequence that takes the terminal from TextAttr() to `attr`; empty when they are equal.
  ShortString AttrToAnsi(std::uint8_t attr) const;

  // Buffers that sequence and makes `attr` the attribute.
  void SetTextAttr(std::uint8_t attr);

  // ---- Cursor and window ----

  // The modelled cursor. Its row passes 25 only by text flowing down a taller window.
  std::uint8_t CursorX() const { return FCursorX; }
  std::uint8_t CursorY() const { return FCursorY; }

  // Moves the cursor, clamped to columns 1 to 80 and rows 1 to 25 whatever the window and
  // ScreenSize are. Flushes.
  void CursorXY(std::uint8_t x, std::uint8_t y);

  // Blanks the window's rows in the current attribute and homes the cursor to the first. The window
  // of rows 1 to 25 clears the whole terminal and all of the shadow screen. Flushes.
  void ClearScreen();

  // Buffers an erase to the end of the line. The shadow screen keeps its cells.
  void ClearEOL();

  // Makes rows `y1` to `y2`, each clamped to 1 to 50, the scroll window; the columns are ignored.
  // With `home`, or when the cursor lies outside those rows, moves it to the start of row `y1` and
  // flushes. Otherwise the modelled cursor stays, although most terminals home their own.
  void SetWindow(std::uint8_t x1, std::uint8_t y1, std::uint8_t x2, std::uint8_t y2, bool home);

  // Flushes, asks the terminal for 80 columns and `mode` rows (clamped to 1 to 50), and makes those
  // rows ScreenSize and the window.
  void SetScreenSize(std::uint8_t mode);

  // These two have no effect.
  void SetWindowTitle(std::string_view /*str*/) {}
  void ShowBuffer() {}

  // ---- The character path ----

  // Buffers `ch`, and has the model follow it. BS, CR and LF move the cursor. Every other byte,
  // even one of an escape sequence, is stored in the shadow screen and takes one column. Flushes at
  // LF and when the cursor wraps past column 80.
  void WriteChar(char ch);

  // WriteChar for each byte. Flushes.
  void WriteStr(std::string_view str);

  // WriteStr with CR LF behind the text.
  void WriteLine(std::string_view str);

  // WriteStr, but "|00" to "|15" set the foreground and "|16" to "|23" the background, and both
  // switch blink off. The two characters are read by strutil::Str2Int, so "| 5", "|+5" and, at the
  // end of the text, "|5" are codes too; those with "$" or "&" are not. Any other bar is written.
  void WritePipe(std::string_view str);

  // The rows of the screen, as last asked for.
  std::uint8_t ScreenSize = ScreenRows;

  // The shadow screen: what the character path has written. It never scrolls; at the bottom of the
  // window further lines overwrite the last row.
  TConsoleScreenRec Buffer{};

  // Whether buffered output reaches the terminal.
  bool Active;

 private:
  void BufAddChar(char ch);
  void NextRow();

  std::optional<termios> TermInfo;
  bool TermInRaw = false;
  bool TermOutRaw = false;

  std::array<char, ConBufSize> OutBuffer{};
  std::size_t OutBufPos = 0;

  std::uint8_t FTextAttr = NormalAttr;
  std::uint8_t FWinTop = 1;
  std::uint8_t FWinBot = ScreenRows;
  std::uint8_t FCursorX = 1;
  std::uint8_t FCursorY = 1;
};

// The output engine under its platform-neutral name.
class TOutput : public TOutputLinux {
 public:
  using TOutputLinux::TOutputLinux;
};

}  // namespace tavrix::terminal
