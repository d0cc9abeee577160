// A scratch folder for fuzz targets that need real files: made on first use under the system's
// temporary folder and removed with everything in it when the program exits.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzz_support {

namespace detail {

// A plain buffer, so the exit handler can still read it after static objects are gone.
inline char scratch[4096];

inline void RemoveScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
}

}  // namespace detail

inline std::filesystem::path ScratchFolder() {
  if (detail::scratch[0] == '\0') {
    std::string pattern = (std::filesystem::temp_directory_path() / "halcyra-fuzz-XXXXXX").string();
    if (pattern.size() >= sizeof detail::scratch || mkdtemp(pattern.data()) == nullptr) std::abort();
    pattern.copy(detail::scratch, pattern.size());
    std::atexit(detail::RemoveScratch);
  }
  return detail::scratch;
}

// Writes the bytes as the whole file, creating its folder.
inline void WriteFile(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::abort();
}

inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
  WriteFile(file, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace fuzz_support
