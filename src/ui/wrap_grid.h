#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_scroll_view.h"

namespace Vesk {

// Shows only the items of a scrolling list (the grid's direct children) that are near the visible
// area, hiding the others, and tells Lua when the list moved: after each move of its panel's clip
// region it wraps (WrapContent) and then runs the move action stored under `key`. It never moves an
// item. Main thread only.
class WrapGrid : public engine::Behaviour {
  ENGINE_OBJECT(WrapGrid, engine::Behaviour)

 public:
  // Saved fields.
  std::string key = "move";  // the move action called after each wrap
  float Offset = 100.0f;     // pixels beyond the visible area inside which items stay shown

  // Finds the panel at or above the grid and the scroll view on it, takes the clip-moved handler of
  // that panel, takes the grid's children (by name) as its items and its direction from the view, and
  // wraps them. Without a scroll view nothing is hooked or wrapped. Also run when the grid starts.
  void InitGrid();
  // Shows the items within Offset of the clip region along the list's axis and hides the others,
  // keeping at least one shown, then runs the move action.
  void WrapContent();
  void OnMove(widgets::UIPanel& panel);
  void SetOffset(float offset) { Offset = offset; }
  // Stores the action under the name, replacing an earlier one.
  void SetOnMove(const std::string& eventName, std::function<void()> del);

 protected:
  void Start() override { InitGrid(); }

 private:
  // What a wrap keeps while it walks the items: the children shown (counted when first needed) and
  // whether the shown list is short (while nothing changed).
  struct Walk {
    int active = -1;
    bool lengthKnown = false;
    bool listShort = false;
  };

  // Shows or hides an item whose state differs; false ends the walk (the last shown item stays).
  bool Place(engine::GameObject& item, bool show, Walk& walk);
  // Whether an item that should be hidden stays shown: a list shorter than the view and its margins,
  // after the first wrap.
  bool KeepsShortList() const;
  int CountActiveChildren() const;
  void RunMoveAction();

  engine::Ref<engine::Transform> mTrans;
  engine::Ref<widgets::UIPanel> mPanel;
  engine::Ref<widgets::UIScrollView> mScroll;
  bool mHorizontal = false;
  bool mFirstTime = true;
  std::vector<engine::Ref<engine::Transform>> mChildren;
  std::map<std::string, std::function<void()>> onMove;
};

}  // namespace Vesk
