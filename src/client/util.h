#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Vesk {

// Small services for the scripts.
class Util {
 public:
  // MD5 of the text's bytes as 32 lower-case hexadecimal digits.
  static std::string md5(std::string_view text);
  // MD5 of the file's whole content as 32 lower-case hexadecimal digits. Throws std::runtime_error
  // "md5file() fail, error:" followed by the reason when the file cannot be read.
  static std::string md5file(const std::filesystem::path& file);
};

}  // namespace Vesk
