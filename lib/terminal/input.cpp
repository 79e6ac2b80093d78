/*
 * Reads raw bytes from standard input and turns them into queued key characters. Bytes go from the
 * descriptor into the ring, from there through ReadKey or DecodeEscape into the queue, and leave
 * by PopKey. ReadKey reads only when the queue is empty, so the second character of an Extended
 * key comes out before any new input is decoded.
 */
#include "terminal/input.h"

#include <span>
#include <utility>

#include "platform/posix.h"
#include "terminal/escape_decoder.h"

namespace tavrix::terminal {
namespace {

constexpr unsigned char DeleteChar = 127;

// How long the next byte of a sequence may take, in milliseconds.
constexpr std::uint16_t SequencePause = 10;

}  // namespace

void WaitMS(std::uint16_t ms) { platform::Sleep(ms); }

// ---- Raw bytes ----

bool TInputLinux::SysKeyPressed() const { return InCnt > 0 || platform::WaitReadable(TTYIn, 0); }

std::optional<unsigned char> TInputLinux::TakeByte() {
  if (InCnt == 0) {
    // An empty ring has InHead equal to InTail. The read stops at the end of the array, so with
    // InHead at 200 it takes at most 56 bytes and never wraps.
    const auto [count, error] =
        platform::ReadSome(TTYIn, std::as_writable_bytes(std::span(InBuf).subspan(InHead)));
    AtEnd = count == 0 && error != std::errc::operation_would_block;
    if (count == 0) {
      return std::nullopt;
    }
    InCnt = count;
    InHead = (InHead + count) % InSize;
  }
  --InCnt;
  return InBuf[std::exchange(InTail, (InTail + 1) % InSize)];
}

// Gives nothing only at the end of input.
std::optional<unsigned char> TInputLinux::AwaitByte() {
  // The wait can end early and the read can find nothing, so only a byte or the end of input
  // leaves the loop.
  while (true) {
    if (InCnt == 0) {
      platform::WaitReadable(TTYIn, platform::NoTimeout);
    }
    if (const auto byte = TakeByte(); byte || AtEnd) {
      return byte;
    }
  }
}

unsigned char TInputLinux::TTYRecvChar() { return TakeByte().value_or(0); }

// ---- The queue ----

void TInputLinux::PushKey(unsigned char ch) {
  // One slot stays free, because KeyPut equal to KeySend has to mean an empty queue.
  if (const std::size_t next = (KeyPut + 1) % KeyBufferSize; next != KeySend) {
    KeyBuffer[std::exchange(KeyPut, next)] = ch;
  }
}

void TInputLinux::PushExt(std::uint8_t scan_code) {
  PushKey(0);
  PushKey(scan_code);
}

unsigned char TInputLinux::PopKey() {
  return QueueEmpty() ? 0 : KeyBuffer[std::exchange(KeySend, (KeySend + 1) % KeyBufferSize)];
}

// ---- Keys ----

void TInputLinux::DecodeEscape() {
  auto state = EscapeState::Esc;
  while (state != EscapeState::Done) {
    // The pause comes before the look, which itself does not wait, so a lone Esc cannot block
    // here.
    WaitMS(SequencePause);
    const auto byte = SysKeyPressed() ? TakeByte() : std::nullopt;
    if (!byte) {
      break;
    }
    const EscapeStep step = DecodeEscapeByte(state, static_cast<char>(*byte));
    for (const char key : step.Keys) {
      PushKey(static_cast<unsigned char>(key));
    }
    state = step.Next;
  }
  // Only a bare Esc is delivered. A sequence that breaks off later queues nothing, and ReadKey
  // then gives 0.
  if (state == EscapeState::Esc) {
    PushKey(EscapeChar);
  }
}

unsigned char TInputLinux::ReadKey() {
  if (QueueEmpty()) {
    const unsigned char byte = AwaitByte().value_or(0);
    if (byte == EscapeChar) {
      DecodeEscape();
    } else {
      PushKey(byte == DeleteChar ? '\b' : byte);
    }
  }
  return PopKey();
}

bool TInputLinux::KeyPressed() const { return KeyWait(0); }

bool TInputLinux::KeyWait(std::int32_t ms) const {
  return HoldsInput() || (ms >= platform::NoTimeout && platform::WaitReadable(TTYIn, ms));
}

void TInputLinux::PurgeInputData() {
  while (KeyPressed()) {
    ReadKey();
    // At the end of input KeyPressed stays true, so without this test the loop would not end.
    if (InputEnded()) {
      return;
    }
  }
}

// Pairs the strings by index: "a" is at 10, where AltCodeStr holds 30.
std::uint8_t TInputLinux::FAltKey(char ch) {
  return AltKeyStr.contains(ch) ? static_cast<std::uint8_t>(AltCodeStr[AltKeyStr.view().find(ch)])
                                : 0;
}

}  // namespace tavrix::terminal
