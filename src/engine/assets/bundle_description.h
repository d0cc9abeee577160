#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// One asset of a bundle: its lower-case name ("lua/net/msg.lua.bytes"), the registered class name of
// its type and the archive entry that holds its payload.
struct BundleAssetEntry {
  std::string name;
  std::string type;
  std::string payload;
};

// One scene of a scene bundle: its name as given ("Main") and the archive entry of its payload.
struct BundleSceneEntry {
  std::string name;
  std::string payload;
};

// The contents of a bundle's "bundle.json": the bundle's name, its assets in bundle order and its scenes.
struct BundleDescription {
  static constexpr std::string_view kEntryName = "bundle.json";
  static constexpr std::string_view kFormatTag = "halcyra-bundle";
  static constexpr int kVersion = 1;

  std::string name;
  std::vector<BundleAssetEntry> assets;
  std::vector<BundleSceneEntry> scenes;

  nlohmann::json ToJson() const;
  // Reads the JSON text of "bundle.json"; none with the reason in `error` when it is not one.
  static std::optional<BundleDescription> Parse(std::string_view text, std::string* error);
};

// ASCII lower case: bundle and asset names are compared this way.
std::string ToLowerAscii(std::string_view text);
// The file name without folders and without its last extension ("lua/net/msg.lua.bytes" gives "msg.lua").
std::string_view ShortAssetName(std::string_view name);

}  // namespace engine
