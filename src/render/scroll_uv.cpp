/*
 * Awake fetches the target material and zeroes one running offset per configured entry; Update
 * then advances each offset and writes it to the material under the entry's texture name.
 */
#include "render/scroll_uv.h"

#include "engine/core/time.h"
#include "render/own_material.h"

namespace {

void DescribeScrollUv(engine::TypeBuilder<ScrollUv>& type) {
  type.Field("_uvScrolls", &ScrollUv::_uvScrolls).Field("materialIndex", &ScrollUv::materialIndex);
}

}  // namespace

const engine::RecordInfo& ScrollUv::UVScrollCfg::StaticRecord() {
  static const engine::RecordInfo info =
      engine::MakeRecord<UVScrollCfg>("ScrollUv.UVScrollCfg", [](engine::RecordBuilder<UVScrollCfg>& record) {
        record.Field("texName", &UVScrollCfg::texName).Field("uvOffset", &UVScrollCfg::uvOffset);
      });
  return info;
}

ENGINE_DEFINE_TYPE(ScrollUv, "ScrollUv", &DescribeScrollUv)

void ScrollUv::Awake() {
  _dstMat = Halcyra::OwnMaterialAt(*this, materialIndex);
  _uvPos.assign(_uvScrolls.size(), engine::Vector2::zero);
}

void ScrollUv::Update() {
  if (!_dstMat) return;
  const float step = engine::Time::smoothDeltaTime();
  // Both sizes are checked because _uvPos is sized once in Awake: entries added later have no
  // offset and are skipped. With uvOffset.x 0.5 and a step of 0.02, x grows by 0.01.
  for (std::size_t i = 0; i < _uvScrolls.size() && i < _uvPos.size(); ++i) {
    _uvPos[i] += _uvScrolls[i].uvOffset * step;
    _dstMat->SetTextureOffset(_uvScrolls[i].texName, _uvPos[i]);
  }
}
