#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content_builder.h"
#include "source_tree.h"

namespace bundle_tool {

// Writes a source bundle as a bundle container file.
void PackBundle(const SourceBundle& bundle, const std::filesystem::path& file);

// Writes the manifest bundle: one asset "AssetBundleManifest" describing the built bundles.
void PackManifest(const std::vector<BuiltBundle>& bundles, const std::string& name,
                  const std::filesystem::path& file);

}  // namespace bundle_tool
