#include "files/paths.h"

#include <unistd.h>

#include <algorithm>
#include <array>

#include "files/fileutil.h"

namespace tavrix::fileutil {
namespace {

// `path` up to and including the last of any of `separators`.
std::string_view UpToLast(std::string_view separators, std::string_view path) {
  const std::size_t last = path.find_last_of(separators);
  return path.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

constexpr std::string_view SlashOrBackslash = "/\\";

// The index of the dot in front of the extension; the size of `path` when it has none.
std::size_t ExtensionDot(std::string_view path) {
  const std::string_view head = UpToLast("/.", path);
  return head.ends_with('.') ? head.size() - 1 : path.size();
}

const ShortString& OwnPath() {
  static const auto path = []() -> ShortString {
    std::array<char, ShortString::Capacity> target{};
    const ssize_t size = ::readlink("/proc/self/exe", target.data(), target.size());
    const bool known = size > 0 && target.front() == PathSep;
    return std::string_view(target.data(), known ? static_cast<std::size_t>(size) : 0);
  }();
  return path;
}

// The link gains " (deleted)" once the file is replaced, so it is read at start-up. OwnPath keeps
// the value, because another file's initialiser may ask before this one has run.
[[maybe_unused]] const ShortString& OwnPathAtStartUp = OwnPath();

}  // namespace

std::string_view DirectoryPart(std::string_view path) { return UpToLast("/", path); }

std::string WithSlash(std::string_view path) {
  return std::string(path).append(path.ends_with(PathSep) ? 0 : 1, PathSep);
}

bool IsSameNameIgnoringCase(std::string_view one, std::string_view other) {
  return std::ranges::equal(one, other, {}, strutil::UpCase, strutil::UpCase);
}

ShortString DirSlash(const ShortString& str) { return strutil::AddSlash(str); }

ShortString DirLast(const ShortString& cur_path) {
  return DirSlash(DirectoryPart(strutil::NoSlash(cur_path)));
}

ShortString JustPath(const ShortString& str) {
  return DirectoryPart(str).empty() ? "" : UpToLast(SlashOrBackslash, str);
}

ShortString JustFile(const ShortString& str) {
  return str.view().substr(UpToLast(SlashOrBackslash, str).size());
}

ShortString JustFileName(const ShortString& str) { return str.view().substr(0, ExtensionDot(str)); }

ShortString JustFileExt(const ShortString& str) {
  return str.view().substr(std::min(ExtensionDot(str) + 1, str.size()));
}

ShortString FileNewExt(const ShortString& fn, const ShortString& new_ext) {
  return JustFileName(fn) + '.' + new_ext;
}

ShortString AppName() { return JustFileName(OwnPath()); }

ShortString AppPath() { return DirSlash(JustPath(OwnPath())); }

}  // namespace tavrix::fileutil
