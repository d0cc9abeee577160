#include "widgets/ui_center_on_child.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_scroll_view.h"
#include "widgets/ui_spring_panel.h"

namespace widgets {

void UICenterOnChild::CenterOn(const engine::Transform& target) {
  UIScrollView* view = gameObject()->GetComponentInParent<UIScrollView>();
  UIPanel* panel = view ? view->panel() : nullptr;
  if (!panel) return;
  const engine::Transform& space = *panel->transform();
  const auto corners = panel->worldCorners();
  const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  engine::Vector3 offset =
      space.InverseTransformPoint(target.position()) - space.InverseTransformPoint(centre);
  if (!view->canMoveHorizontally()) offset.x = 0.0f;
  if (!view->canMoveVertically()) offset.y = 0.0f;
  offset.z = 0.0f;
  view->set_currentMomentum(engine::Vector3::zero);
  SpringPanel* spring =
      SpringPanel::Begin(panel->gameObject(), space.localPosition() - offset, kSpringStrength);
  spring->onFinished = [self = engine::Ref<UICenterOnChild>(this)] {
    const UICenterOnChild* centring = self.get();
    if (!centring || !centring->onFinished) return;
    const std::function<void()> finished = centring->onFinished;
    finished();
  };
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UICenterOnChild, "UICenterOnChild")
