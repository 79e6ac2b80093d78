#include "platform/descriptor.h"

#include <unistd.h>

#include <utility>

#include "platform/posix.h"

namespace tavrix::platform {

Descriptor::Descriptor(Descriptor&& other) noexcept : FNumber(std::exchange(other.FNumber, None)) {}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  const Descriptor replaced(std::exchange(FNumber, std::exchange(other.FNumber, None)));
  return *this;
}

std::error_code Descriptor::Close() {
  if (IsOpen() && ::close(std::exchange(FNumber, None)) != 0) {
    return LastError();
  }
  return {};
}

}  // namespace tavrix::platform
