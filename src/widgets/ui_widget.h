#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "widgets/ui_pivot.h"

namespace widgets {

class UIPanel;

enum class AnchorSide { Left = 0, Right = 1, Bottom = 2, Top = 3 };

// One side's anchor: the side sits at `relative` of the way from the target's low edge (0) to its high
// edge (1), plus `absolute` pixels. A side without a target is free.
struct AnchorPoint {
  engine::Ref<engine::Transform> target;
  float relative = 0.0f;
  int32_t absolute = 0;

  static const engine::RecordInfo& StaticRecord();
};

// The base of every drawn widget (sprites, labels, textures), so a lookup for a widget finds any of
// them; a plain one draws nothing. A widget has a depth (draw order within its panel), a size in whole
// pixels (at least 2), a colour whose alpha is its own alpha, a pivot and four anchors. Its panel is the
// nearest one on its object or above; while the widget is enabled on an active object, the panel draws
// it. Changes reach the panel at its next settle (the widget package's late pass, ui_update_pass.h).
class UIWidget : public engine::Behaviour {
  ENGINE_OBJECT(UIWidget, engine::Behaviour)

 public:
  static constexpr int32_t kMinSize = 2;

  int32_t depth() const { return depth_; }
  void set_depth(int32_t depth);
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  // Sizes below kMinSize count as kMinSize.
  void set_width(int32_t width) { SetDimensions(width, height_); }
  void set_height(int32_t height) { SetDimensions(width_, height); }
  void SetDimensions(int32_t width, int32_t height);
  const engine::Color& color() const { return color_; }
  void set_color(const engine::Color& color);
  float alpha() const { return color_.a; }
  void set_alpha(float alpha);
  int32_t pivot() const { return pivot_; }
  void set_pivot(int32_t pivot);
  engine::Vector2 pivotOffset() const { return PivotOffset(pivot_); }

  // The widget's rectangle in its own space, and in world space: lower left, upper left, upper
  // right, lower right.
  std::array<engine::Vector3, 4> localCorners() const;
  std::array<engine::Vector3, 4> worldCorners() const;

  // The nearest panel on the widget's object or above it; nullptr when there is none.
  UIPanel* panel() const;
  // The alpha times the alphas of every panel on the widget's object and above.
  float finalAlpha() const;

  const AnchorPoint& anchor(AnchorSide side) const;
  // All four sides follow the target (nullptr frees them); each keeps its relative and absolute values.
  void SetAnchor(engine::Transform* target);
  void SetAnchor(AnchorSide side, engine::Transform* target, float relative, int32_t absolute);
  // All four sides follow the target: left and bottom from its low edges, right and top from its high
  // edges, each offset by its pixels.
  void SetAnchor(engine::Transform* target, int32_t left, int32_t bottom, int32_t right, int32_t top);
  bool isAnchored() const;
  // Places and sizes the widget by its anchors now (anchored targets first). The late pass does it
  // once a frame for every enabled widget.
  void UpdateAnchors();

  // Sizes the widget to what it shows, at its natural size; a plain widget stays as it is.
  virtual void MakePixelPerfect() {}
  // Whether the widget has something to draw, and the material it draws with (widgets sharing one
  // draw in one call); nullptr for none.
  virtual bool hasContent() const { return false; }
  virtual const void* material() const { return nullptr; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Tells the widget's panel that what it draws has changed.
  void MarkChanged();
  // Counts the changes MarkChanged was told of.
  uint64_t changeCount() const { return changeCount_; }
  // Runs after the size changed.
  virtual void OnResized() {}
  // Brings what the widget draws up to date, at the given final alpha, when its panel rebuilds; a
  // plain widget keeps no geometry.
  virtual void RefreshGeometry(float /*alpha*/) {}

 private:
  friend class UIPanel;
  friend class UIUpdatePass;
  friend void DescribeUIWidget(engine::TypeBuilder<UIWidget>& type);

  static AnchorPoint UIWidget::*AnchorMember(AnchorSide side);
  AnchorPoint& AnchorOf(AnchorSide side);
  // Follows the widget into the panel that is now the nearest, when that changed.
  void RefreshPanel();
  // The target's edges in the space of the widget's parent: left, bottom, right, top.
  std::array<float, 4> TargetEdges(const engine::Transform& target) const;

  int32_t depth_ = 0;
  int32_t width_ = 100;
  int32_t height_ = 100;
  engine::Color color_ = engine::Color::white;
  int32_t pivot_ = static_cast<int32_t>(Pivot::Center);
  AnchorPoint leftAnchor_;
  AnchorPoint rightAnchor_{nullptr, 1.0f, 0};
  AnchorPoint bottomAnchor_;
  AnchorPoint topAnchor_{nullptr, 1.0f, 0};

  engine::Ref<UIPanel> panel_;  // the panel drawing the widget, while enabled
  uint64_t changeCount_ = 0;
  int anchorStamp_ = -1;  // the pass that last placed it by its anchors
  bool placingByAnchors_ = false;
};

}  // namespace widgets
