#pragma once

#include <string>
#include <string_view>

namespace Vesk::OldPrjAdapter {

// MD5 of text and plain text files, for scripts of the older game generation. Paths are used as the
// script gives them.
class UtilEx {
 public:
  // 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes.
  static std::string md5Data(std::string_view text);
  // The whole file as UTF-8 text, or the empty text when there is no such file; a read failure throws
  // std::system_error.
  static std::string readText(const std::string& filepath);
  // The persistent-data folder followed by "/".
  static std::string getDataPath();
  // Replaces the file's content with the text, atomically, making its folder first; true. A failure
  // throws std::system_error and leaves the old file as it was.
  static bool writeText(const std::string& filepath, std::string_view text);
};

}  // namespace Vesk::OldPrjAdapter
