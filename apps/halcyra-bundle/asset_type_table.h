#pragma once

#include <filesystem>
#include <string>

namespace bundle_tool {

// How a source file of a bundle is packed: the asset type written into the bundle, and whether its
// payload is content JSON (which may reference assets of other bundles).
struct AssetKind {
  std::string type;
  bool json = false;
  bool scene = false;
};

// The kind for a file name, chosen by its last extension (case-insensitive); throws ToolError for an
// extension no asset type is made from.
AssetKind AssetKindOf(const std::filesystem::path& file);

}  // namespace bundle_tool
