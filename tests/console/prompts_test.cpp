// What the prompts answer. What they show is tested in display_test.cpp.
#include <array>
#include <tuple>

#include "tests/console/prompt_fixture.h"

namespace tavrix::prompts {
namespace {

using namespace std::string_literals;
using Prompts = PromptTest;

std::pair<int, bool> Outcome() { return {ExitCode, Changed}; }

// Up does not end this prompt though HiChars lists it, and a listed blank flips the value. In "
// \t \r" two flips bring false back, so Changed is false, and Tab ends with its code, 9. The form
// with attributes passes over Tab.
TEST_F(Prompts, YesNoTogglesAndEndsByItsFormsRule) {
  LoChars = "\r\t ";
  HiChars = "H";
  const auto plain = [] { return GetYN(1, 1, false); };
  EXPECT_TRUE(Answer("y%< >\r", plain));
  EXPECT_EQ(Outcome(), std::pair(0, true));
  EXPECT_FALSE(Answer("  \t \r", plain));
  EXPECT_EQ(Outcome(), std::pair(9, false));

  EXPECT_TRUE(Answer("\t% \r", [] { return GetYN(1, 1, 2, 4, 7, false); }));
  EXPECT_EQ(Outcome(), std::pair(0, true));
}

// A typed "H" is an answer, while Up, whose scan code is "H", is looked up in HiChars and ends
// with 72. Escape brings the default back.
TEST_F(Prompts, CharIsTheLastPrintableKeyThatDoesNotEndIt) {
  LoChars = "\r!";
  HiChars = "H";
  const std::tuple<std::string, char, int> cases[] = {
      {"a\xe9\t<\r", '\xe9', 13}, {"a!", 'a', '!'}, {"aH%", 'H', 72}, {"a\x1b\x1b\r", 'd', 13}};
  for (const auto& [keys, result, exit_code] : cases) {
    EXPECT_EQ(Answer(keys, [] { return GetChar(1, 1, 'd'); }), result);
    EXPECT_EQ(Outcome(), std::pair(exit_code, false));
  }
}

TEST_F(Prompts, EnterConfirmsWhetherListedOrNot) {
  const auto confirm = [] { return GetEnter(1, 1, 5, "text"); };
  EXPECT_TRUE(Answer("x%\r", confirm));
  EXPECT_EQ(Outcome(), std::pair(13, true));
  LoChars = "x";
  EXPECT_TRUE(Answer("\r", confirm));
  EXPECT_EQ(Outcome(), std::pair(0, true));
  EXPECT_FALSE(Answer("x\r", confirm));
  EXPECT_EQ(Outcome(), std::pair(int{'x'}, false));
}

// The key is put in upper case before the lookup, so a typed "a" becomes "A" and misses the "a" in
// the list.
TEST_F(Prompts, OneKeyUpperCasesAndSeesScanCodes) {
  EXPECT_EQ(Answer("ay", [] { return OneKey("aYN", true); }), 'Y');
  EXPECT_EQ(Sent, "Y\r\n");
  EXPECT_EQ(Answer("%", [] { return OneKey("H", false); }), console::CursorUp);
  EXPECT_EQ(Sent, "");
}

// The default is cut to the 4 characters allowed before the first key: two backspaces leave "ab",
// "1" is refused and "x" makes "abx". Enter does not end an empty text, and Escape gives the cut
// default.
TEST_F(Prompts, InputAppendsAllowedCharactersOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"\b\b1x\r", "abx"},      {"\x19\rwxyz!v\r", "wxyz"}, {"\x19x<>\r", "x"},
      {"\x19\x1b[11~x\r", "x"}, {"\bx\x1b", "abcd"},
  };
  for (const auto& [keys, result] : cases) {
    for (const std::uint8_t show_len : std::array<std::uint8_t, 3>{0, 2, 255}) {
      const auto input = [&] { return Input("abcdef", console::Chars_Alpha, 0, show_len, 4, 7); };
      EXPECT_EQ(Answer(keys, input), result);
    }
  }
}

TEST_F(Prompts, InputFillsAndErasesWithFillChar) {
  const auto input = [] { return Input("ab", "", 0, 4, 4, 0x1F); };
  Answer("\b\r", input);
  EXPECT_EQ(test::Readable(Sent), "~1;44m~1;1Hab\xb0\xb0~1;3H\b\xb0\b~1;1Ha   ~1;2H~0m");
  FillChar = '.';
  Answer("\b\r", input);
  EXPECT_EQ(test::Readable(Sent), "~1;44m~1;1Hab..~1;3H\b.\b~1;1Ha   ~1;2H~0m");
}

// A date gets its slash at once: "12" becomes "12/", the backspace removes the slash, and "3"
// brings it back for "12/3". Mode 4 accepts neither key.
TEST_F(Prompts, EditorFiltersByMode) {
  const std::tuple<std::uint8_t, std::string, std::string> cases[] = {
      {ModeNumber, "1a-2.", "1-2"},
      {ModeAny, "a \xfe\xff\t1",
       "a \xfe"
       "1"},
      {ModeUpper, "a1\xe4z", "A1\xe4Z"},
      {ModeDate, "12x319977", "12/31/99"},
      {ModeDate, "12\b3", "12/3"},
      {4, "a1", ""},
  };
  for (const auto& row : cases) {
    const auto edit = [&] { return GetStr(1, 1, 8, 8, std::get<0>(row), ""); };
    EXPECT_EQ(Answer(std::get<1>(row) + '\r', edit), std::get<2>(row));
  }
}

// "A" goes in front of "two" and "B" in front of "one". The next "}" stops behind the first of the
// two blanks, so "C" lands between them; another goes to the end for "D". Home, Del and End with a
// backspace then remove "B" and "D", and "!" is added.
TEST_F(Prompts, EditorEditsTheSameWhereverAndHoweverWideItsFieldIs) {
  const std::pair<std::uint8_t, std::uint8_t> fields[] = {{1, 0},  {1, 1},   {1, 2},
                                                          {1, 30}, {78, 10}, {255, 255}};
  for (const auto& field : fields) {
    const auto edit = [&] { return GetStr(field.first, 1, field.second, 20, ModeAny, "one  two"); };
    EXPECT_EQ(Answer("#>{A{{B{}C}D^\b<#$\b!\r", edit), "one C Atwo!");
  }
}

TEST_F(Prompts, EditorKeepsALongDefaultAndHoldsEightyCharacters) {
  const auto too_long = [] { return GetStr(1, 1, 3, 4, ModeAny, "abcdef"); };
  EXPECT_EQ(Answer("x\r", too_long), "abcdef");
  EXPECT_EQ(Answer("\b\bx\byz\r", too_long), "abcy");

  const std::string full(80, 'a');
  const auto edit = [&] { return GetStr(1, 1, 10, 200, ModeAny, full); };
  // The text is full at 80, so "x" is lost. Typed in front of the last "a", "y" pushes that one
  // out, and "z" finds no room again.
  EXPECT_EQ(Answer("x<yz\r", edit), full.substr(1) + 'y');
}

// "x", backspace and Left are listed but edit or move, so they do not end the prompt. Changed
// compares texts: "x" and a backspace leave "a" as it was.
TEST_F(Prompts, EditorEndsOnlyOnKeysThatDoNotEdit) {
  LoChars = "x\b\xff";
  HiChars = "KH";
  const auto edit = [] { return GetStr(1, 1, 8, 8, ModeAny, "a"); };
  EXPECT_EQ(Answer("\rx<%", edit), "ax");
  EXPECT_EQ(Outcome(), std::pair(72, true));
  EXPECT_EQ(Answer("x\b\xff", edit), "a");
  EXPECT_EQ(Outcome(), std::pair(255, false));
  EXPECT_EQ(Answer("\bz\xff", edit), "z");
  EXPECT_EQ(Outcome(), std::pair(255, true));
}

TEST_F(Prompts, EditorSendsLittleForATypedCharacter) {
  const auto edit = [] { return GetStr(5, 2, 9, 9, ModeAny, "a"); };
  Answer("\r", edit);
  const std::string start = Sent;
  Answer("b<\r", edit);
  EXPECT_EQ(test::Readable(Sent), test::Readable(start) + "~2;6Hb~2;6H~2;7H~2;6H");
}

// Keys are added to the default 4, so "2" gives 42. What spells no number counts as 0 and is
// raised to 3, but 4000000000, too wide for 32 bits, gives the upper limit. With the limits 9 and
// 1 the upper one wins.
TEST_F(Prompts, NumberIsClampedToItsLimits) {
  const std::pair<std::string, int> cases[] = {{"2", 42},          {"x2", 42},       {"99", 100},
                                               {"\x19-7", 3},      {"-1", 3},        {"\x19", 3},
                                               {"000000000", 100}, {"000000000-", 3}};
  for (const auto& [keys, number] : cases) {
    EXPECT_EQ(Answer(keys + '\r', [] { return GetNum(1, 1, 5, 12, 3, 100, 4); }), number);
  }
  EXPECT_EQ(Answer("\r", [] { return GetNum(1, 1, 5, 5, 9, 1, 4); }), 1);
  EXPECT_EQ(Answer("000000000\r", [] { return GetNum(1, 1, 5, 12, -9, 9, -3); }), -9);
}

// The outcome is set to wrong values first, so each prompt must reset it. A listed character 0
// does not confirm either, and the default still obeys the limits: 4 becomes 5.
TEST_F(Prompts, EndOfInputTakesNothingUnconfirmed) {
  LoChars = HiChars = "\0"s;
  const auto expect = [&](auto prompt, auto result) {
    for (const std::string& keys : {" 1"s, " 1\0"s}) {
      ExitCode = 1;
      Changed = true;
      EXPECT_EQ(Answer(keys, prompt), result);
      EXPECT_EQ(Outcome(), std::pair(0, false));
    }
  };
  expect([] { return GetYN(1, 1, true); }, true);
  expect([] { return GetYN(1, 1, 2, 4, 7, true); }, true);
  expect([] { return GetChar(1, 1, 'd'); }, 'd');
  expect([] { return GetEnter(1, 1, 5, "text"); }, false);
  expect([] { return GetStr(1, 1, 9, 9, ModeAny, "text"); }, "text");
  expect([] { return GetNum(1, 1, 9, 9, 5, 99, 4); }, 5);

  EXPECT_EQ(Answer("\b1", [] { return Input("text", "1", 0, 9, 3, 7); }), "tex");
  EXPECT_EQ(Answer("1", [] { return OneKey("\0Y"s, true); }), 0);
  EXPECT_EQ(Sent, "");
}

}  // namespace
}  // namespace tavrix::prompts
