/*
 * Checks the dump lines character by character. Dump makes a new formatter and passes a text
 * through it in lines of 15 bytes; the formatter carries its place in the record from line to
 * line, so the order of the calls matters. A line holds the offset, the hex column, the text
 * column and a mark for new records.
 */
#include "tool/line_formatter.h"

#include <algorithm>

#include "tests/support/text.h"

namespace tavrix::tool {
namespace {

using Lines = std::vector<std::string>;

RecItem Field(std::int32_t size, std::string_view color) { return {"", "", size, color}; }

std::string Format(LineFormatter& formatter, std::uint64_t offset, std::string_view text) {
  const std::vector<unsigned char> bytes(text.begin(), text.end());
  std::array<char, LineFormatter::LineRoom> room{};
  // The line is made in room, so it must become a string before room goes away.
  return test::Readable(formatter.Format(offset, bytes, room));
}

Lines Dump(const FieldList& rec, std::string_view text) {
  LineFormatter formatter(rec, {}, Medium::Stream);
  Lines lines;
  // Because of <=, an empty text still gives a line, and exactly 15 bytes give a second line
  // without bytes.
  for (std::size_t offset = 0; offset <= text.size(); offset += BytesPerLine) {
    lines.push_back(Format(formatter, offset, text.substr(offset, BytesPerLine)));
  }
  return lines;
}

TEST(LineFormatter, ShowsEveryKindOfByte) {
  // The explicit length of 10 keeps the leading zero byte in the text. The |14 in the data is
  // shown and not obeyed.
  EXPECT_EQ(Dump({Field(7, "|02"), Field(99, "|12")}, {"\0\x1f ~\x7f\x80\xff|14", 10}),
            Lines{"~0;37m.......0d ~0;32m 00 1f 20 7e 7f 80 ff ~1;31m 7c 31 34"
                  " ~0;32m.. ~\x7f\x80\xff~1;31m|14 ~0;37m\r\n"});
}

TEST(LineFormatter, NeverCutsALineAndMarksTwoRecordsAtMost) {
  using test::Repeated;
  // Each byte is a record of its own, so both colors come 30 times in one line. front() leaves out
  // the empty second line.
  const std::string first = Dump({Field(1, "|04|02")}, std::string(15, 'a')).front();
  EXPECT_EQ(first, "~0;37m.......0d " + Repeated("~0;31m~0;32m 61", 7) + " " +
                       Repeated("~0;31m~0;32m 61", 8) + " " + Repeated("~0;31m~0;32ma", 15) +
                       " ~0;37m++\r\n");
}

TEST(LineFormatter, KeepsABackgroundToItsOwnField) {
  // The 16-byte field reaches one byte into the second line. There |10 has no background and needs
  // ~40m before it, while |20 brings its own.
  EXPECT_EQ(Dump({Field(16, "|17|14"), Field(1, "|10"), Field(1, "|20|15")}, "aaaaaaaaaaaaaaaabc"),
            (Lines{"~0;37m.......0d ~44m~1;33m 61 61 61 61 61 61 61  61 61 61 61 61 61 61 61"
                   " ~44m~1;33maaaaaaaaaaaaaaa ~40m~0;37m\r\n",
                   "~40m~0;37m......15d ~44m~1;33m 61~40m~1;32m 62~41m~1;37m 63"
                   " ~44m~1;33ma~40m~1;32mb~41m~1;37mc ~0;37m\r\n"}));
  // From the end of the hex column into the text column.
  EXPECT_EQ(Dump({Field(1, "|10"), Field(1, "|17")}, "ab"),
            Lines{"~40m~0;37m.......0d ~1;32m 61~44m 62 ~40m~1;32ma~44mb ~0;37m\r\n"});
}

TEST(LineFormatter, AddsNoResetWhereNoByteNeedsOne) {
  // The light green field has ended with the first line; the dark one resets by itself.
  EXPECT_EQ(Dump({Field(15, "|10"), Field(1, "|02"), Field(1, "|17")}, "aaaaaaaaaaaaaaabc").back(),
            "~40m~0;37m......15d ~1;32m~0;32m 62~44m 63 ~1;32m~0;32mb~44mc ~0;37m\r\n");
}

TEST(LineFormatter, MarksRecordsBehindAFirstFieldWithABackground) {
  EXPECT_EQ(Dump({Field(1, "|17")}, "ab"),
            Lines{"~40m~0;37m.......0d ~44m 61~44m 62 ~44ma~44mb ~40m~0;37m+\r\n"});
}

TEST(LineFormatter, StepsOnlyOverFieldsOfPositiveSize) {
  EXPECT_EQ(Dump({Field(0, "|01"), Field(2, "|10"), Field(-8, "|04")}, "abcde"),
            Dump({Field(2, "|10")}, "abcde"));
  // No field of positive size is left, so the default fields take over.
  EXPECT_EQ(Dump({Field(0, "|01")}, "abc"), Dump(DefaultFields(), "abc"));
}

TEST(LineFormatter, ShowsEveryDigitOfTheOffset) {
  LineFormatter formatter(DefaultFields(), {}, Medium::Stream);
  // The starts lead past 8 digits, past 2^32 and close to the largest 64-bit number.
  for (const std::uint64_t start : {0ULL, 99'999'000ULL, 4'294'967'000ULL, ~0ULL - 2100}) {
    for (std::uint64_t offset = start; offset - start < 2100; offset += BytesPerLine) {
      std::string digits = std::to_string(offset);
      // Short numbers get dots up to 8 places; std::min keeps the unsigned subtraction from
      // wrapping for longer ones.
      digits.insert(0, 8 - std::min<std::size_t>(8, digits.size()), '.');
      ASSERT_EQ(Format(formatter, offset, ""), "~0;37m" + digits + "d ~1;32m ~1;32m ~0;37m\r\n");
    }
  }
}

}  // namespace
}  // namespace tavrix::tool
