#include "console/console.h"

namespace tavrix::console {

void Write(std::string_view str) { Screen->WriteStr(str); }

void WriteStr(std::string_view str) { Screen->WriteStr(str); }

void WriteLn(std::string_view str) { Screen->WriteLine(str); }

void WritePipe(std::string_view str) { Screen->WritePipe(str); }

void BufAddStr(std::string_view str) { Screen->BufAddStr(str); }

void BufFlush() { Screen->BufFlush(); }

void Enable_ANSI_Unix() { Write(terminal::StartUpSequence); }

}  // namespace tavrix::console
