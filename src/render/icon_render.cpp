/*
 * Fetches the renderer's material once, in Awake, and sets icons on it; an icon set before then is
 * dropped.
 */
#include "render/icon_render.h"

namespace Vesk {

ENGINE_DEFINE_TYPE(IconRender, "Vesk.IconRender")

void IconRender::SetIcon(std::shared_ptr<engine::Texture> texture) {
  if (material) material->set_mainTexture(std::move(texture));
}

void IconRender::Awake() {
  renderer = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
  if (engine::Renderer* found = renderer.get()) material = found->material();
}

}  // namespace Vesk
