#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace base {

// MD5 digests as 32 lower-case hexadecimal digits, computed by OpenSSL.
class Md5 {
 public:
  Md5();
  ~Md5();
  Md5(const Md5&) = delete;
  Md5& operator=(const Md5&) = delete;

  void Update(std::span<const uint8_t> bytes);
  void Update(std::string_view bytes);
  // The digest of everything added; the object starts over afterwards.
  std::string FinishHex();

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};

std::string Md5Hex(std::span<const uint8_t> bytes);
std::string Md5Hex(std::string_view bytes);
// Reads the file in chunks; throws std::system_error when it cannot be opened or read.
std::string Md5HexOfFile(const std::filesystem::path& file);

}  // namespace base
