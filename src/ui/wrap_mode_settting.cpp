/*
 * Applies the wrap mode on enabling and at no other moment, so changing either field later has no
 * effect until the next OnEnable.
 */
#include "ui/wrap_mode_settting.h"

namespace {

void DescribeWrapModeSettting(engine::TypeBuilder<WrapModeSettting>& type) {
  type.Field("targetTex", &WrapModeSettting::targetTex).Field("repeat", &WrapModeSettting::repeat);
}

}  // namespace

ENGINE_DEFINE_TYPE(WrapModeSettting, "WrapModeSettting", &DescribeWrapModeSettting)

void WrapModeSettting::OnEnable() {
  if (!targetTex) return;
  targetTex->set_wrapMode(repeat ? engine::TextureWrapMode::Repeat : engine::TextureWrapMode::Clamp);
}
