#include "widgets/ui_grid.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "widgets/ui_tools.h"

namespace widgets {

namespace {

void DescribeUIGrid(engine::TypeBuilder<UIGrid>& type) {
  type.Field("arrangement", &UIGrid::arrangement)
      .Field("sorting", &UIGrid::sorting)
      .Field("cellWidth", &UIGrid::cellWidth)
      .Field("cellHeight", &UIGrid::cellHeight)
      .Field("maxPerLine", &UIGrid::maxPerLine)
      .Field("hideInactive", &UIGrid::hideInactive)
      .Field("repositionNow", &UIGrid::repositionNow);
}

}  // namespace

bool UIGrid::SortByName(const engine::Transform* a, const engine::Transform* b) {
  return a->gameObject()->name() < b->gameObject()->name();
}

std::vector<engine::Transform*> UIGrid::GetChildList() const {
  std::vector<engine::Transform*> children = DirectChildren(*transform(), hideInactive);
  if (sorting == Sorting::Alphabetic) std::stable_sort(children.begin(), children.end(), &SortByName);
  return children;
}

void UIGrid::Reposition() {
  repositionNow = false;
  Place(GetChildList());
}

bool UIGrid::RemoveChild(const engine::Transform* child) {
  std::vector<engine::Transform*> children = GetChildList();
  const auto found = std::find(children.begin(), children.end(), child);
  if (found == children.end()) return false;
  children.erase(found);
  Place(children);
  return true;
}

void UIGrid::Update() {
  if (repositionNow) Reposition();
}

void UIGrid::Place(const std::vector<engine::Transform*>& children) {
  int32_t along = 0;   // the cell within its line
  int32_t across = 0;  // the line
  const bool horizontal = arrangement != Arrangement::Vertical;
  for (engine::Transform* child : children) {
    engine::Vector3 position = child->localPosition();
    const float column = static_cast<float>(horizontal ? along : across);
    const float row = static_cast<float>(horizontal ? across : along);
    position.x = column * cellWidth;
    position.y = -row * cellHeight;
    child->set_localPosition(position);
    if (++along >= maxPerLine && maxPerLine > 0) {
      along = 0;
      ++across;
    }
  }
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UIGrid, "UIGrid", &widgets::DescribeUIGrid)
