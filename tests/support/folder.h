#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tavrix::test {

// Runs each test in a new, empty folder that every user may write to, and puts the file
// library's process-wide state back afterwards.
class InTempFolder : public testing::Test {
 protected:
  InTempFolder();
  ~InTempFolder() override;

 private:
  std::filesystem::path Previous = std::filesystem::current_path();
  std::string Folder = std::filesystem::temp_directory_path() / "tavrix-XXXXXX";
};

void WriteFile(const std::string& path, std::string_view bytes);
std::string ReadFile(const std::string& path);

// A file that opens, but fails a read at its start.
inline constexpr std::string_view UnreadableFile = "/proc/self/mem";

// Makes a file of zeros that takes no space and is larger than 32 bits can count.
inline constexpr std::int64_t HugeSize = (std::int64_t{1} << 32) + 5;
void WriteHugeFile(const std::string& path);

}  // namespace tavrix::test
