/*
 * Builds the content folder in a fixed order: check the documents, write the bundles, then the
 * files that describe them, then the copied files. WriteBundles fills built_.bundles, from which
 * the manifest, file_info.txt and version.txt are made, so it has to run before them. Bundles,
 * descriptions and streaming files go through ClaimPackagePath, which both records a path and
 * refuses a second writer for it.
 */
#include "content_builder.h"

#include <algorithm>
#include <limits>

#include "asset_references.h"
#include "assets/asset_bundle_manifest_extension.h"
#include "assets/bundle_file_info.h"
#include "base/atomic_file.h"
#include "base/md5.h"
#include "bundle_packer.h"
#include "controller_check.h"
#include "dependency_graph.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/scene/content_document.h"
#include "engine/scene/triangle_list_json.h"
#include "foundation/streaming_assets_packer.h"
#include "tool_error.h"

namespace bundle_tool {
namespace fs = std::filesystem;
namespace {

const char kPackageFolder[] = "StreamingAssets";
const char kBundleFolder[] = "AssetBundle";
const char kManifestBundle[] = "AssetBundle";

void CopyFile(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  std::error_code error;
  // Without an overwrite option copy_file fails when the target exists, so a clash is reported
  // instead of replacing a file.
  fs::copy_file(from, to, error);
  if (error) throw ToolError(from.string() + ": cannot copy to " + to.string() + ": " + error.message());
}

}  // namespace

ContentBuilder::ContentBuilder(const SourceTree& tree, fs::path out) : tree_(tree), out_(std::move(out)) {}

// Good for one call per builder: built_ is never reset, so a second run would find its paths
// already claimed. The packed-file index is made after CopyStreamingFiles because it describes the
// filled package folder.
BuiltContent ContentBuilder::Build() {
  CheckDocuments();
  // Made here because WriteBundles creates folders only for the bundles it finds, while the
  // manifest and text files are written even when there are none.
  fs::create_directories(out_ / kPackageFolder / kBundleFolder);
  WriteBundles();
  WriteManifestBundle();
  WriteFileInfoAndVersion();
  CopyStreamingFiles();
  // The package folder's packed-file index, with no leading bytes and no path map.
  Halcyra::StreamingAssetsPacker::Pack(out_ / kPackageFolder, {});
  // Scenes and host.json go beside the package folder, not into it, so they claim no package path.
  CopyScenes();
  CopyHostJson();
  return built_;
}

void ContentBuilder::CheckDocuments() const {
  ControllerCheck controllers(tree_);
  for (const SourceBundle& bundle : tree_.bundles()) {
    for (const SourceAsset& asset : bundle.assets) {
      // Only files of a JSON kind carry a document; textures, audio and text files are skipped.
      if (!asset.document) continue;
      if (asset.kind.scene)
        engine::CheckObjectTree(*asset.document, engine::ContentKind::kScene, asset.file.string());
      if (asset.kind.type == "GameObject") {
        engine::CheckObjectTree(*asset.document, engine::ContentKind::kTemplate, asset.file.string());
      }
      // Read only so that bad mesh data fails here; the result is dropped.
      if (asset.kind.type == "Mesh") engine::ReadTriangleList(*asset.document, asset.file.string(), "");
      // Runs before the controller check, so a missing asset is reported by name before a
      // controller is read with it unresolved.
      CheckAssetReferences(tree_, *asset.document, asset.file.string());
      controllers.Check(asset);
    }
  }
  for (const SourceScene& scene : tree_.scenes()) {
    engine::CheckObjectTree(scene.document, engine::ContentKind::kScene, scene.file.string());
    CheckAssetReferences(tree_, scene.document, scene.file.string());
  }
}

void ContentBuilder::WriteBundles() {
  DependencyGraph graph(tree_);
  for (const SourceBundle& bundle : tree_.bundles()) {
    // The hash is part of the final name but is known only once the file is complete, so
    // "ui/login" is packed as AssetBundle/ui/login, hashed, and then renamed with "-" and its MD5
    // added.
    fs::path unhashed = PackagePath(std::string(kBundleFolder) + "/" + bundle.name);
    fs::create_directories(unhashed.parent_path());
    PackBundle(bundle, unhashed);
    BuiltBundle built;
    built.name = bundle.name;
    built.md5 = base::Md5HexOfFile(unhashed);
    built.size = fs::file_size(unhashed);
    built.package_path = std::string(kBundleFolder) + "/" + bundle.name + "-" + built.md5;
    built.dependencies = graph.AllDependencies(bundle.name);
    built.variant = bundle.variant;
    ClaimPackagePath(built.package_path);
    fs::rename(unhashed, PackagePath(built.package_path));
    built_.bundles.push_back(std::move(built));
  }
}

void ContentBuilder::WriteManifestBundle() {
  std::string relative = std::string(kBundleFolder) + "/" + kManifestBundle;
  ClaimPackagePath(relative);
  PackManifest(built_.bundles, kManifestBundle, PackagePath(relative));
}

// "file_info.txt" lists every bundle's size and md5; "version.txt" is the version text of the set.
void ContentBuilder::WriteFileInfoAndVersion() {
  std::vector<Halcyra::BundleFileInfo::Data> records;
  std::vector<engine::AssetBundleManifest::Bundle> manifest;
  std::vector<std::string> variants;
  for (const BuiltBundle& bundle : built_.bundles) {
    // Sizes are recorded as int32_t: 2147483647 bytes still fit, and one byte more is refused
    // before the cast below could change the value.
    if (bundle.size > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
      throw ToolError("bundle \"" + bundle.name + "\" is larger than the file information can record");
    }
    records.push_back({bundle.name, static_cast<int32_t>(bundle.size), bundle.md5});
    manifest.push_back({bundle.name, bundle.md5, bundle.dependencies});
    if (bundle.variant) variants.push_back(bundle.name);
  }
  Halcyra::BundleFileInfo info(records);
  std::string fileInfo = std::string(kBundleFolder) + "/file_info.txt";
  ClaimPackagePath(fileInfo);
  base::WriteFileAtomically(PackagePath(fileInfo), Halcyra::BundleFileInfo::Write(records));
  std::string version = std::string(kBundleFolder) + "/version.txt";
  ClaimPackagePath(version);
  base::WriteFileAtomically(PackagePath(version),
                            Halcyra::AssetBundleManifestExtension::CalculateVersion(
                                engine::AssetBundleManifest(manifest, variants), &info));
}

void ContentBuilder::CopyStreamingFiles() {
  for (const std::string& relative : tree_.streaming_files()) {
    // Bundles and descriptions have claimed their paths by now, so a streaming file
    // "AssetBundle/version.txt" is refused here.
    ClaimPackagePath(relative);
    CopyFile(tree_.root() / "streaming" / relative, PackagePath(relative));
  }
}

void ContentBuilder::CopyScenes() const {
  // Subfolders are dropped: scenes/city/Day.scene becomes Scenes/Day.scene. ScanScenes keeps the
  // names unique ignoring case, so no two scenes meet.
  for (const SourceScene& scene : tree_.scenes())
    CopyFile(scene.file, out_ / "Scenes" / (scene.name + ".scene"));
}

void ContentBuilder::CopyHostJson() const {
  if (tree_.host_json()) CopyFile(*tree_.host_json(), out_ / "host.json");
}

fs::path ContentBuilder::PackagePath(const std::string& relative) const {
  return out_ / kPackageFolder / relative;
}

// Two sources of the same package file (a streaming file named like a bundle) would overwrite each other.
void ContentBuilder::ClaimPackagePath(const std::string& relative) {
  std::vector<std::string>& files = built_.package_files;
  if (std::find(files.begin(), files.end(), relative) != files.end()) {
    throw ToolError("two sources write the package file \"" + relative + "\"");
  }
  files.push_back(relative);
}

}  // namespace bundle_tool
