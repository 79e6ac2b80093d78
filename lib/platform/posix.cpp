#include "platform/posix.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace tavrix::platform {
namespace {

template <typename Call>
Transfer Uninterrupted(Call call) {
  while (true) {
    if (const ssize_t count = call(); count >= 0) {
      return {static_cast<std::size_t>(count), {}};
    }
    if (errno != EINTR) {
      return {0, LastError()};
    }
  }
}

bool WaitFor(short event, int descriptor, std::int32_t milliseconds) {
  pollfd request{.fd = descriptor, .events = event, .revents = 0};
  return ::poll(&request, 1, milliseconds) > 0 && (request.revents & POLLNVAL) == 0;
}

}  // namespace

std::error_code LastError() { return {errno, std::generic_category()}; }

Transfer ReadSome(int descriptor, std::span<std::byte> buffer) {
  return Uninterrupted([&] { return ::read(descriptor, buffer.data(), buffer.size()); });
}

Transfer WriteSome(int descriptor, std::span<const std::byte> bytes) {
  return Uninterrupted([&] { return ::write(descriptor, bytes.data(), bytes.size()); });
}

std::error_code WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const auto [count, error] = WriteSome(descriptor, std::as_bytes(std::span(text)));
    if (error == std::errc::operation_would_block) {
      WaitFor(POLLOUT, descriptor, NoTimeout);
    } else if (count == 0) {
      return error ? error : std::make_error_code(std::errc::io_error);
    }
    text.remove_prefix(count);
  }
  return {};
}

bool WaitReadable(int descriptor, std::int32_t milliseconds) {
  return WaitFor(POLLIN, descriptor, milliseconds);
}

void Sleep(std::uint16_t milliseconds) { ::poll(nullptr, 0, milliseconds); }

}  // namespace tavrix::platform
