#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

namespace Halcyra {

// Reads the files packed into the application package (the streaming assets) through the packed-file
// index "StreamAssetsFile.txt" found at the package root. The index is loaded once, on first use, from
// the engine's streaming assets folder; a failed set-up makes every operation fail from then on.
class StreamingAssets {
 public:
  static constexpr std::string_view kIndexFileName = "StreamAssetsFile.txt";

  // The packed-file index: which logical paths may be served, where each one lives, and how many
  // leading bytes every packed file carries.
  struct Data {
    // Parses the index JSON; an empty text is an index that lists nothing. Absent members keep their
    // defaults (no map, offset 0, no entries). Throws std::runtime_error on bad JSON, a member of the
    // wrong type, a negative offset or a logical path listed twice.
    static Data Parse(std::string_view json_text);
    // The index JSON, with the two path arrays filled from the map in index order.
    std::string ToJson() const;

    bool usePathMap = false;
    int32_t byteOffset = 0;
    // Logical path to physical name, in index order; lists every servable file in both modes.
    base::OrderedMap<std::string, std::string> pathMap;
  };

  static int32_t FileByteOffset();
  static bool Existed(std::string_view filePath);
  static std::string ReadAllText(std::string_view filePath);
  static std::optional<std::vector<uint8_t>> ReadAllBytes(std::string_view filePath);
  static std::string GetPhysicPath(std::string_view filePath);
  static std::string FindFileStartWith(std::string_view filePrefix);
};

}  // namespace Halcyra
