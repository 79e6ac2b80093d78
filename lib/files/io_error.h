// How file operations report failure: as a result code, or as an exception that carries one.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <system_error>

namespace tavrix::fileutil {

// The result codes. Any other value is the system's own error number.
inline constexpr std::int32_t IoOk = 0;
inline constexpr std::int32_t IoFileNotFound = 2;  // also: opened with a record size of 0
inline constexpr std::int32_t IoNameTooLong = 3;
inline constexpr std::int32_t IoTooManyOpenFiles = 4;
inline constexpr std::int32_t IoAccessDenied = 5;  // also: a directory, a read-only file system
inline constexpr std::int32_t IoInvalidHandle = 6;
inline constexpr std::int32_t IoReadError = 100;    // less than a whole record was there
inline constexpr std::int32_t IoWriteError = 101;   // also: disk full, device error, broken pipe
inline constexpr std::int32_t IoNotAssigned = 102;  // the file has been given no name
inline constexpr std::int32_t IoNotOpen = 103;
inline constexpr std::int32_t IoNotOpenForInput = 104;
inline constexpr std::int32_t IoNotOpenForOutput = 105;
inline constexpr std::int32_t IoOutOfMemory = 217;  // also: a bad address
inline constexpr std::int32_t IoInvalidArgument = 218;

// The result code for an error of the system; IoOk for no error.
std::int32_t ResultCode(std::error_code error);

// A failed file operation. console::Run turns it into the failure report and exit status 217.
class EInOutError : public std::exception {
 public:
  explicit EInOutError(std::int32_t code);

  // The result code.
  std::int32_t ErrorCode() const { return FErrorCode; }

  // The address of the code that raised the error.
  std::uintptr_t Address() const { return FAddress; }

  // A short message, such as "Access denied" or "Disk Full".
  const char* what() const noexcept override { return Message.c_str(); }

 private:
  std::int32_t FErrorCode;
  std::uintptr_t FAddress;
  std::string Message;
};

// Throws EInOutError unless `code` is IoOk.
void RaiseOnFailure(std::int32_t code);

}  // namespace tavrix::fileutil
