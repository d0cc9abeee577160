#pragma once

#include <cstdint>

#include "luabridge/component_to_lua.h"
#include "widgets/ui_grid.h"
#include "widgets/ui_table.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// Scripts lay grids out by component handle. Every operation fails the call when the handle names no
// grid.
class UIGridToLua : public ComponentToLua<widgets::UIGrid> {
 public:
  // Lays the children out now and again at the grid's next update.
  static void Reposition(int32_t comHandle);
  static void SetCellWidth(int32_t comHandle, float width);
  static float GetCellWidth(int32_t comHandle);
  static void SetCellHeight(int32_t comHandle, float height);
  static float GetCellHeight(int32_t comHandle);
  static void SetColumnLimit(int32_t comHandle, int32_t count);
  // 1 vertical, 2 horizontal; any other number changes nothing.
  static void SetArrangement(int32_t comHandle, int32_t type);
  // Lays the other children out without the object (which must exist) when it is one of them.
  static void RemoveChild(int32_t comHandle, int32_t objHandle);

  static void Register(luabind::ClassRegistry& registry);
};

// Scripts lay tables out by component handle. Every operation fails the call when the handle names
// no table.
class UITableToLua : public ComponentToLua<widgets::UITable> {
 public:
  // Lays the children out now and again at the table's next update.
  static void Reposition(int32_t comHandle);
  // The height of the box of the widgets below the table, in its space.
  static float GetHeight(int32_t comHandle);

  static void Register(luabind::ClassRegistry& registry);
};

}  // namespace BrumelFramework
