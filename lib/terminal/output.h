// The output half of the terminal engine.
#pragma once

#include <termios.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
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
  // no line editing, no signal keys, and a line feed does not return the carriage. On while on
  // keeps what was saved. Off: writes the saved settings back. Settings that could not be read are
  // never applied.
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

  // Blanks the window's rows in the current attribute and homes the cursor to the first, but no
  // lower than row 25. The window of rows 1 to 25 clears the whole terminal and all of the shadow
  // screen. Flushes.
  void ClearScreen();

  // Buffers an erase to the end of the line. The shadow screen keeps its cells.
  void ClearEOL();

  // Makes rows `y1` to `y2`, each clamped to 1 to 50, the scroll window; the columns are ignored.
  // With `home`, or when the cursor lies outside those rows, moves it to the start of row `y1`, but
  // no lower than row 25, and flushes. Otherwise the modelled cursor stays, although most terminals
  // home their own.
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
  // LF and when the cursor wraps past column 80. The model wraps at once and a terminal only at the
  // next character, so after a line of exactly 80 characters and its CR LF the modelled cursor is
  // one row below the terminal's.
  void WriteChar(char ch);

  // WriteChar for each byte. Flushes.
  void WriteStr(std::string_view str);

  // WriteStr with CR LF behind the text.
  void WriteLine(std::string_view str);

  // WriteStr, but "|00" to "|15" set the foreground and "|16" to "|23" the background, and both
  // switch blink off. The two characters are read by strutil::Str2Int, so "| 5", "|+5" and, at the
  // end of the text, "|5" are codes too; those with "$" or "&" are not. Any other bar is written.
  void WritePipe(std::string_view str);

  // ---- Positioned writes ----

  // The character and the attribute of a shadow cell; a blank and 7 outside the shadow screen.
  char ReadCharXY(std::uint8_t x, std::uint8_t y) const;
  std::uint8_t ReadAttrXY(std::uint8_t x, std::uint8_t y) const;

  // WriteStr at a position and in an attribute. Puts the attribute back, and the cursor as far as
  // CursorXY can (not below row 25), and flushes.
  void WriteXY(std::uint8_t x, std::uint8_t y, std::uint8_t attr, std::string_view text);

  // The same with pipe codes, in a field of `pad` columns, and leaving the shadow screen alone. Of
  // `x`, `y` and `attr` the low 8 bits count.
  //
  // Beyond WritePipe's codes it takes whatever does not read as 0: 24 to 31 are the backgrounds
  // with blink, and higher numbers repeat 16 to 31.
  //
  // The text ends after `pad` visible characters. A shorter one is followed by blanks, 255 at most,
  // but by none when a single column is left. A negative `pad` sets no limit. Nor does 0, except
  // that a text which begins with a code is then not written at all.
  void WriteXYPipe(std::int32_t x, std::int32_t y, std::int32_t attr, std::int32_t pad,
                   std::string_view text);

  // ---- Screen images ----
  // Any argument is safe: cells outside columns 1 to 80 and rows 1 to 50 are skipped, and an
  // inverted region is empty. An 8-bit field takes the low 8 bits of a wider argument.

  // Captures a region of the shadow screen, with the cursor and the attribute. The other cells of
  // `image` become zero.
  void GetScreenImage(std::uint8_t x1, std::uint8_t y1, std::uint8_t x2, std::uint8_t y2,
                      TConsoleImageRec& image) const;

  // Draws the region on the terminal and into the shadow screen, sets the image's attribute and
  // cursor, and flushes. Every character is sent as it is, 0 included. Rows below 25 all land on
  // the terminal's row 25.
  void PutScreenImage(const TConsoleImageRec& image);

  // Decodes a crunched image and draws it. The stream starts in attribute 7, and its bytes are:
  //   0-15    foreground                    25 n    n + 1 blanks
  //   16-23   background                    26 n c  n + 1 times the character c
  //   24      new line                      27-31   nothing
  //   32-255  a character
  // A run that is cut off ends the stream, and cells never filled are drawn as zero cells. Code
  // 26 can hold control characters, and they reach the terminal: load only images that you trust.
  //
  // The drawing starts at column `x`, row `y`. It ends at screen column `width` and at the screen
  // row with the number of the last decoded row (ScreenSize at most), so an image moved from the
  // top left corner is cut. The cursor ends where the decoding did, not moved by `x` and `y`.
  void LoadScreenImage(std::span<const std::byte> stream, std::int32_t width, std::int32_t x,
                       std::int32_t y);

  // Copies row `pos` of the image's Data into that row of the shadow screen. Sends nothing.
  void PutScreenLine(const TConsoleImageRec& image, std::uint16_t pos);

  // The rest edit an image and send nothing. Their positions are those in Data.

  // Makes `image` the top 25 rows, all its cells blanks in the current attribute, with the cursor
  // in the top left corner and CursorA 7.
  void ImageClear(TConsoleImageRec& image) const;

  // Write at a position, or at the image's cursor, never on into the next row. They leave that
  // cursor behind the last character and CursorA at `attr`; an empty text changes nothing.
  static void ImageWriteXYChr(TConsoleImageRec& image, std::int32_t x, std::int32_t y,
                              std::uint8_t attr, char ch);
  static void ImageWriteXYStr(TConsoleImageRec& image, std::int32_t x, std::int32_t y,
                              std::uint8_t attr, std::string_view str);
  static void ImageWriteChr(TConsoleImageRec& image, std::uint8_t attr, char ch);
  static void ImageWriteStr(TConsoleImageRec& image, std::uint8_t attr, std::string_view str);

  // Set the image's cursor, and its CursorA.
  static void ImageCursorXY(TConsoleImageRec& image, std::int32_t x, std::int32_t y);
  static void ImageTextAttr(TConsoleImageRec& image, std::uint8_t attr);

  // Copy a whole image, and `line` into row `pos` of one.
  static void CopyImage(const TConsoleImageRec& src, TConsoleImageRec& dest);
  static void ImageCopyLine(const TConsoleLineRec& line, TConsoleImageRec& image,
                            std::uint16_t pos);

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
  bool RawModeOn = false;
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
