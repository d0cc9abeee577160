#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/byte_stream.h"

namespace Halcyra {

// Size and md5 of every bundle, as "file_info.txt" carries them: an array of Data records in the binary
// object format. Only that array of that one class is read; anything else fails the whole read.
class BundleFileInfo {
 public:
  static constexpr const char* kDataTypeName = "Halcyra.BundleFileInfo+Data";
  static constexpr const char* kLibraryName = "Halcyra.Framework, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  struct Data {
    std::string bundleName;
    int32_t size = 0;
    std::string md5;
  };

  // Enters every record under its bundle name; a name that occurs twice throws std::invalid_argument.
  explicit BundleFileInfo(const std::vector<Data>& records);

  // Reads the serialised array; throws base::nrbf::FormatError when it is not an array of Data records
  // with a bundle name each, std::invalid_argument when a bundle name occurs twice.
  static BundleFileInfo Read(std::span<const uint8_t> bytes);
  static base::Bytes Write(const std::vector<Data>& records);

  // The record of a bundle, or null.
  const Data* Find(const std::string& bundleName) const;
  size_t Count() const { return records_.size(); }

 private:
  std::unordered_map<std::string, Data> records_;
};

}  // namespace Halcyra
