/*
 * Tests how the input engine turns bytes on standard input into key characters, with a pipe in
 * place of the keyboard. Most tests type bytes through Person and collect the keys with Decode; an
 * extended key arrives as 0 followed by its scan code. The rest cover timing, where a second
 * thread types while the engine waits, the end of input, and the queue of pushed keys.
 */
#include "terminal/input.h"

#include <fcntl.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/posix.h"
#include "tests/support/descriptors.h"

namespace tavrix::terminal {
namespace {

using namespace std::chrono_literals;
using Keys = std::vector<int>;

class Input : public testing::Test {
 protected:
  // Every key character that `bytes` give.
  Keys Decode(std::string_view bytes) {
    Person.Type(bytes);
    Keys keys;
    // KeyPressed stays true once input has ended, while ReadKey then gives 0, so without the
    // second condition the loop would not stop.
    while (Engine.KeyPressed() && !Engine.InputEnded()) {
      keys.push_back(Engine.ReadKey());
    }
    return keys;
  }

  // Person comes first so that the pipe is on standard input before the engine is built, and
  // remains there until the engine is gone.
  test::Typist Person;
  TInput Engine;
};

TEST_F(Input, DecodesEveryKnownSequence) {
  const std::pair<int, std::vector<std::string>> cases[] = {
      {72, {"[A", "OA", "[1;2A"}},
      {80, {"[B", "OB"}},
      {77, {"[C", "OC"}},
      {75, {"[D", "OD", "[1;5D"}},
      {71, {"[H", "OH", "[1~", "[1;3H", "[1;5~"}},
      {79, {"[K", "OF", "[4~", "[F"}},
      {73, {"[V", "[5~", "[1;5V"}},
      {81, {"[U", "[6~", "[6;5~"}},
      {82, {"[2~", "[2;3~"}},
      {83, {"[3~", "[3;5~"}},
      {59, {"OP", "[[A", "[1;2P"}},
      {60, {"OQ", "[[B"}},
      {61, {"OR", "[[C"}},
      {62, {"OS", "[[D"}},
      {63, {"[[E", "[15~", "[15;2~"}},
      {64, {"[17~"}},
      {65, {"[18~"}},
      {66, {"[19~"}},
      {67, {"[20~"}},
      {68, {"[21~"}},
      {133, {"[23~"}},
      {134, {"[24~", "[24;10~"}},
      {86, {"[25~"}},
      {87, {"[26~"}},
      {88, {"[28~"}},
      {89, {"[29~"}},
      {90, {"[31~"}},
      {91, {"[32~"}},
      {92, {"[33~"}},
      {93, {"[34~"}},
  };
  for (const auto& [scan_code, tails] : cases) {
    for (const std::string& tail : tails) {
      // The "!" shows that the sequence was consumed to its last byte: a leftover would come
      // before it, and reading too far would swallow it.
      EXPECT_EQ(Decode("\x1b" + tail + "!"), (Keys{0, scan_code, '!'})) << tail;
    }
  }
}

TEST_F(Input, NumbersAltKeysAlongTheKeyboardsRows) {
  const std::pair<int, std::string> rows[] = {
      {16, "qwertyuiop"}, {30, "asdfghjkl"}, {44, "zxcvbnm"}, {120, "1234567890-="}};
  // The pair is copied, not referenced, because scan_code counts up along the row: q is 16, w is
  // 17 and p is 25; in the last row 1 is 120 and = is 131.
  for (auto [scan_code, row] : rows) {
    for (const char ch : row) {
      EXPECT_EQ(Decode(std::string{'\x1b', ch}), (Keys{0, scan_code++})) << ch;
    }
  }
}

TEST_F(Input, PassesOnOrDropsEverythingElse) {
  // An unknown letter after ESC comes back in reverse, as in Z, [, 27. An unknown numbered
  // sequence is swallowed up to its final character and leaves a single 0. A number cut off at the
  // end of the bytes may still count: "[4" gives End, 79, but "[3;5" gives only 0. Byte 0xFF must
  // arrive as 255 and not as a negative number.
  const std::pair<std::string, Keys> cases[] = {
      {"\x7f\b\r\xff", {8, 8, 13, 255}},
      {"\x1b", {27}},
      {"\x1b[G", {'5'}},
      {"\x1b\n", {10}},
      {"\x1b\x1b", {27, 27}},
      {"\x1bZ", {'Z', 27}},
      {"\x1b[Z", {'Z', '[', 27}},
      {"\x1b[", {0}},
      {"\x1b[4", {0, 79}},
      {"\x1b[11~!", {0, '!'}},
      {"\x1b[15x!", {0, '!'}},
      {"\x1b[1;5E!", {0, '!'}},
      {"\x1b[27;5;13~!", {0, '!'}},
      {"\x1b[3;5", {0}},
      {"\x1b[A\x1b[A", {0, 72, 0, 72}},
  };
  for (const auto& [bytes, keys] : cases) {
    EXPECT_EQ(Decode(bytes), keys) << bytes.substr(1);
  }
}

TEST_F(Input, WaitsForASequenceThatArrivesInPieces) {
  // A busy machine may hold a piece back for longer than the engine waits, so one success will do.
  const auto arrives_whole = [&] {
    Person.Type("\x1b");
    std::jthread rest([&] {
      // The pipe becomes empty when the engine has taken the ESC, so the pause below falls inside
      // its wait for the rest.
      while (platform::WaitReadable(TTYIn, 0)) {
        std::this_thread::yield();
      }
      std::this_thread::sleep_for(3ms);
      Person.Type("[A");
    });
    const bool extended = Engine.ReadKey() == 0;
    // Joining first makes sure that "[A" has been typed, even when the engine gave up early.
    rest.join();
    // Decode stands left of && so that it runs in either case and clears the leftovers of a failed
    // try before the next one.
    return Decode("") == Keys{KeyUp} && extended;
  };
  int tries = 1;
  while (!arrives_whole()) {
    ASSERT_LT(tries++, 50);
  }
}

TEST_F(Input, DeliversALongPasteWholeAndInOrder) {
  // Reading 20 bytes first makes the paste begin away from the buffer's start. Each number in the
  // paste is its own offset, "0 2 4 6 8 10 13 ", so a lost or swapped piece shows.
  Decode("off the ring's start");
  std::string paste;
  while (paste.size() < 700) {
    paste += std::to_string(paste.size()) + ' ';
  }
  EXPECT_EQ(Decode(paste), Keys(paste.begin(), paste.end()));
}

TEST_F(Input, EndOfInputIsNoByte) {
  const std::pair<std::string, int> cases[] = {{"\x1b", 27}, {"\x1b[", 0}};
  for (const auto& [bytes, key] : cases) {
    // A new pipe and engine are needed for each case, because EndInput closes the writing end for
    // good.
    test::Typist person;
    TInput engine;
    person.Type(bytes);
    person.EndInput();
    EXPECT_FALSE(engine.InputEnded());
    EXPECT_EQ(engine.ReadKey(), key);
    EXPECT_TRUE(engine.InputEnded() && engine.KeyPressed() && !engine.ScanCodeWaiting());
    EXPECT_EQ(engine.ReadKey(), 0);
    // A pushed key lifts the end of input, since there is something to read again.
    engine.PushKey('a');
    EXPECT_FALSE(engine.InputEnded());
  }
}

TEST_F(Input, PurgeReturnsWithOrWithoutAnEnd) {
  Person.Type("abc\x1b[A");
  Engine.PurgeInputData();
  EXPECT_FALSE(Engine.KeyPressed() || Engine.InputEnded());
  // With the writer closed, the purge meets the end of the pipe and must stop there instead of
  // looping on a descriptor that stays readable.
  Person.Type("def");
  Person.EndInput();
  Engine.PurgeInputData();
  EXPECT_TRUE(Engine.InputEnded());
}

TEST_F(Input, AReadThatWouldBlockIsNotTheEndButAFailedOneIs) {
  ::fcntl(TTYIn, F_SETFL, O_NONBLOCK);
  // The empty non-blocking pipe makes the read fail with EAGAIN. That must not count as the end,
  // because a key still follows 30 ms later.
  EXPECT_EQ(Engine.TTYRecvChar(), 0);
  EXPECT_FALSE(Engine.InputEnded());
  const std::jthread later([&] {
    std::this_thread::sleep_for(30ms);
    Person.Type("a");
  });
  EXPECT_EQ(Engine.ReadKey(), 'a');

  // Reading a descriptor that is open only for writing fails with EBADF, which no wait can cure,
  // so here the engine must report the end.
  const test::Redirect unreadable(TTYIn, test::Open("/dev/null", O_WRONLY));
  EXPECT_EQ(Engine.ReadKey(), 0);
  EXPECT_TRUE(Engine.InputEnded());
}

TEST_F(Input, WaitsAsLongAsAskedAndConsumesNothing) {
  EXPECT_FALSE(Engine.KeyWait(0) || Engine.KeyWait(5));
  const std::jthread later([&] {
    WaitMS(30);
    Person.Type("ab");
  });
  EXPECT_TRUE(Engine.KeyWait(-1));
  // A wait of -2 gives false while "ab" is still in the pipe and true after ReadKey has fetched
  // both bytes and handed out one. It thus answers for what the engine already holds, whereas -1
  // waited for the pipe.
  EXPECT_FALSE(Engine.KeyWait(-2));
  EXPECT_EQ(Engine.ReadKey(), 'a');
  EXPECT_TRUE(Engine.KeyWait(-2));
}

TEST_F(Input, QueueHoldsNineteenCharacters) {
  Keys expected;
  for (unsigned char ch = 1; ch <= 25; ++ch) {
    Engine.PushKey(ch);
    expected.push_back(ch);
  }
  // Of the 25 pushed keys the first 19 stay, in order; the last six are dropped.
  expected.resize(19);
  EXPECT_EQ(Decode(""), expected);
  EXPECT_EQ(Engine.PopKey(), 0);
  Engine.PushExt(KeyF1);
  EXPECT_EQ(Decode(""), (Keys{0, 59}));
}

}  // namespace
}  // namespace tavrix::terminal
