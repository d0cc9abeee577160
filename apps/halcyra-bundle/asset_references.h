#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "source_tree.h"

namespace bundle_tool {

struct AssetReference {
  std::string bundle;  // lower case
  std::string asset;
};

// The asset of the bundle that a reference names (full or short name, ignoring case); none when the
// bundle or the asset is missing.
const SourceAsset* FindReferencedAsset(const SourceTree& tree, const AssetReference& reference);

// Every asset reference ({"$bundle": ..., "$asset": ...}) in a content document, in document order.
std::vector<AssetReference> FindAssetReferences(const nlohmann::json& document);

// Throws ToolError when a reference in the document names a bundle or an asset the sources lack.
void CheckAssetReferences(const SourceTree& tree, const nlohmann::json& document, const std::string& where);

}  // namespace bundle_tool
