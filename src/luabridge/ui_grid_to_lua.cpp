/*
 * Exposes grid and table layout components to Lua scripts as two classes of static functions. Each
 * operation takes an integer handle, turns it into a component reference through Grid or Table,
 * and then works on that component directly, so no state is kept here between calls. The operation
 * name passed along goes to RequireCom together with the class name. Both classes enter the shared
 * class registry during static initialisation.
 */
#include "luabridge/ui_grid_to_lua.h"

#include "engine/core/transform.h"
#include "luabind/class_registry.h"
#include "widgets/ui_tools.h"

namespace BrumelFramework {

namespace {

widgets::UIGrid& Grid(int32_t comHandle, const char* operation) {
  return UIGridToLua::RequireCom(comHandle, "UIGridToLua", operation);
}

widgets::UITable& Table(int32_t comHandle, const char* operation) {
  return UITableToLua::RequireCom(comHandle, "UITableToLua", operation);
}

}  // namespace

void UIGridToLua::Reposition(int32_t comHandle) {
  widgets::UIGrid& grid = Grid(comHandle, "Reposition");
  grid.Reposition();
  // Set after the immediate pass, so the request for the next update stands whatever Reposition
  // itself does to the flag.
  grid.repositionNow = true;
}

void UIGridToLua::SetCellWidth(int32_t comHandle, float width) {
  // Only stores the number. Nothing here lays the grid out, so a script sets cell size, column
  // limit and arrangement first and then calls Reposition.
  Grid(comHandle, "SetCellWidth").cellWidth = width;
}

float UIGridToLua::GetCellWidth(int32_t comHandle) { return Grid(comHandle, "GetCellWidth").cellWidth; }

void UIGridToLua::SetCellHeight(int32_t comHandle, float height) {
  Grid(comHandle, "SetCellHeight").cellHeight = height;
}

float UIGridToLua::GetCellHeight(int32_t comHandle) { return Grid(comHandle, "GetCellHeight").cellHeight; }

void UIGridToLua::SetColumnLimit(int32_t comHandle, int32_t count) {
  Grid(comHandle, "SetColumnLimit").maxPerLine = count;
}

void UIGridToLua::SetArrangement(int32_t comHandle, int32_t type) {
  widgets::UIGrid& grid = Grid(comHandle, "SetArrangement");
  // The script's numbers are mapped by hand and do not depend on the enum's own values. A type of
  // 0 or 3 matches neither test and is dropped without an error.
  if (type == 1) grid.arrangement = widgets::UIGrid::Arrangement::Vertical;
  if (type == 2) grid.arrangement = widgets::UIGrid::Arrangement::Horizontal;
}

void UIGridToLua::RemoveChild(int32_t comHandle, int32_t objHandle) {
  widgets::UIGrid& grid = Grid(comHandle, "RemoveChild");
  grid.RemoveChild(RequireGameObject(objHandle, "UIGridToLua", "RemoveChild").transform());
}

void UIGridToLua::Register(luabind::ClassRegistry& registry) {
  using G = UIGridToLua;
  registry.StaticClass("BrumelFramework.UIGridToLua")
      .Function("Reposition", &G::Reposition)
      .Function("SetCellWidth", &G::SetCellWidth)
      .Function("GetCellWidth", &G::GetCellWidth)
      .Function("SetCellHeight", &G::SetCellHeight)
      .Function("GetCellHeight", &G::GetCellHeight)
      .Function("SetColumnLimit", &G::SetColumnLimit)
      .Function("SetArrangement", &G::SetArrangement)
      .Function("RemoveChild", &G::RemoveChild);
}

void UITableToLua::Reposition(int32_t comHandle) {
  widgets::UITable& table = Table(comHandle, "Reposition");
  table.Reposition();
  table.repositionNow = true;
}

float UITableToLua::GetHeight(int32_t comHandle) {
  const engine::Transform& space = *Table(comHandle, "GetHeight").transform();
  // The same transform is both the frame of reference and the root of what is measured, so the
  // table's own position does not enter the height.
  return widgets::CalculateRelativeWidgetBounds(space, space).size().y;
}

void UITableToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("BrumelFramework.UITableToLua")
      .Function("Reposition", &UITableToLua::Reposition)
      .Function("GetHeight", &UITableToLua::GetHeight);
}

namespace {

// The lambda runs for its side effect; the bool only gives the initialiser something to hold.
const bool kRegistered = [] {
  UIGridToLua::Register(luabind::ClassRegistry::Instance());
  UITableToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
