#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math/vector2.h"
#include "widgets/ui_pivot.h"

namespace engine {
class Transform;
}

namespace widgets {

// Lays its direct children out in a table of cells sized by their content: each child's box is the
// box of the widgets below it (ui_tools.h), columns are as wide as their widest box and rows as high
// as their highest, each cell has `padding` on every side and its box is aligned in it by
// `cellAlignment` (a pivot number). `columns` cells make a row (0: one row); rows go down or up from
// the table's origin. The whole block of cells is then placed so that its `pivot` point lies at the
// origin (top-left: the block's top-left corner). Inactive children are left out when
// `hideInactive` is set. Only local x and y are set.
class UITable : public engine::Behaviour {
  ENGINE_OBJECT(UITable, engine::Behaviour)

 public:
  enum class Direction : int32_t { Down = 0, Up = 1 };

  // Saved fields.
  int32_t columns = 0;
  Direction direction = Direction::Down;
  engine::Vector2 padding;
  int32_t pivot = static_cast<int32_t>(Pivot::TopLeft);
  int32_t cellAlignment = static_cast<int32_t>(Pivot::TopLeft);
  bool hideInactive = true;
  // Lays the children out at the next update.
  bool repositionNow = false;

  // The children the table lays out, in sibling order.
  std::vector<engine::Transform*> GetChildList() const;
  // Lays the children out now.
  void Reposition();

 protected:
  void Update() override;
};

}  // namespace widgets
