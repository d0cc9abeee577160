#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "asset_type_table.h"

namespace bundle_tool {

struct SourceAsset {
  std::string name;  // path inside the bundle folder, lower case, extension kept
  AssetKind kind;
  std::filesystem::path file;
  std::optional<nlohmann::json> document;  // the parsed payload of JSON kinds
};

struct SourceBundle {
  std::string name;  // folder path under bundles/, lower case
  std::filesystem::path folder;
  std::vector<SourceAsset> assets;  // in bundle order (by name)
  bool variant = false;
  std::vector<std::string> declared_dependencies;
};

struct SourceScene {
  std::string name;  // file name without extension, case kept
  std::filesystem::path file;
  nlohmann::json document;
};

// A source folder read and checked: bundles/ (with the optional bundles/bundles.json), scenes/,
// streaming/ and host.json. Scanning throws ToolError (or ContentError for bad JSON) on the first fault.
class SourceTree {
 public:
  static SourceTree Scan(const std::filesystem::path& root);

  const std::vector<SourceBundle>& bundles() const { return bundles_; }
  const std::vector<SourceScene>& scenes() const { return scenes_; }
  // Files of streaming/, as paths relative to it with "/" separators, in name order.
  const std::vector<std::string>& streaming_files() const { return streaming_files_; }
  const std::filesystem::path& root() const { return root_; }
  const std::optional<std::filesystem::path>& host_json() const { return host_json_; }

  const SourceBundle* FindBundle(const std::string& name) const;

 private:
  void ScanBundles();
  void CollectBundleFolders(const std::filesystem::path& folder);
  SourceBundle ReadBundle(const std::filesystem::path& folder) const;
  void ApplyBundlesConfig(const std::filesystem::path& file);
  void ScanScenes();
  void ScanStreaming();
  void ScanHostJson();

  std::filesystem::path root_;
  std::vector<SourceBundle> bundles_;
  std::map<std::string, size_t> bundle_index_;
  std::vector<SourceScene> scenes_;
  std::vector<std::string> streaming_files_;
  std::optional<std::filesystem::path> host_json_;
};

}  // namespace bundle_tool
