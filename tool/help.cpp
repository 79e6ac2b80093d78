/*
 * Prints the help screen from a constant table, one entry a line. The text goes straight to the
 * console and not through a Destination, so an output file does not receive it. It also documents
 * rules that other code carries out, and has to change along with them: which description lines
 * are skipped, how colour codes follow the semicolon, and the + mark for a new record. Its example
 * sizes follow Pascal strings, where String[15] takes 16 bytes: one for the length and 15 for the
 * characters.
 */
#include "tool/help.h"

#include <string_view>

#include "console/console.h"

namespace tavrix::tool {
namespace {

// The wording is fixed, typos included.
constexpr std::string_view HelpLines[] = {
    "Tavrix - A Colorful HEX dump :P",
    "",
    "USAGE:",
    " tavrix <binary_file> [record_description_file] [-h] [-b <size>] [-o <filename>",
    "",
    " binary_file       : The file to display",
    " record_description_file",
    "                   : A text file that contains the record structure",
    "                     in Pascal format, without the record header or",
    "                     end word. See examples beelow.",
    " -h                : Display record header",
    " -b n              : Display only n bytes from the source file",
    " -o filename       : Save the output to an ANSI file",
    "",
    "TIPS",
    "  [] If you are using another language, other than Pascal and want to use",
    "  the program, but you don't know the variable types, instead of writing the",
    "  variable type you can simply put the number of bytes, that the specific",
    R"(  record field uses. For example, instead of "PeerIP     : String[15];")",
    R"(  you can also write "PeerIP     : 16;")",
    "",
    "  [] You can choose your own color to highlight all or specific fields.",
    "  Just add the color number after the ending ; in each line. You can use",
    "  two values, one for the foreground and one for the background. Example:",
    R"(  "Address    : String[30];|17|14" will display the field in yellow text and)",
    "  blue background,",
    "",
    "  [] Lines that begin with //, # or are empty are ignored.",
    "",
    "  [] A + sign is displayed in the right side when a new record begins.",
    "",
    "EXAMPLES:",
    "  A sample record description file, saved to a text file.",
    "",
    "  //RecLastOn = Record",
    "  DateTime   : LongInt;",
    "  NewUser    : Boolean;",
    "  PeerIP     : String[15];",
    "  PeerHost   : String[50];|15",
    "  Node       : Byte;",
    "  CallNum    : LongInt;",
    "  Handle     : String[30];",
    "  City       : String[25];",
    "  Address    : String[30];",
    "  Gender     : Char;",
    "  EmailAddr  : String[35];",
    "  UserInfo   : String[30];",
    "  OptionData : Array[1..10] of String[60];",
    "  Reserved   : 53;",
    "  //End",
    "",
    " tavrix input.bin record.txt -h -b 500",
    "   This will display the first 500 bytes of the file and also show the",
    "   record data, colors, size.",
    "",
    " tavrix input.bin record.txt -h -o output.ans",
    "   This will save the output to output.ans as long with the header.",
    "",
    "Tavrix - the hex dump that knows records",
    "Written by the Tavrix authors",
    "",
};

}  // namespace

// The lines go through WriteLn and not WritePipe because some of them hold colour codes, such as
// "|17|14", that the reader must see as typed. An empty entry prints as a blank line, so the last
// one sets the screen off from whatever follows.
void ShowHelp() {
  for (const std::string_view line : HelpLines) {
    console::WriteLn(line);
  }
}

}  // namespace tavrix::tool
