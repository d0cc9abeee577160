/*
 * Writes the saved offset and tiling to one named texture of the material that OwnMaterialAt
 * finds.
 */
#include "render/fixed_uv.h"

#include "render/own_material.h"

namespace {

void DescribeFixedUv(engine::TypeBuilder<FixedUv>& type) {
  type.Field("materialIndex", &FixedUv::materialIndex)
      .Field("texName", &FixedUv::texName)
      .Field("uvTiling", &FixedUv::uvTiling)
      .Field("uvOffset", &FixedUv::uvOffset);
}

}  // namespace

ENGINE_DEFINE_TYPE(FixedUv, "FixedUv", &DescribeFixedUv)

void FixedUv::Refresh() {
  std::shared_ptr<engine::Material> material = Halcyra::OwnMaterialAt(*this, materialIndex);
  if (!material) return;
  // A default value is skipped, not written: after a refresh with (0.5, 0), refreshing with (0, 0)
  // keeps 0.5 on the material.
  if (uvOffset != engine::Vector2(0.0f, 0.0f)) material->SetTextureOffset(texName, uvOffset);
  if (uvTiling != engine::Vector2(1.0f, 1.0f)) material->SetTextureScale(texName, uvTiling);
}
