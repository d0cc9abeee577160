#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/unreference_assets_field.h"
#include "engine/assets/material.h"
#include "engine/assets/scriptable_object.h"

namespace Vitrel {

// A material kept as its resource path and loaded on first use.
using UnreferenceMaterialField = UnreferenceAssetsField<engine::Material>;

// The material a QualityRenderer takes at each quality level, by level name.
class QualityMaterialConfig : public engine::ScriptableObject {
  ENGINE_OBJECT(QualityMaterialConfig, engine::ScriptableObject)

 public:
  using Callback =
      std::function<void(const std::string& qualityName, const std::shared_ptr<engine::Material>&)>;

  // Delivers the level's material, at once or once loaded; none at once for a level without entry.
  void GetMaterial(const std::string& qualityName, Callback callback);

  // Saved fields: parallel arrays, paired up to the shorter one (the first of a repeated name counts).
  std::vector<std::string> matKeys;
  std::vector<UnreferenceMaterialField> matValues;

 private:
  // Name to index into matValues, built on first use.
  std::optional<std::map<std::string, std::size_t, std::less<>>> lookup;
};

}  // namespace Vitrel
