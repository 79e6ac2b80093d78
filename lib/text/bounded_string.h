#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace tavrix {

// A literal, a std::string, a std::string_view or a bounded string of any bound.
template <typename T>
concept TextLike = std::convertible_to<const T&, std::string_view>;

// A text of at most N 8-bit characters, stored inline. Whatever would pass the bound is dropped
// from the end without notice; no operation fails or allocates. Any byte may occur in it, 0
// included, and it has no terminator. Its members are named and indexed like std::string's.
template <std::size_t N>
class BoundedString {
  static_assert(N <= std::numeric_limits<std::uint8_t>::max(), "the length is one byte");

 public:
  static constexpr std::size_t Capacity = N;

  constexpr BoundedString() = default;

  // The first N characters of `text`.
  template <TextLike T>
  constexpr BoundedString(const T& text) {
    *this += std::string_view(text);
  }

  // `count` copies of `ch`, at most N.
  constexpr BoundedString(std::size_t count, char ch)
      : Length(static_cast<std::uint8_t>(std::min(count, N))) {
    std::fill_n(Chars.begin(), Length, ch);
  }

  // The characters, for as long as this string lives unchanged.
  constexpr std::string_view view() const { return {Chars.data(), Length}; }
  constexpr operator std::string_view() const { return view(); }

  constexpr std::size_t size() const { return Length; }
  constexpr bool empty() const { return Length == 0; }
  constexpr const char* data() const { return Chars.data(); }
  constexpr const char* begin() const { return data(); }
  constexpr const char* end() const { return data() + Length; }

  // `index` must be below size().
  constexpr char operator[](std::size_t index) const { return view()[index]; }

  constexpr bool contains(char ch) const { return view().find(ch) != std::string_view::npos; }

  // Appends as much as fits.
  constexpr BoundedString& operator+=(std::string_view text) {
    const std::size_t count = std::min(text.size(), N - Length);
    std::copy_n(text.begin(), count, Chars.begin() + Length);
    Length = static_cast<std::uint8_t>(Length + count);
    return *this;
  }
  constexpr BoundedString& operator+=(char ch) { return *this += std::string_view(&ch, 1); }

  friend constexpr BoundedString operator+(BoundedString left, std::string_view right) {
    return left += right;
  }
  friend constexpr BoundedString operator+(BoundedString left, char right) { return left += right; }

  // Puts `text` in place of up to `count` characters from `index` on, which must not pass size().
  constexpr void replace(std::size_t index, std::size_t count, std::string_view text) {
    const std::size_t rest = index + std::min(count, size() - index);
    *this = BoundedString(view().substr(0, index)) + text + view().substr(rest);
  }
  constexpr void insert(std::size_t index, char ch) { replace(index, 0, {&ch, 1}); }
  constexpr void erase(std::size_t index, std::size_t count) { replace(index, count, {}); }

  // Compares with the whole of `other`, however long that is.
  template <TextLike T>
  constexpr bool operator==(const T& other) const {
    return view() == std::string_view(other);
  }

 private:
  std::uint8_t Length = 0;
  std::array<char, N> Chars{};
};

// The text type of the library's string routines.
using ShortString = BoundedString<255>;

}  // namespace tavrix
