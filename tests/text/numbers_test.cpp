/*
 * Checks the conversions between numbers and text in both directions. Reading takes the whole text
 * up to a zero byte or nothing at all: for anything that is no number Str2Int answers 0 and
 * StrToIntDef the caller's default.
 */
#include <cstdint>
#include <utility>

#include "tests/support/text.h"
#include "text/strutil.h"

namespace tavrix::strutil {
namespace {

using namespace std::string_view_literals;

TEST(Numbers, AreReadInEveryBase) {
  // Hexadecimal may fill all 32 bits, so "$FFFFFFFF" is -1 and its negation 1, while decimal
  // "2147483648" is refused in the next test. The sv suffix keeps the bytes behind the zero in the
  // literal.
  const std::pair<std::string_view, std::int32_t> cases[] = {
      {"0", 0},
      {" \t-12", -12},
      {"+000000000000016", 16},
      {"$1F", 31},
      {"0x1f", 31},
      {"-X10", -16},
      {"%101", 5},
      {"&17", 15},
      {"12\0junk"sv, 12},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"-$FFFFFFFF", 1},
  };
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(Str2Int(text), number) << text;
    EXPECT_EQ(StrToIntDef(text, 7), number) << text;
  }
}

TEST(Numbers, AnythingElseIsNone) {
  for (const char* text : {"", " ", "-", "$", "0x", "16 ", "- 1", "+-1", "--1", "$-1", "1a", "%2",
                           "&8", "$0x1", "2147483648", "-2147483649", "$100000000", "not found"}) {
    EXPECT_EQ(Str2Int(text), 0) << text;
    EXPECT_EQ(StrToIntDef(text, 7), 7) << text;
  }
}

TEST(Numbers, AreWrittenInDecimalAndHexadecimal) {
  EXPECT_EQ(Int2Str(INT32_MIN), "-2147483648");
  EXPECT_EQ(Int2Hex(10, 2), "0a");
  EXPECT_EQ(Int2Hex(-1, 10), "00ffffffff");
  // The width is exact: high digits are dropped just as zeros are added.
  EXPECT_EQ(Int2Hex(0x1234, 2), "34");
  EXPECT_EQ(Int2Hex(0, 0), "");
  EXPECT_EQ(Byte2Hex(171), "ab");
  EXPECT_EQ(StrZero(7), "07");
  EXPECT_EQ(StrZero(-12), "-1");
}

TEST(Numbers, CommasPassOverTheSign) {
  EXPECT_EQ(StrComma(999), "999");
  EXPECT_EQ(StrComma(1000), "1,000");
  EXPECT_EQ(StrComma(-123), "-123");
  EXPECT_EQ(StrComma(-123456), "-123,456");
  EXPECT_EQ(StrComma(INT32_MIN), "-2,147,483,648");
}

TEST(Numbers, RealsAreRoundedAndRightAligned) {
  EXPECT_EQ(Real2Str(3.14159, 2), "      3.14");
  EXPECT_EQ(Real2Str(-1.5, 3), "    -1.500");
  EXPECT_EQ(Real2Str(2.75, 0), "         3");
  EXPECT_EQ(Real2Str(-0.0, 1), "       0.0");
  EXPECT_EQ(Real2Str(1e12, 1), "1000000000000.0");
  // 1e308 has 309 digits before the point, so the test compares just the beginning.
  EXPECT_TRUE(Real2Str(-1e308, 255).view().starts_with("-10000000000000000109"));
}

}  // namespace
}  // namespace tavrix::strutil
