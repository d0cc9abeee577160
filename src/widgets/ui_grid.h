#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
class Transform;
}

namespace widgets {

// Lays its direct children out in equal cells, line by line: horizontally, each line a row of
// `maxPerLine` cells (0 or less: one line) going right, lines going down; vertically the roles swap.
// Inactive children are left out when `hideInactive` is set; with alphabetic sorting the children go
// in the order of their names (SortByName), otherwise in sibling order. Only local x and y are set.
class UIGrid : public engine::Behaviour {
  ENGINE_OBJECT(UIGrid, engine::Behaviour)

 public:
  enum class Arrangement : int32_t { Horizontal = 0, Vertical = 1 };
  // Other numbers are kept and sort nothing.
  enum class Sorting : int32_t { None = 0, Alphabetic = 1 };

  // Saved fields.
  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;
  float cellWidth = 200.0f;
  float cellHeight = 200.0f;
  int32_t maxPerLine = 0;
  bool hideInactive = true;
  // Lays the children out at the next update.
  bool repositionNow = false;

  // The ordinal order of object names.
  static bool SortByName(const engine::Transform* a, const engine::Transform* b);

  // The children the grid lays out, in their layout order.
  std::vector<engine::Transform*> GetChildList() const;
  // Lays the children out now.
  void Reposition();
  // When the transform is one the grid lays out, lays the others out without it (it stays a child,
  // so the next Reposition places it again) and returns true.
  bool RemoveChild(const engine::Transform* child);

 protected:
  void Update() override;

 private:
  void Place(const std::vector<engine::Transform*>& children);
};

}  // namespace widgets
