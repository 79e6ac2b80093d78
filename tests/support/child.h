// Child processes: the real programs, and test code under limits that cannot be undone.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/descriptors.h"

namespace tavrix::test {

// Runs `body` in a child process. An expectation that fails there fails the test.
void InChild(const std::function<void()>& body);

// The same as a user without privileges, since root passes every permission check.
void AsUnprivilegedUser(const std::function<void()>& body);

// From now on, this process cannot write a file beyond `bytes`. It may raise the limit again.
void LimitFileSize(std::uint32_t bytes);

struct Outcome {
  int Status;  // 128 and up for a signal
  std::string Output;
  std::string Errors;
};

// The program's path, and its arguments.
using Command = std::vector<std::string>;

// A running program of this build, started through the emulator if the build needs one.
class Program {
 public:
  // `terminal` becomes its standard input and output.
  Program(Command command, const Descriptor& terminal);

  // Waits for its end. The outcome holds no Output.
  Outcome Wait() const;

 private:
  Channel Errors = Channel::Pipe();
  pid_t Id;
};

// Runs a program to its end with standard output on a pipe, or on `terminal`.
Outcome RunPiped(const Command& command);
Outcome RunOn(PseudoTerminal& terminal, const Command& command);

}  // namespace tavrix::test
