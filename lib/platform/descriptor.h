#pragma once

#include <system_error>

namespace tavrix::platform {

// Owns one file descriptor, or none, and closes it when destroyed.
class Descriptor {
 public:
  Descriptor() = default;

  // Takes over `number`. A negative one, as a failed open gives it, is no descriptor.
  explicit Descriptor(int number) : FNumber(number) {}

  Descriptor(Descriptor&& other) noexcept;
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor() { (void)Close(); }

  bool IsOpen() const { return FNumber >= 0; }
  int Number() const { return FNumber; }

  // Closes the descriptor, if there is one. It is gone afterwards even when this gives an error.
  std::error_code Close();

 private:
  static constexpr int None = -1;

  int FNumber = None;
};

}  // namespace tavrix::platform
