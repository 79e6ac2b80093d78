// Real files, pipes, sockets and terminals, to stand on the standard descriptors.
#pragma once

#include <termios.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptor.h"

namespace tavrix::test {

using platform::Descriptor;

// Throws, with the system's last error, when a step of a test's set-up has failed.
void Require(bool succeeded);

Descriptor Open(const std::string& path, int flags);

// One read, which waits for bytes; empty at the end.
std::string ReadOnce(const Descriptor& source);
std::string ReadToEnd(const Descriptor& source);

void Send(const Descriptor& target, std::string_view bytes);

// Puts `source` on the descriptor `number` for as long as it lives.
class Redirect {
 public:
  Redirect(int number, const Descriptor& source);
  ~Redirect();

 private:
  int Number;
  Descriptor Saved;
};

// Two connected ends.
struct Channel {
  static Channel Pipe();
  static Channel PacketSocket();

  Descriptor Reader;
  Descriptor Writer;
};

class PseudoTerminal {
 public:
  explicit PseudoTerminal(unsigned short columns = 80, unsigned short rows = 25);

  termios Settings() const;

  // The settings in a form that compares and prints.
  std::vector<unsigned> SettingsList() const;

  Descriptor Master;
  Descriptor Slave;
};

// A pipe on standard input.
class Typist {
 public:
  void Type(std::string_view bytes) const { Send(Pipe.Writer, bytes); }
  void EndInput() { Pipe.Writer.Close(); }

 private:
  Channel Pipe = Channel::Pipe();
  Redirect Redirection{0, Pipe.Reader};
};

// Collects what goes to a descriptor in a file, so that no amount of it blocks.
class Capture {
 public:
  explicit Capture(int number);

  // What has arrived since the last call.
  std::string Take();

 private:
  Descriptor File;
  Redirect Redirection;
  std::size_t Taken = 0;
};

// Collects standard output in a packet socket, which keeps each write apart.
class WriteLog {
 public:
  // The writes since the last call, made Readable.
  std::vector<std::string> Take() const;

 private:
  Channel Socket = Channel::PacketSocket();
  Redirect Redirection{1, Socket.Writer};
};

}  // namespace tavrix::test
