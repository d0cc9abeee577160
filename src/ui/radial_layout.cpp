/*
 * Spreads child rects around a circle. Enabling the component and both layout input passes lead to
 * ArrangeChildren, which recomputes every position from the saved fields, so running it repeatedly
 * gives the same result.
 */
#include "ui/radial_layout.h"

#include <cmath>

#include "engine/core/transform.h"

namespace Halcyra {

namespace {

void DescribeRadialLayout(engine::TypeBuilder<RadialLayout>& type) {
  type.Field("distance", &RadialLayout::distance)
      .Field("minAngle", &RadialLayout::minAngle)
      .Field("maxAngle", &RadialLayout::maxAngle)
      .Field("startAngle", &RadialLayout::startAngle);
}

constexpr float kDegreesToRadians = 0.017453292f;

}  // namespace

ENGINE_DEFINE_TYPE(RadialLayout, "Halcyra.RadialLayout", &DescribeRadialLayout)

void RadialLayout::OnEnable() {
  LayoutGroup::OnEnable();
  ArrangeChildren();
}

void RadialLayout::ArrangeChildren() {
  engine::Transform* own = transform();
  const int count = own->childCount();
  if (count == 0) return;
  // The span is divided by the count, not by the gaps: 0 to 180 with three children gives steps of
  // 60, so from a start of 0 they stand at 0, 60 and 120. The empty case has returned before this
  // division.
  const float step = (maxAngle - minAngle) / static_cast<float>(count);
  float angle = startAngle;
  for (int i = 0; i < count; ++i) {
    engine::Transform* child = own->GetChild(i);
    auto* rect = child->GetComponent<engine::RectTransform>();
    // A child without a RectTransform stays where it is and uses up no angle, though it still
    // counted towards the step.
    if (!rect) continue;
    const float radians = angle * kDegreesToRadians;
    child->set_localPosition(engine::Vector3(std::cos(radians), std::sin(radians), 0.0f) * distance);
    rect->set_pivot({0.5f, 0.5f});
    rect->set_anchorMin({0.5f, 0.5f});
    rect->set_anchorMax({0.5f, 0.5f});
    angle += step;
  }
}

}  // namespace Halcyra
