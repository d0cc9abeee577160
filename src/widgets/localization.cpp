/*
 * Looks texts up in a dictionary that is read on first use and then kept in a function-local
 * static. Get asks TheDictionary, which fills the optional behind Loaded by calling Read. Read
 * reports failures by throwing, and TheDictionary turns them into a log entry and an empty
 * dictionary. Reset clears the optional, so the next Get starts over.
 */
#include "widgets/localization.h"

#include <map>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "base/host_config.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/core/console.h"

namespace widgets {

namespace {

using Dictionary = std::map<std::string, std::string, std::less<>>;

// An unset optional means not read yet, a set but empty one means read without any text;
// TheDictionary tells the two apart.
std::optional<Dictionary>& Loaded() {
  static std::optional<Dictionary> dictionary;
  return dictionary;
}

// The texts by key; a failure names its cause.
Dictionary Read() {
  const base::HostConfig& config = base::HostConfig::Current();
  const std::string bundle = config.GetString(Localization::kBundleKey, "");
  const std::string asset = config.GetString(Localization::kAssetKey, "");
  if (bundle.empty() || asset.empty()) {
    throw std::runtime_error("no dictionary is set (" + std::string(Localization::kBundleKey) + ", " +
                             std::string(Localization::kAssetKey) + ")");
  }
  const std::shared_ptr<engine::AssetBundle> open = engine::AssetBundle::FindLoaded(bundle);
  if (!open) throw std::runtime_error("the bundle " + bundle + " of the dictionary is not open");
  const std::shared_ptr<engine::TextAsset> text = open->LoadAsset<engine::TextAsset>(asset);
  if (!text) throw std::runtime_error("the bundle " + bundle + " holds no text asset " + asset);
  // With exceptions turned off, a syntax error comes back as a discarded value, so broken JSON and
  // a valid list end in the same message.
  const nlohmann::json document = nlohmann::json::parse(text->text(), nullptr, false);
  if (document.is_discarded() || !document.is_object())
    throw std::runtime_error("the dictionary " + bundle + ":" + asset + " is not a JSON object");
  Dictionary dictionary;
  for (const auto& [key, value] : document.items()) {
    if (!value.is_string())
      throw std::runtime_error("the dictionary " + bundle + ":" + asset + " has no text for \"" + key + "\"");
    dictionary.emplace(key, value.get<std::string>());
  }
  return dictionary;
}

const Dictionary& TheDictionary() {
  std::optional<Dictionary>& loaded = Loaded();
  if (!loaded) {
    try {
      loaded = Read();
    } catch (const std::exception& error) {
      engine::Debug::LogError(std::string("Localization: ") + error.what());
      // Stores an empty dictionary, so later lookups neither read nor log again until Reset.
      loaded.emplace();
    }
  }
  return *loaded;
}

}  // namespace

std::string Localization::Get(std::string_view key) {
  const Dictionary& dictionary = TheDictionary();
  auto found = dictionary.find(key);
  return found == dictionary.end() ? std::string(key) : found->second;
}

void Localization::Reset() { Loaded().reset(); }

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::Localization, "Localization")
