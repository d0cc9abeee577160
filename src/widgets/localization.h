#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace widgets {

// The widget package's localisation: a dictionary from key to text, read at the first lookup from the
// JSON text asset that the settings widgets.localization.bundle and widgets.localization.asset name (an
// object of texts by key, in a bundle that is open by then). Without the settings, or when the asset is
// missing or malformed, one console error tells why and every key gives itself, as does a key the
// dictionary lacks. It is a registered class but no component, so nothing can add it to an object or
// find it on one. Main thread only.
class Localization : public engine::Object {
  ENGINE_OBJECT(Localization, engine::Object)

 public:
  static constexpr std::string_view kBundleKey = "widgets.localization.bundle";
  static constexpr std::string_view kAssetKey = "widgets.localization.asset";

  // The text of the key, or the key itself.
  static std::string Get(std::string_view key);
  // Forgets the dictionary; the next lookup reads it again (after the settings or the bundle changed).
  static void Reset();
};

}  // namespace widgets
