#include "engine/canvas/layout_queries.h"

#include "engine/canvas/rect_transform.h"
#include "engine/core/behaviour.h"

namespace engine {

float LayoutUtility::Ask(const RectTransform& rect, float (LayoutQueries::*query)() const) {
  float answer = 0.0f;
  int bestPriority = 0;
  bool answered = false;
  for (LayoutQueries* source : rect.GetComponents<LayoutQueries>()) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(source);
    if (behaviour && !behaviour->isActiveAndEnabled()) continue;
    const float value = (source->*query)();
    if (value < 0.0f) continue;
    const int priority = source->layoutPriority();
    if (answered && priority < bestPriority) continue;
    if (answered && priority == bestPriority && value <= answer) continue;
    answer = value;
    bestPriority = priority;
    answered = true;
  }
  return answer;
}

float LayoutUtility::GetMinWidth(const RectTransform& rect) { return Ask(rect, &LayoutQueries::minWidth); }
float LayoutUtility::GetPreferredWidth(const RectTransform& rect) {
  return Ask(rect, &LayoutQueries::preferredWidth);
}
float LayoutUtility::GetFlexibleWidth(const RectTransform& rect) {
  return Ask(rect, &LayoutQueries::flexibleWidth);
}
float LayoutUtility::GetMinHeight(const RectTransform& rect) { return Ask(rect, &LayoutQueries::minHeight); }
float LayoutUtility::GetPreferredHeight(const RectTransform& rect) {
  return Ask(rect, &LayoutQueries::preferredHeight);
}
float LayoutUtility::GetFlexibleHeight(const RectTransform& rect) {
  return Ask(rect, &LayoutQueries::flexibleHeight);
}

}  // namespace engine
