/*
 * Turns manifest JSON into a checked list of bundles and back, and answers questions about a
 * bundle by its name. Parse relies on helpers that throw at the first malformed part and catches
 * the exception itself, so a caller gets a whole manifest or none. The queries scan the list from
 * the front and use the first match.
 */
#include "engine/assets/asset_bundle_manifest.h"

#include <set>
#include <stdexcept>

namespace engine {

ENGINE_DEFINE_TYPE(AssetBundleManifest, "AssetBundleManifest")

namespace {

// An empty list is accepted, an empty text in it is not. `what` only names the list in the error.
std::vector<std::string> TextList(const nlohmann::json& list, const char* what) {
  if (!list.is_array()) throw std::runtime_error(std::string(what) + " is not a list");
  std::vector<std::string> texts;
  for (const nlohmann::json& item : list) {
    if (!item.is_string() || item.get_ref<const std::string&>().empty()) {
      throw std::runtime_error(std::string(what) + " holds an entry that is not a name");
    }
    texts.push_back(item);
  }
  return texts;
}

AssetBundleManifest::Bundle ReadBundle(const nlohmann::json& item) {
  if (!item.is_object() || !item.value("name", nlohmann::json()).is_string() ||
      !item.value("hash", nlohmann::json()).is_string()) {
    throw std::runtime_error("a bundle entry lacks its name or hash");
  }
  AssetBundleManifest::Bundle bundle{item["name"], item["hash"], {}};
  if (bundle.name.empty()) throw std::runtime_error("a bundle entry has an empty name");
  // A missing list means no dependencies; one that is present but malformed still throws.
  bundle.dependencies = TextList(item.value("dependencies", nlohmann::json::array()), "dependencies");
  return bundle;
}

}  // namespace

// Takes both lists as given: repeated names and unlisted variants are checked in Parse alone.
AssetBundleManifest::AssetBundleManifest(std::vector<Bundle> bundles, std::vector<std::string> variants)
    : Object("AssetBundleManifest"), bundles_(std::move(bundles)), variants_(std::move(variants)) {}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view text, std::string* error) {
  try {
    nlohmann::json root = nlohmann::json::parse(text);
    if (!root.is_object()) throw std::runtime_error("not a JSON object");
    std::vector<Bundle> bundles;
    std::set<std::string, std::less<>> names;
    auto list = root.find("bundles");
    if (list == root.end() || !list->is_array()) throw std::runtime_error("no bundle list");
    for (const nlohmann::json& item : *list) {
      bundles.push_back(ReadBundle(item));
      // insert reports false for a name already in the set, so a second "textures" entry ends the
      // parse.
      if (!names.insert(bundles.back().name).second) {
        throw std::runtime_error("bundle " + bundles.back().name + " is listed twice");
      }
    }
    std::vector<std::string> variants = TextList(root.value("variants", nlohmann::json::array()), "variants");
    for (const std::string& variant : variants) {
      // Checked once all bundles are read, so a variant such as "textures.hd" may refer to any
      // entry, wherever it stands in the list.
      if (!names.contains(variant)) throw std::runtime_error("variant " + variant + " is not a listed bundle");
    }
    return std::make_shared<AssetBundleManifest>(std::move(bundles), std::move(variants));
  } catch (const std::exception& failure) {
    *error = std::string("not a bundle manifest: ") + failure.what();
    return nullptr;
  }
}

nlohmann::json AssetBundleManifest::ToJson() const {
  nlohmann::json bundles = nlohmann::json::array();
  for (const Bundle& bundle : bundles_) {
    bundles.push_back({{"name", bundle.name}, {"hash", bundle.hash}, {"dependencies", bundle.dependencies}});
  }
  // Both keys are written even when their lists are empty.
  return {{"bundles", bundles}, {"variants", variants_}};
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  for (const Bundle& bundle : bundles_) names.push_back(bundle.name);
  return names;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundleName) const {
  const Bundle* bundle = Find(bundleName);
  // Returns the stored list without following the dependencies of its members, so it must already
  // be complete when the manifest is made.
  return bundle ? bundle->dependencies : std::vector<std::string>{};
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view bundleName) const {
  const Bundle* bundle = Find(bundleName);
  return bundle ? bundle->hash : std::string();
}

// Compares exact text, case included. The pointer leads into bundles_ and is valid only while the
// manifest lives.
const AssetBundleManifest::Bundle* AssetBundleManifest::Find(std::string_view name) const {
  for (const Bundle& bundle : bundles_) {
    if (bundle.name == name) return &bundle;
  }
  return nullptr;
}

}  // namespace engine
