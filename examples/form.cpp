// A small program on the console library: it has a form filled in and prints the answers.
#include "console/console.h"
#include "console/prompts.h"
#include "text/strutil.h"

namespace {

namespace console = tavrix::console;
namespace prompts = tavrix::prompts;
namespace strutil = tavrix::strutil;

constexpr std::uint8_t FieldColumn = 22;

void Show(std::string_view label, std::string_view answer) {
  console::WriteLn(strutil::StrPadR(label, FieldColumn - 1, ' ') + answer);
}

int FillInForm() {
  console::WritePipe(
      "|14Register a weather station|07 (Enter confirms each field)\r\n\r\n"
      "Name\r\n"
      "Opened (MM/DD/YY)\r\n"
      "Altitude in metres\r\n"
      "Staffed (Space)\r\n"
      "PIN (Esc for none)\r\n");

  prompts::FillChar = '.';  // the usual shade needs a terminal with the PC character set
  const auto name = prompts::GetStr(FieldColumn, 3, 20, 40, prompts::ModeAny, "");
  const auto opened = prompts::GetStr(FieldColumn, 4, 8, 8, prompts::ModeDate, "");
  const auto altitude = prompts::GetNum(FieldColumn, 5, 5, 5, -430, 8849, 100);
  const bool staffed = prompts::GetYN(FieldColumn, 6, false);
  console::GotoXY(FieldColumn, 7);
  const auto pin = prompts::Input("", "0123456789", '*', 6, 6, prompts::Attr);

  console::NormVideo();
  console::GotoXY(1, 9);
  Show("Station", name);
  Show("Opened", opened);
  Show("Altitude", strutil::StrComma(altitude) + " m");
  Show("Staffed", strutil::StrYN(staffed));
  Show("Has a PIN", strutil::StrYN(!pin.empty()));
  return 0;
}

}  // namespace

int main() { return console::Run(FillInForm); }
