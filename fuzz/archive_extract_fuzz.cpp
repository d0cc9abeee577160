// Extracts an in-memory zip archive into a scratch folder: whatever the bytes, the extractor must fail
// cleanly or write only inside the folder, within the output limits.
#include <stdlib.h>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

#include "base/host_config.h"
#include "client/zip_extraction.h"

namespace {

namespace fs = std::filesystem;

// A plain buffer, so the exit handler can still read it after static objects are gone.
char scratch[4096];

void RemoveScratch() {
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
}

fs::path Scratch() {
  if (scratch[0] == '\0') {
    std::string pattern = (fs::temp_directory_path() / "archive-fuzz-XXXXXX").string();
    if (pattern.size() >= sizeof scratch || mkdtemp(pattern.data()) == nullptr) abort();
    pattern.copy(scratch, pattern.size());
    std::atexit(RemoveScratch);
  }
  return scratch;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  base::HostConfig::Current().Set("archive.maxOutputBytes", "4194304");
  const fs::path root = Scratch();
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
    if (entry.path() != target) abort();  // something was written beside the target
  }
  fs::remove_all(target);
  return 0;
}
