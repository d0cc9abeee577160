/*
 * Arranges the children of a transform in rows and columns, in two passes. Reposition first
 * measures the children's boxes and keeps the largest width per column and height per row, since
 * no cell can be placed before these are known. The second pass then writes the local positions.
 * Both passes find a child's column as i % perRow and its row as i / perRow, so they must walk the
 * same list in the same order. Update starts this when repositionNow is set.
 */
#include "widgets/ui_table.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/math/bounds.h"
#include "engine/core/transform.h"
#include "widgets/ui_tools.h"

namespace widgets {

namespace {

void DescribeUITable(engine::TypeBuilder<UITable>& type) {
  type.Field("columns", &UITable::columns)
      .Field("direction", &UITable::direction)
      .Field("padding", &UITable::padding)
      .Field("pivot", &UITable::pivot)
      .Field("cellAlignment", &UITable::cellAlignment)
      .Field("hideInactive", &UITable::hideInactive)
      .Field("repositionNow", &UITable::repositionNow);
}

// A child's box, from its position: where its lower-left corner lies, and its size.
struct Cell {
  engine::Transform* child;
  engine::Vector2 corner;
  engine::Vector2 size;
};

// Sums of padded sizes: where each line begins (after its leading padding) and the total.
std::vector<float> Starts(const std::vector<float>& sizes, float padding, float& total) {
  std::vector<float> starts;
  total = 0.0f;
  for (float size : sizes) {
    starts.push_back(total + padding);
    total += size + 2.0f * padding;
  }
  return starts;
}

}  // namespace

std::vector<engine::Transform*> UITable::GetChildList() const {
  return DirectChildren(*transform(), hideInactive);
}

void UITable::Reposition() {
  // Cleared before the early return, so a table without children does not try again at each
  // update.
  repositionNow = false;
  const std::vector<engine::Transform*> children = GetChildList();
  if (children.empty()) return;
  const engine::Transform& self = *transform();
  const size_t perRow = columns > 0 ? static_cast<size_t>(columns) : children.size();
  // Rounds up: 7 children at 3 to a row make 3 rows.
  const size_t rowCount = (children.size() + perRow - 1) / perRow;

  std::vector<Cell> cells;
  // With fewer children than columns, the unused columns get no entry and so add no padding to the
  // total.
  std::vector<float> widths(std::min(perRow, children.size()), 0.0f);
  std::vector<float> heights(rowCount, 0.0f);
  for (size_t i = 0; i < children.size(); ++i) {
    engine::Transform* child = children[i];
    const engine::Bounds box = CalculateRelativeWidgetBounds(self, *child);
    const engine::Vector3 position = child->localPosition();
    const engine::Vector2 size{box.size().x, box.size().y};
    // The corner is stored relative to the child's position, so it still holds once the child is
    // moved.
    cells.push_back({child, {box.min().x - position.x, box.min().y - position.y}, size});
    widths[i % perRow] = std::max(widths[i % perRow], size.x);
    heights[i / perRow] = std::max(heights[i / perRow], size.y);
  }

  float totalWidth = 0.0f;
  float totalHeight = 0.0f;
  const std::vector<float> lefts = Starts(widths, padding.x, totalWidth);
  const std::vector<float> rowStarts = Starts(heights, padding.y, totalHeight);
  const engine::Vector2 align = PivotOffset(cellAlignment);
  const engine::Vector2 origin = PivotOffset(pivot);
  const bool down = direction != Direction::Up;
  const float blockX = totalWidth * origin.x;
  // Rows going down fill y from -totalHeight to 0, so a pivot fraction of 1 gives 0 and a fraction
  // of 0 gives -totalHeight.
  const float blockY = down ? -totalHeight + totalHeight * origin.y : totalHeight * origin.y;

  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = cells[i];
    const float width = widths[i % perRow];
    const float height = heights[i / perRow];
    const float left = lefts[i % perRow] + (width - cell.size.x) * align.x;
    // Going down, a row's start is the distance from the block's top to the row's top edge: a
    // start of 5 and a height of 20 put the bottom at -25.
    const float cellBottom = down ? -rowStarts[i / perRow] - height : rowStarts[i / perRow];
    const float bottom = cellBottom + (height - cell.size.y) * align.y;
    engine::Vector3 position = cell.child->localPosition();
    position.x = left - cell.corner.x - blockX;
    position.y = bottom - cell.corner.y - blockY;
    cell.child->set_localPosition(position);
  }
}

void UITable::Update() {
  if (repositionNow) Reposition();
}

}  // namespace widgets

ENGINE_DEFINE_TYPE(widgets::UITable, "UITable", &widgets::DescribeUITable)
