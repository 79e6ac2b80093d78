#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "console/prompts.h"
#include "tests/support/console.h"
#include "tests/support/text.h"

namespace tavrix::prompts {

// The bytes that a terminal sends for `keys`, in which "<" and ">" stand for Left and Right, "^"
// and "$" for Home and End, "%" for Up, "#" for Del, and "{" and "}" for the word moves.
inline std::string KeyBytes(std::string_view keys) {
  using namespace std::string_view_literals;
  constexpr std::string_view Marks = "<>^$%#{}";
  constexpr std::string_view Sequences[] = {"\x1b[D", "\x1b[C",  "\x1b[H", "\x1b[F",
                                            "\x1b[A", "\x1b[3~", "\0s"sv,  "\0t"sv};
  std::string bytes;
  for (const char& key : keys) {
    const std::size_t index = Marks.find(key);
    bytes += index == std::string_view::npos ? std::string_view(&key, 1) : Sequences[index];
  }
  return bytes;
}

// Puts the prompts' settings and outcome back after each test.
class PromptTest : public testing::Test {
 protected:
  ~PromptTest() override {
    LoChars = "\r";
    HiChars = "";
    FillChar = SavedFillChar;
    ExitCode = 0;
    Changed = false;
  }

  // Runs `prompt` on these keys, behind which input ends. Gives its result and keeps its output.
  template <typename Prompt>
  auto Answer(std::string_view keys, Prompt prompt) {
    test::Typist person;
    person.Type(KeyBytes(keys));
    person.EndInput();
    decltype(prompt()) result{};
    Sent = test::OnConsole([&] { result = prompt(); });
    return result;
  }

  std::string Sent;

 private:
  const char SavedFillChar = FillChar;
};

}  // namespace tavrix::prompts
