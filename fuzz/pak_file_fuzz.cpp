// Reads arbitrary bytes as a pack file. The index must load exactly when its count fits the file; then
// every listed name reads back as the bytes of its range when that lies inside the file and as none
// otherwise, the same through one kept-open stream, and its texture decodes or gives none.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "client/pak_file.h"
#include "support/scratch_folder.h"

namespace {

constexpr size_t kEntrySize = 268;
constexpr size_t kNameSize = 256;

struct Range {
  int64_t start;
  int64_t size;
};

int32_t ReadI32(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                              uint32_t{p[3]} << 24);
}

// The index as the format describes it, first entry of a name winning; none when it does not fit.
std::optional<std::map<std::string, Range>> ExpectedIndex(std::span<const uint8_t> file) {
  if (file.size() < 4) return std::nullopt;
  const int32_t count = ReadI32(file.data());
  if (count < 0 || static_cast<size_t>(count) > (file.size() - 4) / kEntrySize) return std::nullopt;
  std::map<std::string, Range> index;
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t* entry = file.data() + 4 + static_cast<size_t>(i) * kEntrySize;
    const auto* name = reinterpret_cast<const char*>(entry + 12);
    index.try_emplace(std::string(name, strnlen(name, kNameSize)),
                      Range{ReadI32(entry + 4), ReadI32(entry + 8)});
  }
  return index;
}

void CheckReads(Vesk::PakFile& pak, const std::map<std::string, Range>& index,
                std::span<const uint8_t> file) {
  for (const auto& [name, range] : index) {
    if (!pak.ContainFile(name)) std::abort();
    std::optional<base::Bytes> bytes = pak.getFileData(name);
    const bool inside =
        range.start >= 0 && range.size >= 0 && static_cast<uint64_t>(range.start + range.size) <= file.size();
    if (bytes.has_value() != inside) std::abort();
    if (inside && !std::equal(bytes->begin(), bytes->end(), file.begin() + range.start,
                              file.begin() + range.start + range.size)) {
      std::abort();
    }
    pak.getTextureFromFile(name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> file(data, size);
  const auto path = fuzz_support::ScratchFolder() / "game.pak";
  fuzz_support::WriteFile(path, file);
  const std::optional<std::map<std::string, Range>> index = ExpectedIndex(file);
  Vesk::PakFile pak;
  if (pak.loadPakFile(path.string()) != index.has_value()) std::abort();
  if (!index) return 0;
  CheckReads(pak, *index, file);
  pak.openFile();
  CheckReads(pak, *index, file);
  pak.closeFile();
  return 0;
}
