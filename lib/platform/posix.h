// The POSIX calls that several modules share. Nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <system_error>

namespace tavrix::platform {

// The outcome of one read or write: the bytes moved, or an error and none.
struct Transfer {
  std::size_t Count = 0;
  std::error_code Error;
};

// The error of the system call that has just failed.
std::error_code LastError();

// One read or one write, repeated only if a signal interrupts it. The count may be short.
Transfer ReadSome(int descriptor, std::span<std::byte> buffer);
Transfer WriteSome(int descriptor, std::span<const std::byte> bytes);

// Writes all of `text`: finishes short writes and waits on a descriptor that would block.
std::error_code WriteAll(int descriptor, std::string_view text);

inline constexpr std::int32_t NoTimeout = -1;

// Whether a read would return at once, with bytes or at the end of input, within the time-out.
// A signal ends the wait early.
bool WaitReadable(int descriptor, std::int32_t milliseconds);

// A signal ends the sleep early.
void Sleep(std::uint16_t milliseconds);

}  // namespace tavrix::platform
