#include <string>

#include "console/console.h"
#include "files/file.h"

namespace tavrix::console {

void Write(std::string_view str) { Screen->WriteStr(str); }

void WriteStr(std::string_view str) { Screen->WriteStr(str); }

void WriteLn(std::string_view str) { Screen->WriteLine(str); }

void WritePipe(std::string_view str) { Screen->WritePipe(str); }

void BufAddStr(std::string_view str) { Screen->BufAddStr(str); }

void BufFlush() { Screen->BufFlush(); }

void Enable_ANSI_Unix() { Write(terminal::StartUpSequence); }

void AppendText(std::string_view file_name, std::string_view str) {
  auto file = fileutil::File::OpenForAppending(file_name);
  file.Write(std::string(str) + '\n');
  file.Close();
}

}  // namespace tavrix::console
