#include "tests/support/child.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string_view>

#include <gtest/gtest.h>

namespace tavrix::test {
namespace {

// The child never returns into the test runner: an exception ends it.
pid_t Fork(const std::function<int()>& body) {
  std::fflush(stdout);
  const pid_t id = ::fork();
  Require(id >= 0);
  if (id == 0) {
    const int status = [&]() noexcept { return body(); }();  // NOLINT(bugprone-exception-escape)
    std::fflush(stdout);
    ::_exit(status);
  }
  return id;
}

int WaitFor(pid_t id) {
  int status = 0;
  Require(::waitpid(id, &status, 0) == id);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Outcome RunBetween(Descriptor& near_end, Descriptor& far_end, const Command& command) {
  const Program program(command, far_end);
  far_end.Close();
  std::string output = ReadToEnd(near_end);
  Outcome outcome = program.Wait();
  outcome.Output = std::move(output);
  return outcome;
}

}  // namespace

void InChild(const std::function<void()>& body) {
  const pid_t child = Fork([&] {
    body();
    return testing::Test::HasFailure() ? 1 : 0;
  });
  EXPECT_EQ(WaitFor(child), 0) << "the child process failed";
}

void AsUnprivilegedUser(const std::function<void()>& body) {
  InChild([&] {
    constexpr uid_t Nobody = 65534;
    Require(::geteuid() != 0 || (::setgid(Nobody) == 0 && ::setuid(Nobody) == 0));
    body();
  });
}

void LimitFileSize(std::uint32_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  Require(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
}

Program::Program(Command command, const Descriptor& terminal) {
  if (!std::string_view(TAVRIX_EMULATOR).empty()) {
    command.insert(command.begin(), TAVRIX_EMULATOR);
  }
  std::vector<char*> argv;
  for (std::string& argument : command) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);

  Id = Fork([&] {
    ::dup2(terminal.Number(), STDIN_FILENO);
    ::dup2(terminal.Number(), STDOUT_FILENO);
    ::dup2(Errors.Writer.Number(), STDERR_FILENO);
    return ::execvp(argv.front(), argv.data());
  });
  Errors.Writer.Close();
}

Outcome Program::Wait() const {
  std::string errors = ReadToEnd(Errors.Reader);
  return {WaitFor(Id), "", std::move(errors)};
}

Outcome RunPiped(const Command& command) {
  Channel pipe = Channel::Pipe();
  return RunBetween(pipe.Reader, pipe.Writer, command);
}

Outcome RunOn(PseudoTerminal& terminal, const Command& command) {
  return RunBetween(terminal.Master, terminal.Slave, command);
}

}  // namespace tavrix::test
