// Extracts an in-memory zip archive into a scratch folder: whatever the bytes, the extractor must fail
// cleanly or write only inside the folder, within the output limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <span>

#include "base/host_config.h"
#include "client/zip_extraction.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  base::HostConfig::Current().Set("archive.maxOutputBytes", "4194304");
  const fs::path root = fuzz_support::ScratchFolder();
  const fs::path target = root / "target";
  fs::create_directories(target);
  for (auto backslash : {Vesk::ZipExtraction::Backslash::Separator, Vesk::ZipExtraction::Backslash::Character}) {
    try {
      Vesk::ZipExtraction extraction(Vesk::ZipReader::OpenMemory(std::span<const uint8_t>(data, size)), target,
                                     backslash);
      while (!extraction.AtEnd()) extraction.ExtractNext();
    } catch (const std::exception&) {
    }
  }
  for (const auto& entry : fs::directory_iterator(root)) {
    if (entry.path() != target) std::abort();  // something was written beside the target
  }
  fs::remove_all(target);
  return 0;
}
