/*
 * Puts text into the forms that tests need: GoogleTest output for a BoundedString, legible escape
 * sequences, byte views and repetitions. The byte views own nothing, so the text must outlive them
 * and keep its size while they are in use.
 */
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "text/bounded_string.h"

namespace tavrix {

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stand in the namespace of
// BoundedString and not in test.
template <std::size_t N>
void PrintTo(const BoundedString<N>& text, std::ostream* stream) {
  *stream << testing::PrintToString(std::string(text));
}

namespace test {

// `text` with "~" for ESC "[", which keeps expected output readable.
inline std::string Readable(std::string_view text) {
  std::string result(text);
  for (std::size_t at = 0; (at = result.find("\x1b[", at)) != std::string::npos;) {
    result.replace(at, 2, "~");
  }
  return result;
}

inline std::span<const std::byte> BytesOf(std::string_view text) {
  return std::as_bytes(std::span(text));
}

inline std::span<std::byte> BufferOf(std::string& text) {
  return std::as_writable_bytes(std::span(text));
}

inline std::string Repeated(std::string_view text, int count) {
  std::string result;
  while (count-- > 0) {
    result += text;
  }
  return result;
}

}  // namespace test
}  // namespace tavrix
