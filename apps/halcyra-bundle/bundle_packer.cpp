/*
 * Serialises source bundles and the manifest into bundle container files. Both paths fill an
 * engine::BundleWriter and hand it to WriteBundle, which builds the bytes and writes them
 * atomically.
 */
#include "bundle_packer.h"

#include <fstream>
#include <sstream>

#include "base/atomic_file.h"
#include "engine/assets/bundle_writer.h"
#include "tool_error.h"

namespace bundle_tool {
namespace {

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ToolError(file.string() + ": cannot read the file");
  std::ostringstream bytes;
  // An empty file inserts nothing and comes back as an empty string, not as an error.
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBundle(const engine::BundleWriter& writer, const std::filesystem::path& file) {
  base::WriteFileAtomically(file, writer.Build());
}

}  // namespace

void PackBundle(const SourceBundle& bundle, const std::filesystem::path& file) {
  engine::BundleWriter writer(bundle.name);
  for (const SourceAsset& asset : bundle.assets) {
    if (asset.kind.scene) {
      // A scene goes in under its bare file name with its case kept: "maps/Day.scene" becomes
      // "Day". ReadBundle has already refused stems that clash within the bundle.
      writer.AddScene(asset.file.stem().string(), ReadBytes(asset.file));
    } else {
      writer.AddAsset(asset.name, asset.kind.type, ReadBytes(asset.file));
    }
  }
  WriteBundle(writer, file);
}

void PackManifest(const std::vector<BuiltBundle>& bundles, const std::string& name,
                  const std::filesystem::path& file) {
  nlohmann::json manifest = {{"bundles", nlohmann::json::array()}, {"variants", nlohmann::json::array()}};
  for (const BuiltBundle& bundle : bundles) {
    manifest["bundles"].push_back(
        {{"name", bundle.name}, {"hash", bundle.md5}, {"dependencies", bundle.dependencies}});
    // A variant is listed in both arrays.
    if (bundle.variant) manifest["variants"].push_back(bundle.name);
  }
  engine::BundleWriter writer(name);
  writer.AddAsset("AssetBundleManifest", "AssetBundleManifest", manifest.dump(2));
  WriteBundle(writer, file);
}

}  // namespace bundle_tool
