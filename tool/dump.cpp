/*
 * Reads the input in blocks and turns it into dump lines of BytesPerLine bytes. Dump cuts the
 * whole lines off each block and carries the remainder to the front for the next read, so a short
 * read does not shift the lines. LineWriter formats straight into its own block, and Flush passes
 * the finished text to the destination.
 */
#include "tool/dump.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "console/console.h"
#include "files/file.h"

namespace tavrix::tool {
namespace {

constexpr std::size_t BlockSize = std::size_t{64} * 1024;

// Formats lines at their running offsets and hands them to the destination in blocks.
class LineWriter {
 public:
  LineWriter(LineFormatter formatter, Destination& destination)
      : Formatter(std::move(formatter)), Target(destination) {}

  void Add(std::span<const unsigned char> bytes) {
    const auto room = std::span(Block).subspan(Used).first<LineFormatter::LineRoom>();
    Used += Formatter.Format(Offset, bytes, room).size();
    Offset += BytesPerLine;
    // Format needs LineRoom free characters, so the block is emptied as soon as the next line
    // might not fit.
    if (Block.size() - Used < LineFormatter::LineRoom) {
      Flush();
    }
  }

  void Flush() { Target.WriteLines({Block.data(), std::exchange(Used, 0)}); }

 private:
  LineFormatter Formatter;
  Destination& Target;
  std::uint64_t Offset = 0;
  std::vector<char> Block = std::vector<char>(BlockSize);
  std::size_t Used = 0;
};

// For 500 this gives 514 / 15 * 15 = 510; a multiple of 15 stays as it is.
std::uint64_t RoundUpToLine(std::uint64_t count) {
  return (count + BytesPerLine - 1) / BytesPerLine * BytesPerLine;
}

}  // namespace

void Dump(std::string_view path, std::int32_t limit, LineFormatter formatter,
          Destination& destination) {
  console::Enable_ANSI_Unix();
  auto input = fileutil::File::OpenForReading(path);
  console::TextColor(console::LightGray);

  // A limit of 0 or less means no limit. The signed maximum leaves the rounding up enough headroom
  // in the unsigned type.
  constexpr std::int64_t LargestFile = std::numeric_limits<std::int64_t>::max();
  const auto wanted = static_cast<std::uint64_t>(limit > 0 ? limit : LargestFile);
  const std::uint64_t allowed = RoundUpToLine(wanted);

  LineWriter writer(std::move(formatter), destination);
  std::vector<unsigned char> block(BlockSize);
  std::size_t held = 0;  // the start of an incomplete line, at the front of the block
  for (std::uint64_t bytes_read = 0; bytes_read < wanted;) {
    // This is at least 1, since `held` is below 15 and `bytes_read` below `wanted`, so a count of
    // 0 means the end of the input.
    const auto request = static_cast<std::size_t>(
        std::min<std::uint64_t>(block.size() - held, allowed - bytes_read));
    const std::size_t count =
        input.Read(std::as_writable_bytes(std::span(block).subspan(held, request)));
    if (count == 0) {
      break;
    }
    bytes_read += count;

    std::span rest = std::span(block).first(held + count);
    for (; rest.size() >= BytesPerLine; rest = rest.subspan(BytesPerLine)) {
      writer.Add(rest.first(BytesPerLine));
    }
    held = rest.size();
    std::memmove(block.data(), rest.data(), held);
    writer.Flush();  // the next read may wait, and no finished line waits with it
  }
  writer.Add(std::span(block).first(held));
  writer.Flush();
  input.Close();
}

}  // namespace tavrix::tool
