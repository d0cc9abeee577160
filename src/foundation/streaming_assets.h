#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Halcyra {

// Reads the files packed into the application package (the streaming assets) through the packed-file
// index "StreamAssetsFile.txt" found at the package root. The index is loaded once, on first use, from
// the engine's streaming assets folder; a failed set-up makes every operation fail from then on.
class StreamingAssets {
 public:
  static constexpr std::string_view kIndexFileName = "StreamAssetsFile.txt";

  // The packed-file index: which logical paths may be served, where each one lives, and how many
  // leading bytes every packed file carries.
  class Data {
   public:
    using Entry = std::pair<std::string, std::string>;  // logical path, physical name

    // Parses the index JSON; an empty text is an index that lists nothing. Absent members keep their
    // defaults (no map, offset 0, no entries). Throws std::runtime_error on bad JSON, a member of the
    // wrong type, a negative offset or a logical path listed twice.
    static Data Parse(std::string_view json_text);
    // The index JSON, with the two path arrays filled from the map in index order.
    std::string ToJson() const;

    // Adds one entry at the end; throws std::invalid_argument when the logical path is listed already.
    void Add(std::string logical_path, std::string physical_name);
    // The physical name of a listed logical path, or nullptr.
    const std::string* Find(std::string_view logical_path) const;
    const std::vector<Entry>& Entries() const { return entries_; }

    bool usePathMap = false;
    int32_t byteOffset = 0;

   private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> positions_;
  };

  static int32_t FileByteOffset();
  static bool Existed(std::string_view filePath);
  static std::string ReadAllText(std::string_view filePath);
  static std::optional<std::vector<uint8_t>> ReadAllBytes(std::string_view filePath);
  static std::string GetPhysicPath(std::string_view filePath);
  static std::string FindFileStartWith(std::string_view filePrefix);
};

}  // namespace Halcyra
