/*
 * Converts the description of a bundle between its JSON text and its structs, and holds the name
 * helpers used for lookups. Parse first checks the root object, the format tag and the version,
 * then the name and both lists, and only then goes through the items. It is all or nothing: the
 * first bad item drops the whole description and sets the error text.
 */
#include "engine/assets/bundle_description.h"

#include <algorithm>

namespace engine {

namespace {

bool IsText(const nlohmann::json& value) { return value.is_string() && !value.get_ref<const std::string&>().empty(); }

// A missing key reads as JSON null, so absent, non-string and empty fields all fail the same
// IsText test. The object check must come first, because value() throws on anything but an object.
std::optional<BundleAssetEntry> ParseAsset(const nlohmann::json& item) {
  if (!item.is_object() || !IsText(item.value("name", nlohmann::json())) ||
      !IsText(item.value("type", nlohmann::json())) || !IsText(item.value("payload", nlohmann::json()))) {
    return std::nullopt;
  }
  return BundleAssetEntry{item["name"], item["type"], item["payload"]};
}

std::optional<BundleSceneEntry> ParseScene(const nlohmann::json& item) {
  if (!item.is_object() || !IsText(item.value("name", nlohmann::json())) ||
      !IsText(item.value("payload", nlohmann::json()))) {
    return std::nullopt;
  }
  return BundleSceneEntry{item["name"], item["payload"]};
}

}  // namespace

nlohmann::json BundleDescription::ToJson() const {
  // Starting from an explicit array makes an empty list come out as [], not null, which Parse
  // would refuse.
  nlohmann::json asset_list = nlohmann::json::array();
  for (const BundleAssetEntry& asset : assets) {
    asset_list.push_back({{"name", asset.name}, {"type", asset.type}, {"payload", asset.payload}});
  }
  nlohmann::json scene_list = nlohmann::json::array();
  for (const BundleSceneEntry& scene : scenes) {
    scene_list.push_back({{"name", scene.name}, {"payload", scene.payload}});
  }
  return {{"format", kFormatTag}, {"version", kVersion}, {"name", name}, {"assets", asset_list},
          {"scenes", scene_list}};
}

std::optional<BundleDescription> BundleDescription::Parse(std::string_view text, std::string* error) {
  // With exceptions turned off, malformed text yields a discarded value, tested on the next line.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    *error = "bundle.json is not a JSON object";
    return std::nullopt;
  }
  if (root.value("format", nlohmann::json()) != std::string(kFormatTag) ||
      root.value("version", nlohmann::json()) != kVersion) {
    *error = "bundle.json has an unknown format tag or version";
    return std::nullopt;
  }
  BundleDescription description;
  if (!IsText(root.value("name", nlohmann::json())) || !root.value("assets", nlohmann::json()).is_array() ||
      !root.value("scenes", nlohmann::json()).is_array()) {
    *error = "bundle.json lacks the bundle name, the asset list or the scene list";
    return std::nullopt;
  }
  description.name = root["name"];
  for (const nlohmann::json& item : root["assets"]) {
    std::optional<BundleAssetEntry> asset = ParseAsset(item);
    if (!asset) {
      *error = "bundle.json has an asset without name, type or payload";
      return std::nullopt;
    }
    description.assets.push_back(std::move(*asset));
  }
  for (const nlohmann::json& item : root["scenes"]) {
    std::optional<BundleSceneEntry> scene = ParseScene(item);
    if (!scene) {
      *error = "bundle.json has a scene without name or payload";
      return std::nullopt;
    }
    description.scenes.push_back(std::move(*scene));
  }
  return description;
}

// Only A to Z change, whatever the locale, so UTF-8 bytes outside ASCII and the length stay as
// they were.
std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

// Returns a view into the argument, so the caller's text must outlive it. Cutting the folders
// first keeps their dots out of it: "ui.v2/login" gives "login".
std::string_view ShortAssetName(std::string_view name) {
  size_t slash = name.find_last_of('/');
  std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
  size_t dot = file.find_last_of('.');
  return dot == std::string_view::npos ? file : file.substr(0, dot);
}

}  // namespace engine
