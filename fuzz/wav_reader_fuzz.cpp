// Feeds arbitrary files to the WAV reader: it must give the data chunk's bytes or a clean WavReadError,
// never crash, hang or allocate beyond the file's size.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "audio/wav_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("wav_reader_fuzz_" + std::to_string(getpid()) + ".wav"))
          .string();
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Vesk::WavReader reader;
  std::optional<base::Bytes> bytes;
  try {
    reader.StartReadFile(path, bytes);
  } catch (const Vesk::WavReadError&) {
  }
  return 0;
}
