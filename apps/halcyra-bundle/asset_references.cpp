/*
 * Finds the asset references in a JSON content document and resolves them against the scanned
 * source tree. Collect walks the document, FindAsset matches a name inside one bundle, and
 * CheckAssetReferences joins the two, turning the first reference that does not resolve into a
 * ToolError.
 */
#include "asset_references.h"

#include "engine/assets/bundle_description.h"
#include "tool_error.h"

namespace bundle_tool {
namespace {

// An object whose "$bundle" and "$asset" are both strings is a leaf: {"$bundle": "UI/Login",
// "$asset": "Logo.png"} yields "ui/login" and "Logo.png", and its other members are not searched.
// Other objects and arrays are walked item by item.
void Collect(const nlohmann::json& value, std::vector<AssetReference>& found) {
  if (value.is_object()) {
    auto bundle = value.find("$bundle");
    auto asset = value.find("$asset");
    if (bundle != value.end() && asset != value.end() && bundle->is_string() && asset->is_string()) {
      found.push_back({engine::ToLowerAscii(bundle->get<std::string>()), asset->get<std::string>()});
      return;
    }
    for (const nlohmann::json& item : value) Collect(item, found);
  } else if (value.is_array()) {
    for (const nlohmann::json& item : value) Collect(item, found);
  }
}

const SourceAsset* FindAsset(const SourceBundle& bundle, const std::string& asked) {
  std::string name = engine::ToLowerAscii(asked);
  for (const SourceAsset& asset : bundle.assets) {
    // ReadBundle sorts the assets by name, so when several match, the first in that order wins.
    if (asset.name == name || engine::ShortAssetName(asset.name) == name) return &asset;
  }
  return nullptr;
}

}  // namespace

const SourceAsset* FindReferencedAsset(const SourceTree& tree, const AssetReference& reference) {
  // Lowered here because ControllerCheck passes the bundle name just as it receives it.
  const SourceBundle* bundle = tree.FindBundle(engine::ToLowerAscii(reference.bundle));
  return bundle ? FindAsset(*bundle, reference.asset) : nullptr;
}

std::vector<AssetReference> FindAssetReferences(const nlohmann::json& document) {
  std::vector<AssetReference> found;
  Collect(document, found);
  return found;
}

void CheckAssetReferences(const SourceTree& tree, const nlohmann::json& document, const std::string& where) {
  for (const AssetReference& reference : FindAssetReferences(document)) {
    const SourceBundle* bundle = tree.FindBundle(reference.bundle);
    if (bundle == nullptr) {
      throw ToolError(where + ": references the asset \"" + reference.asset + "\" of an unknown bundle \"" +
                      reference.bundle + "\"");
    }
    if (!FindAsset(*bundle, reference.asset)) {
      throw ToolError(where + ": references an unknown asset \"" + reference.asset + "\" of bundle \"" +
                      reference.bundle + "\"");
    }
  }
}

}  // namespace bundle_tool
