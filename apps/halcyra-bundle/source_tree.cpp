/*
 * Scans a source folder into memory: bundles with their assets and parsed JSON, built-in scenes,
 * streaming file names and the optional host settings. Scan runs the four passes, and a part that
 * does not exist is left empty. Bundles are collected, sorted, indexed by name and only then
 * changed by bundles.json, because the config looks bundles up in that index. Bundles, assets,
 * scenes and streaming names are sorted, so their order does not depend on how the file system
 * lists them.
 */
#include "source_tree.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/bundle_description.h"
#include "engine/scene/content_json.h"
#include "names.h"
#include "tool_error.h"

namespace bundle_tool {
namespace fs = std::filesystem;
namespace {

const char kBundlesConfig[] = "bundles.json";

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ToolError(file.string() + ": cannot read the file");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

nlohmann::json ReadJson(const fs::path& file) {
  return engine::ParseContentJson(ReadFile(file), file.string());
}

std::vector<fs::path> SortedEntries(const fs::path& folder) {
  std::vector<fs::path> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) entries.push_back(entry.path());
  std::sort(entries.begin(), entries.end());
  return entries;
}

// With top set, bundles.json is ignored; in a deeper folder it counts as a file like any other and
// makes that folder a bundle.
bool HoldsFiles(const fs::path& folder, bool top) {
  for (const fs::path& entry : SortedEntries(folder)) {
    if (top && entry.filename() == kBundlesConfig) continue;
    if (!fs::is_directory(entry)) return true;
  }
  return false;
}

void RequireFolder(const fs::path& folder) {
  if (!fs::is_directory(folder)) throw ToolError(folder.string() + ": not a folder");
}

std::vector<std::string> ReadNameList(const nlohmann::json& value, const std::string& where) {
  if (!value.is_array()) throw ToolError(where + ": expected an array of bundle names");
  std::vector<std::string> names;
  for (const nlohmann::json& item : value) {
    if (!item.is_string()) throw ToolError(where + ": expected an array of bundle names");
    // Bundle names are kept in lower case, so "Fonts" in the config finds the bundle "fonts".
    names.push_back(engine::ToLowerAscii(item.get<std::string>()));
  }
  return names;
}

}  // namespace

SourceTree SourceTree::Scan(const fs::path& root) {
  SourceTree tree;
  tree.root_ = root;
  RequireFolder(root);
  tree.ScanBundles();
  tree.ScanScenes();
  tree.ScanStreaming();
  tree.ScanHostJson();
  return tree;
}

const SourceBundle* SourceTree::FindBundle(const std::string& name) const {
  // The index holds positions, not pointers, so it stays right when the tree is moved or copied.
  // The pointer returned leads into bundles_ and is good only while this tree lives.
  auto found = bundle_index_.find(name);
  return found == bundle_index_.end() ? nullptr : &bundles_[found->second];
}

void SourceTree::ScanBundles() {
  fs::path folder = root_ / "bundles";
  if (!fs::exists(folder)) return;
  RequireFolder(folder);
  CollectBundleFolders(folder);
  // Sorted before indexing, since a later sort would move bundles away from their stored
  // positions.
  std::sort(bundles_.begin(), bundles_.end(),
            [](const SourceBundle& a, const SourceBundle& b) { return a.name < b.name; });
  for (size_t i = 0; i < bundles_.size(); ++i) {
    // Names are lowered paths, so folders UI and ui on a case-sensitive file system collide here.
    if (!bundle_index_.emplace(bundles_[i].name, i).second) {
      throw ToolError("duplicate bundle name \"" + bundles_[i].name + "\" (" + bundles_[i].folder.string() +
                      " and " + bundles_[bundle_index_[bundles_[i].name]].folder.string() + ")");
    }
  }
  if (fs::exists(folder / kBundlesConfig)) ApplyBundlesConfig(folder / kBundlesConfig);
}

// The first folder on each path down from bundles/ that directly holds a file is a bundle; every file
// below it belongs to it.
void SourceTree::CollectBundleFolders(const fs::path& folder) {
  bool top = folder == root_ / "bundles";
  if (!top && HoldsFiles(folder, false)) {
    // With bundles/ui holding only folders and bundles/ui/login holding logo.png, the bundle is
    // "ui/login". The descent stops here, so one bundle folder never sits inside another, and a
    // branch without files gives no bundle.
    bundles_.push_back(ReadBundle(folder));
    return;
  }
  if (top && HoldsFiles(folder, true)) {
    throw ToolError(folder.string() + ": asset files must sit in a bundle folder below bundles/");
  }
  for (const fs::path& entry : SortedEntries(folder)) {
    if (fs::is_directory(entry)) CollectBundleFolders(entry);
  }
}

SourceBundle SourceTree::ReadBundle(const fs::path& folder) const {
  SourceBundle bundle;
  bundle.folder = folder;
  bundle.name = engine::ToLowerAscii(RelativeName(folder, root_ / "bundles"));
  std::set<std::string> scene_names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) continue;
    if (!entry.is_regular_file()) throw ToolError(entry.path().string() + ": not a regular file");
    SourceAsset asset;
    asset.file = entry.path();
    // The name is relative to the bundle folder: Icons/Logo.PNG in ui/login becomes
    // "icons/logo.png".
    asset.name = engine::ToLowerAscii(RelativeName(entry.path(), folder));
    asset.kind = AssetKindOf(entry.path());
    if (asset.kind.json) asset.document = ReadJson(entry.path());
    // PackBundle stores scenes by stem alone, so a/Day.scene and b/day.scene clash although their
    // asset names differ.
    if (asset.kind.scene && !scene_names.insert(engine::ToLowerAscii(entry.path().stem().string())).second) {
      throw ToolError(entry.path().string() + ": duplicate scene name \"" + entry.path().stem().string() +
                      "\" in bundle \"" + bundle.name + "\"");
    }
    bundle.assets.push_back(std::move(asset));
  }
  std::sort(bundle.assets.begin(), bundle.assets.end(),
            [](const SourceAsset& a, const SourceAsset& b) { return a.name < b.name; });
  // After the sort equal names are neighbours, so comparing each asset with the one before it
  // finds every duplicate.
  for (size_t i = 1; i < bundle.assets.size(); ++i) {
    if (bundle.assets[i].name == bundle.assets[i - 1].name) {
      throw ToolError("duplicate asset name \"" + bundle.assets[i].name + "\" in bundle \"" + bundle.name +
                      "\" (" + bundle.assets[i - 1].file.string() + " and " + bundle.assets[i].file.string() +
                      ")");
    }
  }
  return bundle;
}

// bundles.json: {"variants": ["tex.hd", ...], "dependencies": {"ui/login": ["fonts", ...]}}.
void SourceTree::ApplyBundlesConfig(const fs::path& file) {
  nlohmann::json config = ReadJson(file);
  const std::string where = file.string();
  if (!config.is_object()) throw ToolError(where + ": expected a JSON object");
  auto bundle_named = [&](const std::string& name, const std::string& context) -> SourceBundle& {
    // Expects a lowered name and throws when no bundle has it, so a misspelt entry in the config
    // stops the scan.
    auto found = bundle_index_.find(name);
    if (found == bundle_index_.end())
      throw ToolError(where + ": " + context + " names no bundle \"" + name + "\"");
    return bundles_[found->second];
  };
  for (const auto& [key, value] : config.items()) {
    if (key == "variants") {
      for (const std::string& name : ReadNameList(value, where + ": \"variants\"")) {
        size_t dot = name.find('.');
        // The whole name, folders included, must hold exactly one dot with text on both sides:
        // "tex.hd" passes, while "tex", ".hd", "tex." and "a.b.c" are refused.
        if (dot == std::string::npos || dot == 0 || dot + 1 == name.size() ||
            name.find('.', dot + 1) != name.npos) {
          throw ToolError(where + ": variant bundle \"" + name + "\" is not named base.variant");
        }
        bundle_named(name, "\"variants\"").variant = true;
      }
    } else if (key == "dependencies") {
      if (!value.is_object()) throw ToolError(where + ": \"dependencies\" must be an object");
      for (const auto& [name, list] : value.items()) {
        SourceBundle& bundle = bundle_named(engine::ToLowerAscii(name), "\"dependencies\"");
        for (const std::string& dependency : ReadNameList(list, where + ": \"dependencies\" of " + name)) {
          // Called only for its check; the returned bundle is not needed.
          bundle_named(dependency, "a dependency of \"" + bundle.name + "\"");
          // Repeats and the bundle's own name may be stored here, as DependencyGraph drops both.
          bundle.declared_dependencies.push_back(dependency);
        }
      }
    } else {
      throw ToolError(where + ": unknown key \"" + key + "\"");
    }
  }
}

void SourceTree::ScanScenes() {
  fs::path folder = root_ / "scenes";
  if (!fs::exists(folder)) return;
  RequireFolder(folder);
  std::map<std::string, fs::path> seen;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) continue;
    // AssetKindOf throws by itself for an unknown extension; this refuses known kinds that are not
    // scenes, such as .png.
    if (!AssetKindOf(entry.path()).scene)
      throw ToolError(entry.path().string() + ": not a scene file (.scene)");
    std::string name = entry.path().stem().string();
    // Keyed by the lowered stem alone, because CopyScenes drops subfolders; the stored scene keeps
    // its name as written.
    auto [place, fresh] = seen.emplace(engine::ToLowerAscii(name), entry.path());
    if (!fresh) {
      throw ToolError("duplicate scene name \"" + name + "\" (" + place->second.string() + " and " +
                      entry.path().string() + ")");
    }
    scenes_.push_back({name, entry.path(), ReadJson(entry.path())});
  }
  std::sort(scenes_.begin(), scenes_.end(),
            [](const SourceScene& a, const SourceScene& b) { return a.name < b.name; });
}

void SourceTree::ScanStreaming() {
  fs::path folder = root_ / "streaming";
  if (!fs::exists(folder)) return;
  RequireFolder(folder);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) continue;
    if (!entry.is_regular_file()) throw ToolError(entry.path().string() + ": not a regular file");
    // Any extension is accepted and the contents are not read. The name keeps its case because it
    // becomes the path in the package.
    streaming_files_.push_back(RelativeName(entry.path(), folder));
  }
  std::sort(streaming_files_.begin(), streaming_files_.end());
}

void SourceTree::ScanHostJson() {
  fs::path file = root_ / "host.json";
  if (!fs::exists(file)) return;
  // Parsed only to refuse a wrong file early; the build later copies the file itself.
  if (!ReadJson(file).is_object())
    throw ToolError(file.string() + ": expected a JSON object of host settings");
  host_json_ = file;
}

}  // namespace bundle_tool
