#include "files/io_error.h"

#include <cerrno>
#include <string_view>
#include <utility>

#include "text/strutil.h"

namespace tavrix::fileutil {
namespace {

constexpr std::pair<int, std::int32_t> CodesOfErrors[] = {
    {ENOENT, IoFileNotFound},     {ENAMETOOLONG, IoNameTooLong}, {EMFILE, IoTooManyOpenFiles},
    {ENFILE, IoTooManyOpenFiles}, {EACCES, IoAccessDenied},      {EISDIR, IoAccessDenied},
    {EROFS, IoAccessDenied},      {EEXIST, IoAccessDenied},      {ENOTEMPTY, IoAccessDenied},
    {EBADF, IoInvalidHandle},     {ENXIO, IoInvalidHandle},      {ENOSPC, IoWriteError},
    {EIO, IoWriteError},          {EINTR, IoWriteError},         {EAGAIN, IoWriteError},
    {EPIPE, IoWriteError},        {ENOMEM, IoOutOfMemory},       {EFAULT, IoOutOfMemory},
    {EINVAL, IoInvalidArgument},
};

constexpr std::pair<std::int32_t, std::string_view> MessagesOfCodes[] = {
    {IoFileNotFound, "File not found"},          {IoNameTooLong, "Invalid filename"},
    {IoTooManyOpenFiles, "Too many open files"}, {IoAccessDenied, "Access denied"},
    {IoInvalidHandle, "Invalid file handle"},    {IoWriteError, "Disk Full"},
};

ShortString Describe(std::int32_t code) {
  for (const auto& [known, message] : MessagesOfCodes) {
    if (known == code) {
      return message;
    }
  }
  constexpr std::uint8_t LeastDigits = 3;
  return ShortString("Unknown Run-Time error : ") + strutil::PadNumber(code, LeastDigits, '0');
}

}  // namespace

std::int32_t ResultCode(std::error_code error) {
  for (const auto& [number, code] : CodesOfErrors) {
    if (number == error.value()) {
      return code;
    }
  }
  return error.value();
}

// Not inlined, so that the return address lies in the code that throws.
[[gnu::noinline]] EInOutError::EInOutError(std::int32_t code)
    : FErrorCode(code),
      FAddress(reinterpret_cast<std::uintptr_t>(__builtin_return_address(0))),
      Message(Describe(code)) {}

void RaiseOnFailure(std::int32_t code) {
  if (code != IoOk) {
    throw EInOutError(code);
  }
}

}  // namespace tavrix::fileutil
