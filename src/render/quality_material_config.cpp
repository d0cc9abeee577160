/*
 * Finds the material for a quality level by name and passes it to a callback. The two saved arrays
 * are turned into a name-to-index table on the first request, and the asset field at that index
 * then does the loading.
 */
#include "render/quality_material_config.h"

#include <algorithm>
#include <utility>

namespace Vitrel {

namespace {

void DescribeQualityMaterialConfig(engine::TypeBuilder<QualityMaterialConfig>& type) {
  type.Field("matKeys", &QualityMaterialConfig::matKeys)
      .Field("matValues", &QualityMaterialConfig::matValues);
}

}  // namespace

ENGINE_DEFINE_TYPE(QualityMaterialConfig, "Vitrel.QualityMaterialConfig", &DescribeQualityMaterialConfig)

void QualityMaterialConfig::GetMaterial(const std::string& qualityName, Callback callback) {
  // Built once: later changes to matKeys are not seen. With three keys and two values only indices
  // 0 and 1 enter, so the third name counts as missing.
  if (!lookup) {
    lookup.emplace();
    for (std::size_t i = 0; i < std::min(matKeys.size(), matValues.size()); ++i)
      lookup->try_emplace(matKeys[i], i);
  }
  auto found = lookup->find(qualityName);
  if (found == lookup->end()) {
    callback(qualityName, nullptr);
    return;
  }
  matValues[found->second].GetAsset(
      [qualityName, callback = std::move(callback)](const std::shared_ptr<engine::Material>& material) {
        callback(qualityName, material);
      });
}

}  // namespace Vitrel
