#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "base/byte_stream.h"

namespace Vesk {

// A WAV file that cannot be read: unopenable, a chunk size that does not fit, no data chunk, or data
// past the end of the file.
class WavReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the header fields and the sample bytes of a WAV file, on the calling thread. The tags are the
// file's bytes as they stand. After the format chunk it walks the chunks by their sizes (odd sizes
// padded) to the "data" chunk.
class WavReader {
 public:
  using CallBackFunc = std::function<void()>;

  // False, with bytes set to none, when there is no file at the path; else the data chunk's bytes, after
  // which the callback runs. Throws WavReadError for a file it cannot read.
  bool StartReadFile(const std::string& path, std::optional<base::Bytes>& bytes);
  void SetReadCallBackFunc(CallBackFunc func) { m_func = std::move(func); }
  void ReadCallBackFun() {
    if (m_func) m_func();
  }
  // The first two bytes followed by two zero bytes.
  static base::Bytes composeByteArray(std::span<const uint8_t> bytes);

  std::string Id;
  std::string Type;
  std::string formatId;
  std::string dataId;
  int32_t Size = 0;
  int32_t formatSize = 0;
  int32_t dataSize = 0;
  int32_t BitsPerSample = 0;
  std::string additionalInfo;

 private:
  base::Bytes ReadWAVFile(const std::string& path);

  CallBackFunc m_func;
};

}  // namespace Vesk
