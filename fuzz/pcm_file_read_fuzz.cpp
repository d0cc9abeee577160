// Feeds arbitrary files to the compressed PCM reader: a length that does not fit, damaged bzip2 data or
// output past the archive limits must give none with an error, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/record_data_tool.h"
#include "base/host_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = [] {
    // Small limits keep each run's memory small; the bounds themselves are what is exercised.
    base::HostConfig::Current().Set("archive.maxOutputBytes", "16777216");
    base::HostConfig::Current().Set("archive.ratioCheckedAboveBytes", "1048576");
    return (std::filesystem::temp_directory_path() /
            ("pcm_file_read_fuzz_" + std::to_string(getpid()) + ".pcm"))
        .string();
  }();
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Vesk::RecordDataTool::ReadFile(path);
  return 0;
}
