/*
 * Keeps the list of preview rigs on screen and lets only the first one in it be lit; adding and
 * removing change just the list, so a caller follows either with SetLight.
 */
#include "render/render_camer_holder.h"

#include <algorithm>

#include "assets/game_object_pool.h"
#include "engine/core/transform.h"

ENGINE_DEFINE_TYPE(Vesk::RenderCamerHolder, "Vesk.RenderCamerHolder")

namespace Vesk {

namespace {

bool Lists(engine::GameObject* rig) {
  return std::any_of(RenderCamerHolder::m_camera.begin(), RenderCamerHolder::m_camera.end(),
                     [rig](const engine::Ref<engine::GameObject>& listed) { return listed.get() == rig; });
}

}  // namespace

const Halcyra::AssetID& RenderCamerHolder::GetRenderCamera() {
  assetId = Halcyra::AssetID(bundleName, assetName);
  return assetId;
}

void RenderCamerHolder::SetLight() {
  // A rig destroyed while listed is no longer on screen.
  std::erase_if(m_camera, [](const engine::Ref<engine::GameObject>& rig) { return !rig; });
  for (size_t i = 0; i < m_camera.size(); ++i) {
    if (engine::Transform* light = m_camera[i]->transform()->Find("Light"))
      light->gameObject()->SetActive(i == 0);
  }
}

void RenderCamerHolder::AddCamera(engine::GameObject* rig) {
  // Null and a rig already listed are ignored, so repeated calls do not change the order.
  if (rig && !Lists(rig)) m_camera.emplace_back(rig);
}

void RenderCamerHolder::RemoveCamera(engine::GameObject* rig) {
  std::erase_if(m_camera,
                [rig](const engine::Ref<engine::GameObject>& listed) { return listed.get() == rig; });
}

void RenderCamerHolder::ResetState() {
  now_layer = 0;
  layers.clear();
  m_camera.clear();
}

void RenderCamerHolder::OnDestroy() {
  if (GameObjectPool* pool = GameObjectPool::Singleton()) pool->UnregisterPool(GetRenderCamera());
}

}  // namespace Vesk
