/*
 * Holds a widget's size, look and anchors, and keeps its panel informed of changes. Setters end in
 * MarkChanged, which counts the change and flags the panel that the widget has joined. Anchors are
 * resolved in the space of the widget's parent: the target's corners become edges, the edges give
 * the four sides, and the sides give a position and a whole-pixel size. The pass stamp and a flag
 * keep widgets that are anchored to each other from recursing without end.
 */
#include "widgets/ui_widget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/math/matrix4x4.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_update_pass.h"

namespace widgets {

namespace {

// Whole pixels, the nearest one; a value that is not finite or beyond the widget range gives none.
bool RoundToPixels(float value, int32_t& pixels) {
  // Halves round up: 2.5 gives 3 and -2.5 gives -2. The work is done in double because float
  // cannot hold the largest int32_t exactly.
  const double rounded = std::floor(static_cast<double>(value) + 0.5);
  if (!std::isfinite(rounded) ||
      std::fabs(rounded) > static_cast<double>(std::numeric_limits<int32_t>::max()))
    return false;
  pixels = static_cast<int32_t>(rounded);
  return true;
}

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

// Clears a flag when the scope ends, however it ends.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

const engine::RecordInfo& AnchorPoint::StaticRecord() {
  static const engine::RecordInfo info =
      engine::MakeRecord<AnchorPoint>("AnchorPoint", [](engine::RecordBuilder<AnchorPoint>& record) {
        record.Field("target", &AnchorPoint::target)
            .Field("relative", &AnchorPoint::relative)
            .Field("absolute", &AnchorPoint::absolute);
      });
  return info;
}

void DescribeUIWidget(engine::TypeBuilder<UIWidget>& type) {
  type.Field("depth", &UIWidget::depth_)
      .Field("width", &UIWidget::width_)
      .Field("height", &UIWidget::height_)
      .Field("color", &UIWidget::color_)
      .Field("pivot", &UIWidget::pivot_)
      .Field("leftAnchor", &UIWidget::leftAnchor_)
      .Field("rightAnchor", &UIWidget::rightAnchor_)
      .Field("bottomAnchor", &UIWidget::bottomAnchor_)
      .Field("topAnchor", &UIWidget::topAnchor_);
}

AnchorPoint UIWidget::*UIWidget::AnchorMember(AnchorSide side) {
  // The order must match the values of AnchorSide, which index this table.
  static constexpr AnchorPoint UIWidget::*kMembers[] = {&UIWidget::leftAnchor_, &UIWidget::rightAnchor_,
                                                        &UIWidget::bottomAnchor_, &UIWidget::topAnchor_};
  return kMembers[static_cast<int>(side)];
}

AnchorPoint& UIWidget::AnchorOf(AnchorSide side) { return this->*AnchorMember(side); }

const AnchorPoint& UIWidget::anchor(AnchorSide side) const { return this->*AnchorMember(side); }

void UIWidget::set_depth(int32_t depth) {
  if (depth_ == depth) return;
  depth_ = depth;
  MarkChanged();
}

void UIWidget::SetDimensions(int32_t width, int32_t height) {
  // Raising comes before the comparison, so asking for 1 on a side that is already 2 pixels counts
  // as no change.
  width = std::max(width, kMinSize);
  height = std::max(height, kMinSize);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  OnResized();
  MarkChanged();
}

void UIWidget::set_color(const engine::Color& color) {
  color_ = color;
  MarkChanged();
}

void UIWidget::set_alpha(float alpha) {
  color_.a = alpha;
  MarkChanged();
}

void UIWidget::set_pivot(int32_t pivot) {
  if (pivot_ == pivot) return;
  pivot_ = pivot;
  MarkChanged();
}

std::array<engine::Vector3, 4> UIWidget::localCorners() const {
  // The pivot is the origin, so the corners lie around it: a 100 by 40 widget with offset (0.5,
  // 0.5) runs from (-50, -20) to (50, 20).
  const engine::Vector2 offset = pivotOffset();
  const float left = -offset.x * static_cast<float>(width_);
  const float bottom = -offset.y * static_cast<float>(height_);
  const float right = left + static_cast<float>(width_);
  const float top = bottom + static_cast<float>(height_);
  return {engine::Vector3(left, bottom, 0.0f), engine::Vector3(left, top, 0.0f),
          engine::Vector3(right, top, 0.0f), engine::Vector3(right, bottom, 0.0f)};
}

std::array<engine::Vector3, 4> UIWidget::worldCorners() const {
  std::array<engine::Vector3, 4> corners = localCorners();
  const engine::Matrix4x4 toWorld = transform()->localToWorldMatrix();
  for (engine::Vector3& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
  return corners;
}

// Searches the hierarchy on each call, so after reparenting it can differ from panel_ until
// RefreshPanel runs.
UIPanel* UIWidget::panel() const { return gameObject()->GetComponentInParent<UIPanel>(); }

float UIWidget::finalAlpha() const {
  const UIPanel* nearest = panel();
  return color_.a * (nearest ? nearest->finalAlpha() : 1.0f);
}

void UIWidget::SetAnchor(engine::Transform* target) {
  for (AnchorSide side : {AnchorSide::Left, AnchorSide::Right, AnchorSide::Bottom, AnchorSide::Top})
    AnchorOf(side).target = target;
  UpdateAnchors();
}

void UIWidget::SetAnchor(AnchorSide side, engine::Transform* target, float relative, int32_t absolute) {
  AnchorPoint& point = AnchorOf(side);
  point.target = target;
  point.relative = relative;
  point.absolute = absolute;
  UpdateAnchors();
}

void UIWidget::SetAnchor(engine::Transform* target, int32_t left, int32_t bottom, int32_t right,
                         int32_t top) {
  leftAnchor_ = {target, 0.0f, left};
  bottomAnchor_ = {target, 0.0f, bottom};
  rightAnchor_ = {target, 1.0f, right};
  topAnchor_ = {target, 1.0f, top};
  UpdateAnchors();
}

bool UIWidget::isAnchored() const {
  return leftAnchor_.target || rightAnchor_.target || bottomAnchor_.target || topAnchor_.target;
}

void UIWidget::UpdateAnchors() {
  // The flag turns away a call that comes back while this widget is being placed, for example from
  // an OnResized override.
  if (placingByAnchors_ || !isAnchored()) return;
  FlagScope placing(placingByAnchors_);
  // Stamped before any target is looked at. If A and B are anchored to each other, B finds A
  // already stamped and uses its present corners instead of placing it again.
  anchorStamp_ = UIUpdatePass::stamp();

  engine::Transform& self = *transform();
  const engine::Vector3 position = self.localPosition();
  const engine::Vector2 offset = pivotOffset();
  // The sides start where the widget is now, in its parent's space, so a side without a target
  // keeps its place while the others move.
  float left = position.x - offset.x * static_cast<float>(width_);
  float bottom = position.y - offset.y * static_cast<float>(height_);
  float right = left + static_cast<float>(width_);
  float top = bottom + static_cast<float>(height_);
  auto place = [&](const AnchorPoint& point, float& side, int low, int high) {
    engine::Transform* target = point.target.get();
    if (!target) return;
    const std::array<float, 4> edges = TargetEdges(*target);
    // With target edges at 0 and 200, a relative of 0.5 and an absolute of 10, the side lands at
    // 110.
    side = Lerp(edges[low], edges[high], point.relative) + static_cast<float>(point.absolute);
  };
  // The indices pick from TargetEdges: 0 and 2 are left and right, 1 and 3 are bottom and top.
  place(leftAnchor_, left, 0, 2);
  place(rightAnchor_, right, 0, 2);
  place(bottomAnchor_, bottom, 1, 3);
  place(topAnchor_, top, 1, 3);

  int32_t width = 0;
  int32_t height = 0;
  // The position is that of the pivot, not of a corner: sides at 10 and 110 with an x offset of
  // 0.5 give 60. The depth coordinate stays as it was.
  const engine::Vector3 placed{Lerp(left, right, offset.x), Lerp(bottom, top, offset.y), position.z};
  if (!RoundToPixels(right - left, width) || !RoundToPixels(top - bottom, height) ||
      !std::isfinite(placed.x) || !std::isfinite(placed.y)) {
    // Both size and position are checked before either is written, so a bad value leaves the
    // widget wholly as it was.
    return;
  }
  if (placed.x != position.x || placed.y != position.y) self.set_localPosition(placed);
  // Sides that meet or cross give a width or height of 0 or less, which SetDimensions raises to
  // kMinSize.
  SetDimensions(width, height);
}

std::array<float, 4> UIWidget::TargetEdges(const engine::Transform& target) const {
  std::array<engine::Vector3, 4> corners;
  UIWidget* widget = target.gameObject()->GetComponent<UIWidget>();
  // A target widget not yet placed in this pass is placed first, so its corners are current; this
  // makes the order of the widget list unimportant along a chain of anchors.
  if (widget && widget != this && widget->anchorStamp_ != UIUpdatePass::stamp()) widget->UpdateAnchors();
  if (widget) {
    corners = widget->worldCorners();
  } else if (const UIPanel* panel = target.gameObject()->GetComponent<UIPanel>()) {
    corners = panel->worldCorners();
  } else {
    // A target with neither widget nor panel counts as a point: its low and high edges coincide,
    // so the relative value has no effect and only the absolute offset shifts the side.
    corners.fill(target.position());
  }
  const engine::Transform* parent = transform()->parent();
  // The limits start reversed so that the first corner replaces them. For a turned target, the
  // result is the upright box around its four corners.
  std::array<float, 4> edges{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const engine::Vector3& corner : corners) {
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(corner) : corner;
    edges[0] = std::min(edges[0], local.x);
    edges[1] = std::min(edges[1], local.y);
    edges[2] = std::max(edges[2], local.x);
    edges[3] = std::max(edges[3], local.y);
  }
  return edges;
}

void UIWidget::Awake() {
  // Loaded fields are written directly, without passing through SetDimensions, so the minimum is
  // applied here too.
  width_ = std::max(width_, kMinSize);
  height_ = std::max(height_, kMinSize);
}

void UIWidget::OnEnable() {
  UIUpdatePass::Add(this);
  // The panel joined is remembered, so that OnDisable and RefreshPanel leave that same panel even
  // if the widget has since moved under another.
  panel_ = panel();
  if (UIPanel* drawing = panel_.get()) drawing->AddWidget(this);
}

void UIWidget::OnDisable() {
  UIUpdatePass::Remove(this);
  if (UIPanel* drawing = panel_.get()) drawing->RemoveWidget(this);
  // With the reference cleared, changes made while disabled are still counted but flag no panel.
  panel_.reset();
}

void UIWidget::MarkChanged() {
  ++changeCount_;
  if (UIPanel* drawing = panel_.get()) drawing->MarkChanged();
}

void UIWidget::RefreshPanel() {
  UIPanel* nearest = panel();
  UIPanel* drawing = panel_.get();
  // Nothing happens while the nearest panel is the one joined, including when both are null.
  // Otherwise the widget leaves the old panel before joining the new one, so it is not held by two
  // at once.
  if (nearest == drawing) return;
  if (drawing) drawing->RemoveWidget(this);
  panel_ = nearest;
  if (nearest) nearest->AddWidget(this);
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UIWidget, "UIWidget", &widgets::DescribeUIWidget)
