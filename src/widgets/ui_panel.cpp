#include "widgets/ui_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_update_pass.h"
#include "widgets/ui_widget.h"

namespace widgets {

namespace {

uint64_t NextCreationOrder() {
  static uint64_t next = 1;
  return next++;
}

engine::Vector2 VirtualScreen() {
  return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

}  // namespace

void DescribeUIPanel(engine::TypeBuilder<UIPanel>& type) {
  type.Field("depth", &UIPanel::depth)
      .Field("alpha", &UIPanel::alpha_)
      .Field("clipping", &UIPanel::clipping_)
      .Field("baseClipRegion", &UIPanel::baseClipRegion_)
      .Field("clipOffset", &UIPanel::clipOffset_);
}

UIPanel::UIPanel() : creationOrder_(NextCreationOrder()) {}

void UIPanel::set_alpha(float alpha) { alpha_ = alpha; }

float UIPanel::finalAlpha() const {
  float alpha = 1.0f;
  for (const engine::Transform* node = transform(); node; node = node->parent()) {
    if (const UIPanel* panel = node->gameObject()->GetComponent<UIPanel>()) alpha *= panel->alpha_;
  }
  return alpha;
}

void UIPanel::set_clipOffset(const engine::Vector2& offset) {
  if (offset.x == clipOffset_.x && offset.y == clipOffset_.y) return;
  clipOffset_ = offset;
  if (onClipMove) {
    const std::function<void(UIPanel&)> moved = onClipMove;
    moved(*this);
  }
}

engine::Vector4 UIPanel::finalClipRegion() const {
  if (!hasClipping()) {
    const engine::Vector2 screen = VirtualScreen();
    return {0.0f, 0.0f, screen.x, screen.y};
  }
  return {baseClipRegion_.x + clipOffset_.x, baseClipRegion_.y + clipOffset_.y, baseClipRegion_.z,
          baseClipRegion_.w};
}

engine::Vector2 UIPanel::viewSize() const {
  return hasClipping() ? engine::Vector2(baseClipRegion_.z, baseClipRegion_.w) : VirtualScreen();
}

std::array<engine::Vector3, 4> UIPanel::worldCorners() const {
  const engine::Vector4 region = finalClipRegion();
  const float left = region.x - region.z * 0.5f;
  const float right = region.x + region.z * 0.5f;
  const float bottom = region.y - region.w * 0.5f;
  const float top = region.y + region.w * 0.5f;
  const engine::Matrix4x4 toWorld = transform()->localToWorldMatrix();
  return {toWorld.MultiplyPoint3x4({left, bottom, 0.0f}), toWorld.MultiplyPoint3x4({left, top, 0.0f}),
          toWorld.MultiplyPoint3x4({right, top, 0.0f}), toWorld.MultiplyPoint3x4({right, bottom, 0.0f})};
}

std::vector<UIPanel::SortEntry>& UIPanel::MutableContainer() {
  sortChanged_ = true;
  if (container_.use_count() > 1) container_ = std::make_shared<std::vector<SortEntry>>(*container_);
  return *container_;
}

void UIPanel::addUISort(engine::Component* component) {
  auto* sortable = dynamic_cast<UISortable*>(component);
  if (!sortable) return;
  for (const SortEntry& entry : *container_) {
    if (entry.component == component) return;
  }
  MutableContainer().push_back({component, sortable});
}

bool UIPanel::removeUISort(engine::Component* component) {
  if (!component) return false;
  const auto listed = [component](const SortEntry& entry) { return entry.component == component; };
  if (std::none_of(container_->begin(), container_->end(), listed)) return false;
  std::erase_if(MutableContainer(), listed);
  return true;
}

void UIPanel::updateUISort() {
  if (container_->empty()) return;
  const SortInputs inputs{startingRenderQueue_, drawCallCount(), alpha_};
  if (!sortChanged_ && inputs == sortInputs_) {
    const std::shared_ptr<const std::vector<SortEntry>> watched = watched_;
    RunSortEntries(*watched, false);
    if (alpha_ == inputs.alpha && !sortChanged_) return;
  }
  sortChanged_ = false;
  sortInputs_ = {startingRenderQueue_, drawCallCount(), alpha_};
  const std::shared_ptr<const std::vector<SortEntry>> entries = container_;
  RunSortEntries(*entries, true);
}

void UIPanel::RunSortEntries(const std::vector<SortEntry>& entries, bool full) {
  auto watched = full ? std::make_shared<std::vector<SortEntry>>() : nullptr;
  bool anyGone = false;
  for (const SortEntry& entry : entries) {
    if (!entry.component) {
      anyGone = true;
      continue;
    }
    entry.sortable->UpdateSortUI();
    if (watched && entry.component && !entry.sortable->SortFollowsOnly(*this)) watched->push_back(entry);
  }
  if (!full) return;
  watched_ = std::move(watched);
  if (anyGone) std::erase_if(MutableContainer(), [](const SortEntry& entry) { return !entry.component; });
}

engine::Camera* UIPanel::anchorCamera() const {
  const int32_t layerBit = 1 << gameObject()->layer();
  for (const UICamera* camera : UICamera::list()) {
    engine::Camera* seen = camera->cachedCamera();
    if (seen && (seen->cullingMask & layerBit) != 0) return seen;
  }
  for (engine::Camera* camera : engine::Camera::allCameras()) {
    if ((camera->cullingMask & layerBit) != 0) return camera;
  }
  return nullptr;
}

void UIPanel::Refresh() {
  changed_ = true;
  UIUpdatePass::SettlePanels();
}

std::vector<UIWidget*> UIPanel::drawnWidgets() const {
  std::vector<UIWidget*> widgets;
  for (const DrawnWidget& drawn : drawn_) {
    if (drawn.widget) widgets.push_back(drawn.widget);
  }
  return widgets;
}

void UIPanel::OnEnable() {
  changed_ = true;
  UIUpdatePass::Add(this);
}

void UIPanel::OnDisable() { UIUpdatePass::Remove(this); }

void UIPanel::AddWidget(UIWidget* widget) {
  widgets_.push_back(widget);
  changed_ = true;
}

void UIPanel::RemoveWidget(UIWidget* widget) {
  std::erase(widgets_, widget);
  for (DrawnWidget& drawn : drawn_) {
    if (drawn.widget == widget) drawn.widget = nullptr;
  }
  changed_ = true;
}

void UIPanel::SettleAlpha() {
  const float alpha = finalAlpha();
  if (alpha == settledAlpha_) return;
  settledAlpha_ = alpha;
  changed_ = true;
}

void UIPanel::Rebuild() {
  drawn_.clear();
  for (size_t place = 0; place < widgets_.size(); ++place) {
    UIWidget* widget = widgets_[place];
    const float alpha = widget->color_.a * settledAlpha_;
    if (alpha > 0.0f && widget->hasContent()) {
      widget->RefreshGeometry(alpha);
      const uint64_t depth = static_cast<uint32_t>(widget->depth_) ^ 0x8000'0000u;  // ordered as unsigned
      drawn_.push_back({depth << 32 | static_cast<uint32_t>(place), widget->material(), widget});
    }
  }
  std::sort(drawn_.begin(), drawn_.end(),
            [](const DrawnWidget& a, const DrawnWidget& b) { return a.order < b.order; });
  drawCalls_.clear();
  for (const DrawnWidget& drawn : drawn_) {
    if (drawCalls_.empty() || drawCalls_.back().material != drawn.material)
      drawCalls_.push_back({drawn.material});
    ++drawCalls_.back().widgetCount;
  }
  SetStartingRenderQueue(startingRenderQueue_);
  ++rebuildCount_;
  changed_ = false;
}

void UIPanel::SetStartingRenderQueue(int32_t queue) {
  startingRenderQueue_ = queue;
  for (UIDrawCall& call : drawCalls_) call.renderQueue = queue++;
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UIPanel, "UIPanel", &widgets::DescribeUIPanel)
