#pragma once

#include <unistd.h>

#include <functional>
#include <string>

#include "console/console.h"
#include "tests/support/descriptors.h"

namespace tavrix::test {

// Runs `body` under console::Run. Gives what it sent to the terminal after the start-up.
inline std::string OnConsole(const std::function<void()>& body) {
  Capture output(STDOUT_FILENO);
  console::Run([&] {
    output.Take();
    body();
    return 0;
  });
  return output.Take();
}

}  // namespace tavrix::test
