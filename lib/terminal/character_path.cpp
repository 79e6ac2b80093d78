/*
 * Sends text to the terminal one byte at a time and keeps the model in step with it. The string
 * writers pass their text through WriteChar, which buffers the byte before it moves the cursor,
 * and they end with a flush. WritePipe also changes the attribute between characters.
 */
#include "terminal/attributes.h"
#include "terminal/output.h"
#include "text/pipe_codes.h"
#include "text/strutil.h"

namespace tavrix::terminal {

void TOutputLinux::NextRow() {
  if (FCursorY < FWinBot) {
    ++FCursorY;
  }
  BufFlush();
}

void TOutputLinux::WriteChar(char ch) {
  BufAddChar(ch);
  switch (ch) {
    case '\b':
      if (FCursorX > 1) {
        --FCursorX;
      }
      break;
    case '\n':
      NextRow();
      break;
    case '\r':
      FCursorX = 1;
      break;
    default:
      SetCell(Buffer, FCursorX, FCursorY, {FTextAttr, ch});
      // A character in column 80 is stored first; the step to 81 then wraps to column 1.
      if (++FCursorX > ScreenColumns) {
        FCursorX = 1;
        NextRow();
      }
  }
}

void TOutputLinux::WriteStr(std::string_view str) {
  for (const char ch : str) {
    WriteChar(ch);
  }
  BufFlush();
}

void TOutputLinux::WriteLine(std::string_view str) {
  for (const char ch : str) {
    WriteChar(ch);
  }
  WriteStr(strutil::EOL);
}

void TOutputLinux::WritePipe(std::string_view str) {
  while (!str.empty()) {
    if (const auto code = strutil::TakePipeCode(str, strutil::PipeRule::Narrow)) {
      SetTextAttr(WithColorCode(FTextAttr, *code));
    } else {
      WriteChar(str.front());
      str.remove_prefix(1);
    }
  }
  BufFlush();
}

}  // namespace tavrix::terminal
