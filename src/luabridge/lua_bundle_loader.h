#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "luabind/file_source.h"

namespace Vesk {

// Reads scripts from the Lua bundles through the asset manager: a script name becomes the asset
// name prefix + name + ".lua.bytes", lower-cased, found through a table of the Lua bundles' assets
// built from the manifest (the first bundle in manifest order wins).
class LuaBundleLoader : public luabind::FileSource {
 public:
  // A loader with an empty table, installed as the state's file source (replacing any earlier one)
  // when becomeFileSource.
  static std::shared_ptr<LuaBundleLoader> Create(bool becomeFileSource = true);

  void SetupLoadTable(const std::string& luaBundlePrefix, const std::string& assetNamePrefix);
  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& fileName) override;
  std::optional<std::vector<std::uint8_t>> ReadAssetBundleFile(const std::string& fileName);
  // Unloads every Lua bundle at once; the table stays.
  void UnloadAllLuaBundles();
  // Forgets the table and the bundles without unloading anything.
  void Destroy();

  // "main" and "main.lua" become "main.lua.bytes"; the extension test is case-sensitive.
  static std::string ExtendedName(const std::string& fileName);

  const std::string& AssetPrefxi() const { return assetPrefix_; }
  const std::map<std::string, std::string>& lookup() const { return lookup_; }
  const std::set<std::string>& loadedBundles() const { return loadedBundles_; }

 private:
  std::string assetPrefix_;
  std::map<std::string, std::string> lookup_;
  std::set<std::string> loadedBundles_;
};

}  // namespace Vesk
