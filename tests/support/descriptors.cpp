/*
 * Wraps Linux calls so that a test can swap a standard descriptor for a file, pipe, packet socket
 * or pseudo-terminal and read back what was sent. Open, the Channel makers and PseudoTerminal pass
 * their results through Require, which turns a failure into an exception. Redirect swaps the
 * descriptor and later puts the old one back; Capture and WriteLog build on it and empty their
 * file or socket with each Take.
 */
#include "tests/support/descriptors.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

#include "platform/posix.h"
#include "tests/support/text.h"

namespace tavrix::test {

void Require(bool succeeded) {
  if (!succeeded) {
    throw std::system_error(platform::LastError(), "test set-up");
  }
}

Descriptor Open(const std::string& path, int flags) {
  Descriptor file(::open(path.c_str(), flags | O_CLOEXEC, 0666));
  Require(file.IsOpen());
  return file;
}

std::string ReadOnce(const Descriptor& source) {
  std::string bytes(65536, '\0');
  bytes.resize(platform::ReadSome(source.Number(), BufferOf(bytes)).Count);
  return bytes;
}

std::string ReadToEnd(const Descriptor& source) {
  std::string all;
  for (std::string piece; !(piece = ReadOnce(source)).empty();) {
    all += piece;
  }
  return all;
}

void Send(const Descriptor& target, std::string_view bytes) {
  Require(!platform::WriteAll(target.Number(), bytes));
}

// The saved copy gets number 3 or above, so it cannot take the place of a standard descriptor.
Redirect::Redirect(int number, const Descriptor& source)
    : Number(number), Saved(::fcntl(number, F_DUPFD_CLOEXEC, 3)) {
  Require(::dup2(source.Number(), number) == number);
}

Redirect::~Redirect() { ::dup2(Saved.Number(), Number); }

Channel Channel::Pipe() {
  std::array<int, 2> ends{};
  Require(::pipe2(ends.data(), O_CLOEXEC) == 0);
  return {Descriptor(ends[0]), Descriptor(ends[1])};
}

Channel Channel::PacketSocket() {
  std::array<int, 2> ends{};
  Require(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) == 0);
  return {Descriptor(ends[0]), Descriptor(ends[1])};
}

PseudoTerminal::PseudoTerminal(unsigned short columns, unsigned short rows) {
  const winsize size{rows, columns, 0, 0};
  int master = -1;
  int slave = -1;
  Require(::openpty(&master, &slave, nullptr, nullptr, &size) == 0);
  Master = Descriptor(master);
  Slave = Descriptor(slave);
}

termios PseudoTerminal::Settings() const {
  termios settings{};
  Require(::tcgetattr(Master.Number(), &settings) == 0);
  return settings;
}

std::vector<unsigned> PseudoTerminal::SettingsList() const {
  const termios tio = Settings();
  return {tio.c_iflag, tio.c_oflag, tio.c_cflag, tio.c_lflag, tio.c_cc[VMIN], tio.c_cc[VTIME]};
}

Capture::Capture(int number)
    : File(::memfd_create("capture", MFD_CLOEXEC)), Redirection(number, File) {}

// The redirected number and File share one file offset, because dup2 copies the descriptor and not
// the open file. Reading from Taken to the end leaves that offset at the end, where the next write
// continues.
std::string Capture::Take() {
  ::lseek(File.Number(), static_cast<off_t>(Taken), SEEK_SET);
  std::string bytes = ReadToEnd(File);
  Taken += bytes.size();
  return bytes;
}

std::vector<std::string> WriteLog::Take() const {
  std::vector<std::string> writes;
  // The zero timeout ends the loop at an empty socket. Each read takes one packet, and so one
  // write.
  while (platform::WaitReadable(Socket.Reader.Number(), 0)) {
    writes.push_back(Readable(ReadOnce(Socket.Reader)));
  }
  return writes;
}

}  // namespace tavrix::test
