#pragma once

namespace tavrix::tool {

// Writes the help screen to the terminal.
void ShowHelp();

}  // namespace tavrix::tool
