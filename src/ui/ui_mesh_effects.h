#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/layout_queries.h"
#include "engine/canvas/mesh_effects.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/vertex_helper.h"
#include "engine/core/animation_curve.h"
#include "engine/core/ref.h"

namespace Halcyra {

// Bends a text along a curve that spans the rectangle's width: each vertex rises by the multiplier
// times the curve at the frequency times its x measured from the rectangle's left edge plus the phase.
class UICurvedText : public engine::BaseMeshEffect, public engine::RectResizeListener {
  ENGINE_OBJECT(UICurvedText, engine::BaseMeshEffect)

 public:
  void ModifyMesh(engine::VertexHelper& mesh) override;
  void OnRectTransformDimensionsChange() override;

  // Saved fields.
  engine::AnimationCurve curveForText{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
  float curveMultiplier = 1.0f;
  float curveFrequency = 1.0f;
  float curvePhase = 0.0f;
  engine::Ref<engine::RectTransform> cachedRectTransform;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // Moves the curve's last key to the rectangle's width.
  void FitCurve();
};

// Wraps the vertices around a vertical cylinder of the radius; a radius of 0 leaves them.
class UICylinderText : public engine::BaseMeshEffect {
  ENGINE_OBJECT(UICylinderText, engine::BaseMeshEffect)

 public:
  void ModifyMesh(engine::VertexHelper& mesh) override;

  // Saved field.
  float radius = 220.0f;
};

// Shows an image and its mirror image: side by side, one above the other, or in four quarters. It asks
// the layout for the image's size doubled in the mirrored directions.
class UIImageMirror : public engine::BaseMeshEffect, public engine::LayoutQueries {
  ENGINE_OBJECT(UIImageMirror, engine::BaseMeshEffect)

 public:
  enum class MirrorModeType { Horizontal = 0, Vertical = 1, Quad = 2 };

  MirrorModeType MirrorMode() const { return mirrorMode; }
  void set_MirrorMode(MirrorModeType value);
  void ModifyMesh(engine::VertexHelper& mesh) override;
  engine::Image* GetImage() const;

  float minWidth() const override { return 0.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredWidth() const override;
  float preferredHeight() const override;
  float flexibleWidth() const override { return -1.0f; }
  float flexibleHeight() const override { return -1.0f; }
  int layoutPriority() const override { return 0; }

  // Moves the vertices [start, end) of a triangle list by their corner (left, top, right and bottom
  // offsets), appending an unchanged copy of each first unless noCopy.
  static void MirrorVertexRange(std::vector<engine::UIVertex>& vertices, int start, int end, float left,
                                float top, float right, float bottom, bool noCopy);

  // Saved field.
  MirrorModeType mirrorMode = MirrorModeType::Horizontal;
  engine::Vector2 rectSize;

 protected:
  void OnEnable() override;

 private:
  void ReadRectSize();
  mutable engine::Ref<engine::Image> cachedImage;
};

// Spreads a text's characters over its rectangle's width: the room left beside the text's preferred
// width goes evenly into the gaps between characters, except the gaps named in skips (a negative
// entry counts from the line's end: -1 is the last gap).
class UITextExpand : public engine::BaseMeshEffect {
  ENGINE_OBJECT(UITextExpand, engine::BaseMeshEffect)

 public:
  void ModifyMesh(engine::VertexHelper& mesh) override;
  bool IsSkipped(int index, int lineLength) const;

  // Saved field.
  std::vector<std::int32_t> skips;
};

}  // namespace Halcyra
