/*
 * Checks how a record description becomes a list of fields, where each usable line gives a name, a
 * type text, a size worked out from the type, and a color. The reader gets the text in pieces of
 * one byte, so no result may depend on where a piece ends.
 */
#include "tool/description.h"

#include <utility>

#include "tests/support/text.h"

namespace tavrix::tool {
namespace {

// Feeds byte by byte, the worst that a pipe can do.
FieldList Read(std::string_view text) {
  DescriptionReader reader;
  for (const char& ch : text) {
    reader.Feed({&ch, 1});
  }
  return std::move(reader).Finish();
}

TEST(Description, SizesComeFromTheTypes) {
  // A string has one byte on top of its length: 15 + 1 = 16. An array includes both bounds, so
  // -2..2 of Word is 5 * 2 = 10. An unknown type has size 0 by itself but 255 as an element, which
  // makes 510 for two.
  const std::pair<std::string, std::int32_t> cases[] = {
      {"smallINT", 2},
      {"Real", 8},
      {"Extended", 10},
      {"16", 16},
      {"$10", 16},
      {"-8", -8},
      {"String[15]", 16},
      {"String[ 15 ]", 16},
      {"AnsiString", 255},
      {"String[", 1},
      {"Array[-2..2] of Word", 10},
      {"Array[1 .. 10] of Byte", 10},
      {"Array[ 1..2 ] of String[ 9 ]", 20},
      {"Array [1..2] of String  [9]", 20},
      {"Array[- 2..+  2]of Word", 10},
      {"Packed Array[1..10] of String[60]", 610},
      {"Array[1..2] of TNamed", 510},
      {"Array of Word", 2},
      {"Array[1..2, 1..3] of Byte", 0},
      {"Array[1..2] of String[65536]", 2},
      {"Array[0..2147483647] of Word", 0},
      {"TNamed", 0},
      {"Byte {flags}", 0},
  };
  for (const auto& [type, size] : cases) {
    const RecItem field = Read("Field : " + type + " ;").at(0);
    EXPECT_EQ(field.Size, size) << type;
    EXPECT_EQ(field.Typ, type.substr(0, 30));
  }
}

TEST(Description, TabsAreBlanks) {
  const FieldList rec = Read(
      "\tAlt\t:\tSmallInt\t;\nB:Array\t[\t1..12]\tof\tByte;\nC:Array[1..2] of "
      "String\t[9];\nD:\t$10;");
  ASSERT_EQ(rec.size(), 4);
  EXPECT_EQ(rec[0].Name, "Alt");
  EXPECT_EQ(rec[1].Typ, "Array [ 1..12] of Byte");
  EXPECT_EQ(TotalSize(rec), 2 + 12 + 20 + 16);
}

TEST(Description, SkipsWhatIsNoField) {
  // A "//" is recognized behind blanks, but a "#" only at the very start, so " #G" is a field. F
  // is lost behind the 255 blanks that fill its line. In "H; I" the semicolon comes before the
  // colon, which leaves the type empty.
  const FieldList rec = Read("#A : Byte;\n//B : Byte;\r \t//C : Byte;\r\nD Byte;\nE : Byte\n\n" +
                             std::string(255, ' ') + "F : Byte;\n #G : Byte;\rH; I : Byte\r\nJ:2;");
  ASSERT_EQ(rec.size(), 3);
  EXPECT_EQ(rec[0].Name, "#G");
  EXPECT_EQ(rec[1].Name, "H; I");
  EXPECT_EQ(rec[1].Typ, "");
  EXPECT_EQ(rec[2].Size, 2);
}

TEST(Description, NoColorTextTurnsBlackByAccident) {
  // Six characters behind the semicolon are looked at, so six blanks hide the |15 after them.
  const std::pair<std::string, std::string> cases[] = {
      {"|17|14 more", "|17|14"},
      {" // key", "|02"},
      {"      |15", "|02"},
      {"|15   ", "|15"},
      {"|15 // key", "|15"},
      {"|15|", "|15"},
      {"|", "|02"},
      {"|00", "|00"},
      {"|0", "|0"},
      {"|23|00", "|00|23"},
      {"|23|4", "|04|23"},
      {"|04|23", "|04|23"},
  };
  for (const auto& [written, stored] : cases) {
    EXPECT_EQ(Read("Id : Byte;" + written).at(0).Color, stored) << written;
  }
}

TEST(Description, DefaultColorsGoRoundAndPassOverOwnOnes) {
  std::string colors;
  // B's own color uses up no default, so the first C gets |03. After |15 the defaults go on with
  // |02.
  for (const RecItem& field : Read("A:1;\nB:1;|01\n" + test::Repeated("C:1;\n", 15))) {
    colors += field.Color;
  }
  EXPECT_EQ(colors, "|02|01|03|04|05|06|07|08|09|10|11|12|13|14|15|02|03");
}

}  // namespace
}  // namespace tavrix::tool
