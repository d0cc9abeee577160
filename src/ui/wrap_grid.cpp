#include "ui/wrap_grid.h"

#include <algorithm>
#include <array>
#include <exception>

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/math/matrix4x4.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_grid.h"
#include "widgets/ui_tools.h"

namespace Vesk {

namespace {

void DescribeWrapGrid(engine::TypeBuilder<WrapGrid>& type) {
  type.Field("key", &WrapGrid::key).Field("Offset", &WrapGrid::Offset);
}

}  // namespace

ENGINE_DEFINE_TYPE(WrapGrid, "Vesk.WrapGrid", &DescribeWrapGrid)

void WrapGrid::InitGrid() {
  mTrans = transform();
  mPanel = gameObject()->GetComponentInParent<widgets::UIPanel>();
  mScroll = mPanel ? mPanel->GetComponent<widgets::UIScrollView>() : nullptr;
  if (mScroll) {
    mPanel->onClipMove = [self = engine::Ref<WrapGrid>(this)](widgets::UIPanel& panel) {
      if (WrapGrid* grid = self.get()) grid->OnMove(panel);
    };
  }
  std::vector<engine::Transform*> children = widgets::DirectChildren(*transform(), false);
  std::stable_sort(children.begin(), children.end(), &widgets::UIGrid::SortByName);
  mChildren.assign(children.begin(), children.end());
  if (!mScroll) return;
  if (mScroll->movement == widgets::UIScrollView::Movement::Horizontal) mHorizontal = true;
  if (mScroll->movement == widgets::UIScrollView::Movement::Vertical) mHorizontal = false;
  WrapContent();
  mFirstTime = false;
}

void WrapGrid::WrapContent() {
  const widgets::UIPanel* panel = mPanel.get();
  const engine::Transform* self = mTrans.get();
  if (!panel || !self) return;
  std::array<engine::Vector3, 4> corners = panel->worldCorners();
  const engine::Matrix4x4 toGrid = self->worldToLocalMatrix();
  for (engine::Vector3& corner : corners) corner = toGrid.MultiplyPoint3x4(corner);
  const auto along = [this](engine::Vector3 v) { return mHorizontal ? v.x : v.y; };
  const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  const engine::Vector2 clipOffset = panel->clipOffset();
  const float shift =
      -along(centre) + (mHorizontal ? clipOffset.x : clipOffset.y) - along(self->localPosition());

  const std::vector<engine::GameObject*> pressed = widgets::UICamera::pressedObjects();
  Walk walk;
  for (const engine::Ref<engine::Transform>& entry : mChildren) {
    engine::Transform* child = entry.get();
    if (!child) break;
    engine::GameObject* item = child->gameObject();
    if (std::find(pressed.begin(), pressed.end(), item) != pressed.end()) continue;
    const float distance = along(child->localPosition()) + shift;
    const bool show = along(corners[0]) - Offset < distance && distance < along(corners[2]) + Offset;
    if (item->activeSelf() != show && !Place(*item, show, walk)) break;
  }
  RunMoveAction();
}

bool WrapGrid::Place(engine::GameObject& item, bool show, Walk& walk) {
  if (show) {
    widgets::ActivateHierarchy(item);
    if (walk.active >= 0) ++walk.active;
    walk.lengthKnown = false;
    return true;
  }
  if (!walk.lengthKnown) {
    walk.listShort = KeepsShortList();
    walk.lengthKnown = true;
  }
  if (walk.listShort) return true;
  if (walk.active < 0) walk.active = CountActiveChildren();
  if (walk.active == 1) return false;
  if (walk.active <= 3 && mScroll) mScroll->Press(false);
  item.SetActive(false);
  --walk.active;
  walk.lengthKnown = false;
  return true;
}

void WrapGrid::OnMove(widgets::UIPanel& /*panel*/) { WrapContent(); }

void WrapGrid::SetOnMove(const std::string& eventName, std::function<void()> del) {
  onMove[eventName] = std::move(del);
}

bool WrapGrid::KeepsShortList() const {
  if (mFirstTime) return false;
  const widgets::UIScrollView* scroll = mScroll.get();
  const engine::Vector3 content = scroll ? scroll->bounds().size() : engine::Vector3::zero;
  const engine::Vector4& clip = mPanel->baseClipRegion();
  if (mHorizontal) return content.x != 0.0f && content.x < clip.z + 2.0f * Offset;
  return content.y < clip.w + 2.0f * Offset;
}

int WrapGrid::CountActiveChildren() const {
  return static_cast<int>(std::count_if(mChildren.begin(), mChildren.end(), [](const auto& child) {
    return child && child->gameObject()->activeSelf();
  }));
}

void WrapGrid::RunMoveAction() {
  const auto found = onMove.find(key);
  if (found == onMove.end() || !found->second) return;
  const std::function<void()> action = found->second;
  try {
    action();
  } catch (...) {
    engine::Debug::LogException(std::current_exception(), this);
  }
}

}  // namespace Vesk
