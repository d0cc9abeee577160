#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "source_tree.h"

namespace bundle_tool {

struct BuiltBundle {
  std::string name;
  std::string md5;  // lower-case hex MD5 of the bundle file
  uint64_t size = 0;
  std::string package_path;               // "AssetBundle/<name>-<md5>", relative to StreamingAssets/
  std::vector<std::string> dependencies;  // the full ordered list
  bool variant = false;
};

// What a build put into the package folder, for the steps that describe the package.
struct BuiltContent {
  std::vector<BuiltBundle> bundles;        // in manifest order
  std::vector<std::string> package_files;  // every file written below StreamingAssets/, in write order
};

// Writes a scanned source tree into an (empty) content folder: StreamingAssets/ with the bundles, the
// manifest bundle and the streaming files; Scenes/ with the built-in scenes; host.json.
class ContentBuilder {
 public:
  ContentBuilder(const SourceTree& tree, std::filesystem::path out);
  BuiltContent Build();

 private:
  void CheckDocuments() const;
  void WriteBundles();
  void WriteManifestBundle();
  void WriteFileInfoAndVersion();
  void CopyStreamingFiles();
  void CopyScenes() const;
  void CopyHostJson() const;
  std::filesystem::path PackagePath(const std::string& relative) const;
  void ClaimPackagePath(const std::string& relative);

  const SourceTree& tree_;
  std::filesystem::path out_;
  BuiltContent built_;
};

}  // namespace bundle_tool
