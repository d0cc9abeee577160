/*
 * Projects a panel's clip rectangle into a camera's clip space and writes it to the materials of
 * the renderers under this object. Start gathers the transform, camera and materials once, and
 * each LateUpdate repeats the projection with them, so materials that come later are not covered.
 * The matrix sits in one static slot, which lets clips of the same panel and camera share the
 * computation within a frame.
 */
#include "ui/ui_effect_clip.h"

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/vector4.h"
#include "engine/core/time.h"

namespace Vesk {

namespace {

void DescribeUIEffectClip(engine::TypeBuilder<UIEffectClip>& type) {
  type.Field("panel", &UIEffectClip::panel);
}

// The matrix from a panel's space to a camera's clip space, shared by the clips of one panel: worked
// out again for another panel or camera, in another frame, after any transform moved or when the
// camera's projection changed.
struct ClipSpace {
  engine::Ref<engine::Transform> panel;
  engine::Ref<engine::Camera> camera;
  int frame = -1;
  std::uint64_t pose = 0;
  engine::Matrix4x4 projection;
  engine::Matrix4x4 toClip;
};

const engine::Matrix4x4& PanelToClip(engine::Transform& panel, engine::Camera& camera) {
  static ClipSpace shared;
  const engine::Matrix4x4 projection = camera.projectionMatrix();
  const int frame = engine::Time::frameCount();
  const std::uint64_t pose = engine::Transform::poseVersion();
  // The pose is compared as well as the frame because a transform can move between two calls in
  // one frame. There is a single slot, so clips that alternate between two panels recompute it at
  // each switch.
  if (shared.panel.get() != &panel || shared.camera.get() != &camera || shared.frame != frame ||
      shared.pose != pose || !(shared.projection == projection)) {
    // The product reads from right to left: panel to world, world to camera, camera to clip space.
    shared = {&panel, &camera,    frame,
              pose,   projection, projection * camera.worldToCameraMatrix() * panel.localToWorldMatrix()};
  }
  // The reference points into the shared slot, whose content a later call may replace, so use it
  // before calling again.
  return shared.toClip;
}

}  // namespace

ENGINE_DEFINE_TYPE(UIEffectClip, "Vesk.UIEffectClip", &DescribeUIEffectClip)

void UIEffectClip::Start() {
  widgets::UIPanel* clipPanel = panel.get();
  if (!clipPanel) return;
  m_panel_transform = clipPanel->transform();
  m_cam = clipPanel->anchorCamera();
  // The true includes renderers on inactive objects, so their materials already have the rectangle
  // when they are switched on.
  for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
    renderers.emplace_back(renderer);
    for (const std::shared_ptr<engine::Material>& material : renderer->materials()) {
      if (material) mats.push_back(material);
    }
  }
  UpdateClip();
}

void UIEffectClip::LateUpdate() { UpdateClip(); }

void UIEffectClip::UpdateClip() {
  engine::Transform* panelTransform = m_panel_transform.get();
  engine::Camera* camera = m_cam.get();
  const widgets::UIPanel* clipPanel = panel.get();
  if (!panelTransform || !camera || !clipPanel || renderers.empty()) return;
  const engine::Vector4 region = clipPanel->finalClipRegion();
  // The region holds its centre in x, y and its size in z, w: (10, 20, 200, 100) gives the corners
  // (-90, -30) and (110, 70).
  const engine::Vector3 low{region.x - region.z * 0.5f, region.y - region.w * 0.5f, 0.0f};
  const engine::Vector3 high{region.x + region.z * 0.5f, region.y + region.w * 0.5f, 0.0f};
  const engine::Matrix4x4& toClip = PanelToClip(*panelTransform, *camera);
  const engine::Vector3 first = toClip.MultiplyPoint3x4(low);
  const engine::Vector3 second = toClip.MultiplyPoint3x4(high);
  const engine::Vector4 clip{first.x, first.y, second.x, second.y};
  for (const std::shared_ptr<engine::Material>& material : mats) material->SetVector(kClip, clip);
}

}  // namespace Vesk
