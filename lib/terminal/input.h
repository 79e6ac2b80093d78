// The keyboard half of the terminal engine.
//
// Keys arrive as 8-bit characters. One without a character of its own, an Extended key, arrives as
// character 0 and then its PC scan code. Keys are unsigned char, so that they compare with these
// constants the same way on every target.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "text/bounded_string.h"

namespace tavrix::terminal {

// The descriptors of standard input and standard output.
inline constexpr int TTYIn = 0;
inline constexpr int TTYOut = 1;

// The size of the ring of raw bytes, under both of its names, and the slots of the key queue.
inline constexpr std::size_t TTYInBufSize = 256;
inline constexpr std::size_t InSize = TTYInBufSize;
inline constexpr std::size_t KeyBufferSize = 20;

// The characters that form a key with Alt, and in the same order their scan codes.
inline constexpr BoundedString<38> AltKeyStr = "qwertyuiopasdfghjklzxcvbnm1234567890-=";
inline constexpr BoundedString<38> AltCodeStr =
    "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19"  // q to p: 16 to 25
    "\x1e\x1f\x20\x21\x22\x23\x24\x25\x26"      // a to l: 30 to 38
    "\x2c\x2d\x2e\x2f\x30\x31\x32"              // z to m: 44 to 50
    "\x78\x79\x7a\x7b\x7c\x7d\x7e\x7f\x80\x81"  // 1 to 0: 120 to 129
    "\x82\x83";                                 // - and =: 130 and 131

// Scan codes. F13 to F20 have no names; they are 86 to 93.
inline constexpr unsigned char KeyF1 = 59;
inline constexpr unsigned char KeyF2 = 60;
inline constexpr unsigned char KeyF3 = 61;
inline constexpr unsigned char KeyF4 = 62;
inline constexpr unsigned char KeyF5 = 63;
inline constexpr unsigned char KeyF6 = 64;
inline constexpr unsigned char KeyF7 = 65;
inline constexpr unsigned char KeyF8 = 66;
inline constexpr unsigned char KeyF9 = 67;
inline constexpr unsigned char KeyF10 = 68;
inline constexpr unsigned char KeyF11 = 133;
inline constexpr unsigned char KeyF12 = 134;

inline constexpr unsigned char KeyHome = 71;
inline constexpr unsigned char KeyUp = 72;
inline constexpr unsigned char KeyPgUp = 73;
inline constexpr unsigned char KeyLeft = 75;
inline constexpr unsigned char KeyRight = 77;
inline constexpr unsigned char KeyEnd = 79;
inline constexpr unsigned char KeyDown = 80;
inline constexpr unsigned char KeyPgDn = 81;
inline constexpr unsigned char KeyIns = 82;
inline constexpr unsigned char KeyDel = 83;

inline constexpr unsigned char KeyAltA = 30;
inline constexpr unsigned char KeyAltB = 48;
inline constexpr unsigned char KeyAltC = 46;
inline constexpr unsigned char KeyAltD = 32;
inline constexpr unsigned char KeyAltE = 18;
inline constexpr unsigned char KeyAltH = 35;
inline constexpr unsigned char KeyAltI = 23;
inline constexpr unsigned char KeyAltJ = 36;
inline constexpr unsigned char KeyAltL = 38;
inline constexpr unsigned char KeyAltM = 50;
inline constexpr unsigned char KeyAltO = 24;
inline constexpr unsigned char KeyAltP = 25;
inline constexpr unsigned char KeyAltQ = 16;
inline constexpr unsigned char KeyAltR = 19;
inline constexpr unsigned char KeyAltS = 31;
inline constexpr unsigned char KeyAltT = 20;
inline constexpr unsigned char KeyAltX = 45;
inline constexpr unsigned char KeyAltY = 21;
inline constexpr unsigned char KeyAltZ = 44;

// Sleeps `ms` milliseconds. A signal ends the sleep early.
void WaitMS(std::uint16_t ms);

// Reads standard input and decodes the key sequences of VT100, VT220, xterm and the Linux console.
// It does not set the terminal up: it relies on the output engine's raw mode. A pipe or a file is
// decoded in the same way.
class TInputLinux {
 public:
  TInputLinux() = default;

  // What has been read but not delivered is discarded.
  virtual ~TInputLinux() = default;

  TInputLinux(const TInputLinux&) = delete;
  TInputLinux& operator=(const TInputLinux&) = delete;

  // ---- Keys ----

  // Waits for the next key character. Byte 127 gives 8 (Backspace). The bytes of a sequence must
  // follow each other within 10 ms, and an Esc with nothing behind it gives 27. A cursor, editing
  // or function key arrives with Shift, Ctrl or Alt as it does alone.
  //
  // A character 0 does not always have a scan code behind it. A sequence that is unfinished or
  // means nothing gives a lone 0, and so does every call once input has ended; ScanCodeWaiting and
  // InputEnded tell these apart. An Esc, or Esc and "[", followed by a byte that continues no
  // sequence gives those bytes in reverse order, so Alt-Backspace delivers 127 and then 27.
  unsigned char ReadKey();

  // Whether ReadKey would return without waiting, as it does at the end of input. A closed standard
  // input gives false.
  bool KeyPressed() const;

  // The same, waiting up to `ms` milliseconds for it, or without limit for -1. Any other negative
  // time does not look at the descriptor. A signal ends the wait early.
  bool KeyWait(std::int32_t ms) const;

  // Discards every key that is waiting.
  void PurgeInputData();

  // Whether a character waits in the queue. Right after ReadKey has given 0, that is its scan code.
  bool ScanCodeWaiting() const { return !QueueEmpty(); }

  // Whether the last read found the end of input or failed for good, and all that came before has
  // been delivered. A read that is interrupted or would block is not the end.
  bool InputEnded() const { return AtEnd && !HoldsInput(); }

  // The scan code of Alt with `ch`; 0 when `ch` is not in AltKeyStr.
  static std::uint8_t FAltKey(char ch);

  // ---- What ReadKey is made of ----

  // KeyPressed without regard to the queue.
  bool SysKeyPressed() const;

  // The next raw byte, or 0 when none can be had. With an empty ring it reads, which may block.
  unsigned char TTYRecvChar();

  // Queue a character, or 0 and a scan code. The queue holds 19 characters and drops any more.
  void PushKey(unsigned char ch);
  void PushExt(std::uint8_t scan_code);

  // Takes the oldest character from the queue; 0 when it is empty.
  unsigned char PopKey();

  // The ring: InCnt unread bytes from InTail on. The next read stores at InHead.
  std::array<unsigned char, InSize> InBuf{};
  std::size_t InCnt = 0;
  std::size_t InHead = 0;
  std::size_t InTail = 0;

  // The queue: the characters from KeySend up to KeyPut.
  std::array<unsigned char, KeyBufferSize> KeyBuffer{};
  std::size_t KeyPut = 0;
  std::size_t KeySend = 0;

 private:
  bool QueueEmpty() const { return KeyPut == KeySend; }
  bool HoldsInput() const { return !QueueEmpty() || InCnt > 0; }
  std::optional<unsigned char> TakeByte();
  std::optional<unsigned char> AwaitByte();
  void DecodeEscape();

  bool AtEnd = false;
};

// The keyboard engine under its platform-neutral name.
class TInput : public TInputLinux {};

}  // namespace tavrix::terminal
