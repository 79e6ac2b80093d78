// The real executable, from its arguments to its last byte.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "tests/support/child.h"
#include "tests/support/folder.h"
#include "tests/support/hex_column.h"
#include "tests/support/text.h"

namespace tavrix::test {
namespace {

namespace fs = std::filesystem;
using tool::Medium;

// Even a run with bad arguments begins with this, which resets the colors, clears the screen and
// sends the cursor home.
constexpr const char* StartUp = "\x1b(U~0m~2J~1;1H";
constexpr const char* DumpSetUp = "\x1b(U~0m~30m~0m";

Command Tavrix(Command arguments) {
  arguments.insert(arguments.begin(), TAVRIX_PROGRAM);
  return arguments;
}

// What a run that must succeed writes to standard output.
std::string OutputOf(const Command& arguments) {
  const Outcome outcome = RunPiped(Tavrix(arguments));
  EXPECT_EQ(outcome.Status, 0);
  EXPECT_EQ(outcome.Errors, "");
  return Readable(outcome.Output);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string LastLine(const std::string& text) {
  // The search starts before the final line end. If there is just one line, rfind gives npos, and
  // npos + 1 is 0, the start of the text.
  return text.substr(text.rfind('\n', text.size() - 2) + 1);
}

// The bytes that the dump lines in `output` show.
std::optional<std::string> BytesShown(const std::string& output, Medium medium) {
  // Needs the raw output, not that of Readable. What follows the last line end, such as closing
  // sequences, is cut off; without a dump line substr throws.
  const std::size_t start = output.find("\x1b[0;37m.......0d");
  return BytesOfHexColumn(output.substr(start, output.rfind("\r\n") + 2 - start), medium);
}

void ExpectReport(const Outcome& outcome, const std::string& message) {
  EXPECT_EQ(outcome.Status, 217);
  // The addresses may differ between runs, so just their form is checked. The message becomes part
  // of the pattern and must hold no special characters.
  const std::regex report("An unhandled exception occurred at \\$[0-9A-F]{8}:\nEInOutError: " +
                          message + "\n  \\$[0-9A-F]{8}\n\n");
  EXPECT_TRUE(std::regex_match(outcome.Errors, report)) << outcome.Errors;
}

// Gives each test 31 bytes of input, which make lines of 15, 15 and 1, and a description of 20 + 6
// = 26 bytes.
class Tool : public InTempFolder {
 protected:
  Tool() {
    WriteFile("in", "The quick brown fox jumps over!");
    WriteFile("rec", "Head : String[19];|15\nTail : 6;|17|14\n");
  }
};

TEST_F(Tool, AlternatesLinesWithoutADescription) {
  // The missing description and the unknown "--b" are passed over. The two default fields have 15
  // bytes each, so the lines change color, and offset 30 begins a new record, marked "+".
  EXPECT_EQ(OutputOf({"in", "missing", "--b"}),
            std::string(StartUp) + "FILE: IN\r\n" + DumpSetUp +
                "~0;37m.......0d ~1;32m 54 68 65 20 71 75 69  63 6b 20 62 72 6f 77 6e"
                " ~1;32mThe quick brown ~0;37m\r\n"
                "~0;37m......15d ~1;32m~1;36m 20 66 6f 78 20 6a 75  6d 70 73 20 6f 76 65 72"
                " ~1;32m~1;36m fox jumps over ~0;37m\r\n"
                "~0;37m......30d ~1;36m~1;32m 21 ~1;36m~1;32m! ~0;37m+\r\n");
}

TEST_F(Tool, PrintsTheTotalAndTheFieldTable) {
  WriteFile("empty", "");
  EXPECT_EQ(OutputOf({"empty", "rec", "-H"}),
            std::string(StartUp) +
                "\r\n~0;37mTotal Record Size: 26\r\n\r\nFILE: EMPTY\r\n"
                "..0 Head                String[19]                    ......20  ~1m####\r\n"
                "~0m..1 Tail                6                             .......6  "
                "~0;44m~1;33m####\r\n"
                "\x1b(U~0m~0;30;44m~0;44m"
                "~0;37m.......0d ~1;37m ~1;37m ~0;37m\r\n");
}

TEST_F(Tool, AppendsToTheOutputFile) {
  WriteFile("in", "ab");
  WriteFile("out", "before\n");
  // The last -o wins, and "other" is not even created. In the file the table ends its lines with a
  // bare line feed, the dump with a carriage return as well.
  EXPECT_EQ(OutputOf({"in", "rec", "-o", "other", "-h", "-o", "out"}),
            std::string(StartUp) + "\r\n~0;37mTotal Record Size: 26\r\n\r\n" + DumpSetUp);
  EXPECT_EQ(Readable(ReadFile("out")),
            "before\nFILE: IN\n"
            "~0;37m~40m..0 Head                String[19]                    ......20  "
            "~40m~1;37m####\n"
            "~0;37m~40m..1 Tail                6                             .......6  "
            "~40m~44m~1;33m####\n"
            "~0;37m.......0d ~40m~1;37m 61 62 ~40m~1;37mab ~0;37m\r\n\n");
  EXPECT_FALSE(fs::exists("other"));
}

TEST_F(Tool, OptionValuesAreScannedTooAndMayBeEmpty) {
  // "-o" is the value of -b and still works as an option; "-h" is its file name and also asks for
  // the table. As "-o" is no number, the dump has no limit.
  OutputOf({"in", "-b", "-o", "-h"});
  EXPECT_TRUE(Contains(ReadFile("-h"), "..1 none"));
  EXPECT_TRUE(Contains(ReadFile("-h"), "......30d"));
  EXPECT_TRUE(OutputOf({"in", "-o", ""}).ends_with("! ~0;37m+\r\n\n~30m~0m"));
}

TEST_F(Tool, TableShowsWholeNumbersAndFallsBackToTheDefaultFields) {
  // Field numbers start at 0, so the last one is 1000 and outgrows its column of three. Numbers
  // stay whole, while the name is cut to 20 characters.
  WriteFile("rec", Repeated("A : -8;\n", 1000) + "TheNameOfThisFieldIsLong : 123456789;|07");
  const std::string table = OutputOf({"in", "rec", "-h"});
  EXPECT_TRUE(Contains(table, "999 A                   -8                            ......-8  "));
  EXPECT_TRUE(Contains(table, "1000 TheNameOfThisFieldIs123456789                     123456789 "));

  WriteFile("rec", "// nothing");
  EXPECT_TRUE(Contains(OutputOf({"in", "rec", "-h"}),
                       "..1 none                byte                          ......15  "));
}

TEST_F(Tool, HelpScreenHoldsASampleThatWorks) {
  const std::string help = OutputOf({});
  EXPECT_EQ(std::ranges::count(help, '\n'), 61);
  // Cuts the sample out of the help text and runs it as a description, so the help must keep in
  // step with the reader.
  const std::size_t start = help.find("  //RecLastOn");
  WriteFile("rec", help.substr(start, help.find("//End") - start));
  const std::string output = OutputOf({"in", "rec", "-h"});
  EXPECT_TRUE(Contains(output, "Total Record Size: 896\r\n"));
  EXPECT_TRUE(Contains(output, "......51  ~1m####")) << "the sample's own colour code";
}

TEST_F(Tool, RefusesBadArgumentsWithStatusOne) {
  const std::pair<Command, std::string> cases[] = {
      {{"missing"}, "Input File doesn't exist."},
      {{"."}, "Input File doesn't exist."},
      {{"in", "-o"}, "Output File, not given."},
      {{"in", "-o", "out", "-B"}, "Bytes option is missing."},
  };
  for (const auto& [arguments, message] : cases) {
    const Outcome outcome = RunPiped(Tavrix(arguments));
    EXPECT_EQ(outcome.Status, 1);
    EXPECT_EQ(Readable(outcome.Output), StartUp + message + "\r\n");
  }
  // The missing value of -B stops the run before the output file is made.
  EXPECT_FALSE(fs::exists("out"));
}

TEST_F(Tool, UsesArgumentsWholeAndShowsTheNameAsText) {
  WriteFile("a|14\x1b", "x");
  // Makes a path of over 400 characters, passed among 300 arguments with -h in last place.
  const std::string folders = Repeated("./", 200);
  Command arguments(300, "filler");
  arguments.front() = folders + "a|14\x1b";
  arguments.back() = "-h";
  EXPECT_TRUE(Contains(OutputOf(arguments), "FILE: " + folders + "A|14.\r\n..0 none"));
}

TEST_F(Tool, ShowsNamesAndTypesWithoutTheirControls) {
  // A control may take two bytes: \xc2 with \x80 to \x9f behind it becomes two dots, so the length
  // stays the same. Behind \xd0 the same \x9f is part of a letter and is kept.
  const std::pair<std::string, std::string> cases[] = {
      {"A|14B", "A|14B"},
      {"\x01\x1b[2J\x1f\x7f", "..[2J.."},
      {"\xc2\x80\xc2\xc2\x9f\x9f", "..\xc2..\x9f"},
      {"\xd0\x9f\xc2\xa0\xc3\x80", "\xd0\x9f\xc2\xa0\xc3\x80"},
  };
  for (const auto& [name, shown] : cases) {
    WriteFile(name, "");
    WriteFile("rec", std::string(name).append(" : ").append(name).append(";"));
    const std::string cell = shown + std::string(20 - shown.size(), ' ');
    for (const Command& arguments : {Command{name, "rec", "-h"}, {name, "rec", "-h", "-o", ""}}) {
      const std::string output = OutputOf(arguments);
      EXPECT_TRUE(Contains(output, "FILE: " + shown)) << output;
      EXPECT_TRUE(Contains(output, std::string("..0 ").append(cell).append(cell))) << output;
    }
  }
}

TEST_F(Tool, TableHoldsNoControlWhereCellsMeetOrInAColorText) {
  // The name column holds 20 bytes and cuts \xc2\xa0 in the middle. The \xc2 left over would form
  // a control with the \x9b that starts the type, so both become dots.
  WriteFile("rec",
            "NineteenLettersLong\xc2\xa0 : \x9bK;\033"
            "15");
  EXPECT_TRUE(Contains(OutputOf({"in", "rec", "-h"}),
                       "..0 NineteenLettersLong..K                            .......0  .15####"));
}

TEST_F(Tool, LimitEndsAtALineBoundary) {
  WriteHugeFile("huge");
  // A limit of 1 is rounded up to one line of 15 bytes, and 500 to 34 lines or 510 bytes. The last
  // -b counts.
  EXPECT_TRUE(LastLine(OutputOf({"huge", "-b", "1"})).starts_with("~0;37m......15d"));
  EXPECT_TRUE(LastLine(OutputOf({"huge", "-b", "9", "-b", "500"})).starts_with("~0;37m.....510d"));
  // 4294967297 is 2^32 + 1; cut to 32 bits it would be a limit of 1.
  for (const char* no_limit : {"0", "-1", "ten", "4294967297"}) {
    EXPECT_EQ(OutputOf({"in", "-b", no_limit}), OutputOf({"in"}));
  }
}

TEST_F(Tool, LosesNoByteBetweenBlocks) {
  std::string data;
  // The fixed start value gives the same bytes on each run; state wraps at 32 bits and its top
  // byte is used. 200,003 is no multiple of 15, so the last line is incomplete.
  for (std::uint32_t state = 1; data.size() < 200'003; state = state * 1'664'525 + 1'013'904'223) {
    data += static_cast<char>(state >> 24U);
  }
  WriteFile("in", data);
  EXPECT_TRUE(BytesShown(RunPiped(Tavrix({"in", "rec"})).Output, Medium::Stream) == data);
}

TEST_F(Tool, HidesTheUpperControlsFromATerminalOnly) {
  std::string data;
  while (data.size() < 256) {
    data += static_cast<char>(data.size());
  }
  WriteFile("in", data);
  // All three write to standard output, so a terminal must be noticed behind /dev/stdout too.
  for (const Command& arguments : {Command{"in"}, {"in", "-o", ""}, {"in", "-o", "/dev/stdout"}}) {
    PseudoTerminal pty;
    EXPECT_EQ(BytesShown(RunOn(pty, Tavrix(arguments)).Output, Medium::Terminal), data);
    EXPECT_EQ(BytesShown(RunPiped(Tavrix(arguments)).Output, Medium::Stream), data);
  }
  PseudoTerminal pty;
  // Standard output is a terminal here, but the dump goes to a file and keeps its bytes.
  RunOn(pty, Tavrix({"in", "-o", "out"}));
  EXPECT_EQ(BytesShown(ReadFile("out"), Medium::Stream), data);
}

TEST_F(Tool, ShowsEachLineOfASlowPipeAndReadsNoFurtherThanAsked) {
  Require(::mkfifo("fifo", 0600) == 0);
  // Opened in both directions, the fifo neither blocks here nor comes to an end, so the program
  // must stop by its limit alone.
  const Descriptor fifo = Open("fifo", O_RDWR);
  Channel output = Channel::Pipe();
  const Program program(Tavrix({"fifo", "-b", "20"}), output.Writer);
  // While this end stayed open, ReadToEnd would never see the end of the output.
  output.Writer.Close();

  // 18 bytes make one full line and three bytes more. The line must appear before the rest is
  // sent.
  Send(fifo, "The quick brown fo");
  for (std::string seen; !Contains(seen, "The quick brown");) {
    const std::string piece = ReadOnce(output.Reader);
    ASSERT_NE(piece, "");
    seen += piece;
  }
  Send(fifo, "x jumps over the dog");
  EXPECT_TRUE(Contains(ReadToEnd(output.Reader), " fox jumps over "));
  EXPECT_EQ(program.Wait().Status, 0);
  // 38 bytes were sent and the limit of 20 rounds up to 30, which leaves 8 in the fifo.
  EXPECT_EQ(ReadOnce(fifo), " the dog");
}

TEST_F(Tool, ReportsFileFailures) {
  const std::pair<Command, std::string> cases[] = {
      {{"in", "-o", "no/out"}, "File not found"},
      {{"in", "-o", "."}, "Access denied"},
      {{"in", "-o", std::string(300, 'x')}, "Invalid filename"},
      {{"in", "-o", "/dev/full"}, "Disk Full"},
  };
  for (const auto& [arguments, message] : cases) {
    ExpectReport(RunPiped(Tavrix(arguments)), message);
  }
  ExpectReport(Program(Tavrix({"in"}), Open("/dev/full", O_WRONLY)).Wait(), "Disk Full");
}

TEST_F(Tool, ReportsFilesThatItMayNotRead) {
  fs::copy_file(TAVRIX_PROGRAM, "tavrix");  // the build folder may be closed to other users
  WriteFile("secret", "A : Byte;");
  fs::permissions("secret", fs::perms::none);
  // The superuser could read the file even without permissions, so these runs need another user.
  AsUnprivilegedUser([] {
    ExpectReport(RunPiped({"./tavrix", "secret"}), "Access denied");
    ExpectReport(RunPiped({"./tavrix", "in", "secret"}), "Access denied");
  });
}

TEST_F(Tool, NeverDumpsIntoItsOwnInput) {
  const std::string before = ReadFile("in");
  // A hard link is the same file under another name, so comparing names would not reveal it.
  fs::create_hard_link("in", "alias");
  ExpectReport(RunPiped(Tavrix({"in", "-b", "999", "-o", "alias"})), "Access denied");
  EXPECT_EQ(ReadFile("in"), before);

  // The limit ends the run even if a dump should feed on its own output. Other text may reach the
  // file, but no dump line.
  for (const Command& arguments : {Command{"in", "-b", "999"}, {"in", "-b", "999", "-o", ""}}) {
    ExpectReport(Program(Tavrix(arguments), Open("in", O_WRONLY | O_APPEND)).Wait(),
                 "Access denied");
    EXPECT_FALSE(Contains(ReadFile("in"), "0d "));
  }
  // Input and output are the same here too, but this device is accepted.
  OutputOf({"/dev/null", "-o", "/dev/null"});
}

TEST_F(Tool, LeavesTheTerminalsSettingsAsItFoundThem) {
  // Covers a normal end, refused arguments and a reported failure, as each must leave the settings
  // alone.
  const std::pair<Command, int> cases[] = {{{"in"}, 0}, {{"missing"}, 1}, {{"in", "-o", "."}, 217}};
  for (const auto& [arguments, status] : cases) {
    PseudoTerminal pty;
    const auto before = pty.SettingsList();
    const Outcome outcome = RunOn(pty, Tavrix(arguments));
    EXPECT_EQ(outcome.Status, status);
    EXPECT_EQ(outcome.Output, RunPiped(Tavrix(arguments)).Output);
    EXPECT_EQ(pty.SettingsList(), before);
  }
}

}  // namespace
}  // namespace tavrix::test
