#pragma once

#include "engine/canvas/layout_group.h"

namespace Halcyra {

// Places its children on a circle of radius `distance`: the first at `startAngle`, each next one
// (maxAngle − minAngle) / n degrees further, where n counts all children.
class RadialLayout : public engine::LayoutGroup {
  ENGINE_OBJECT(RadialLayout, engine::LayoutGroup)

 public:
  void CalculateLayoutInputHorizontal() override { ArrangeChildren(); }
  void CalculateLayoutInputVertical() override { ArrangeChildren(); }
  void ArrangeChildren();

  // Saved fields.
  float distance = 0.0f;
  float minAngle = 0.0f;
  float maxAngle = 0.0f;
  float startAngle = 0.0f;

 protected:
  void OnEnable() override;
};

}  // namespace Halcyra
