#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_scroll_view.h"
#include "widgets/ui_table.h"

namespace Vesk {

// A chat-like list: items appended one by one are laid out top to bottom by the table on the panel's
// child "Table", inside the clipped, draggable panel on the component's object, and the view springs
// to the bottom so the newest item shows, unless the user dragged away from the bottom. The panel's
// height is its view height. A list lacking its panel, table or scroll view logs one error when it
// wakes and does nothing; items destroyed while listed, or without a widget, count 0 high.
class UIDownUpView : public engine::Behaviour {
  ENGINE_OBJECT(UIDownUpView, engine::Behaviour)

 public:
  static constexpr const char* kTableName = "Table";
  static constexpr float kItemGap = 3.0f;
  static constexpr float kBottomSlack = 15.0f;  // a drag ending this near the bottom jumps again
  static constexpr float kSpringStrength = 10.0f;

  // Saved fields.
  std::int32_t max_count = 20;  // stored; nothing reads it
  float fresh_delta_time = 1.0f;
  bool is_auto_jump = true;  // spring to the bottom after layouts

  // Records the item and moves it far below the view until the table places it.
  void AddItem(engine::Transform* item);
  void SetAutoJump(bool jump) { is_auto_jump = jump; }
  void SetMaxNum(std::int32_t count) { max_count = count; }
  void Reposition() { is_reposition = true; }
  // Forgets the items added so far; they stay in the table, and the content height stays.
  void Clear() { m_datalist.clear(); }
  // A drag finished: the next late update tests for the bottom.
  void CheckIsBottom();

  float tableHeight() const { return table_height; }
  std::size_t itemCount() const { return m_datalist.size(); }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  // Finds the pieces and prepares them; false (logged) when one is missing.
  bool InitView();
  float PanelHeight() const;
  // The height of the item's widget; 0 for a gone item or one without a widget.
  static float HeightOf(const engine::Transform* item);
  static bool HasWidget(const engine::Transform* item);
  void Layout();
  void SpringToBottom();

  engine::Ref<widgets::UIPanel> m_panel;
  engine::Ref<widgets::UITable> m_table;
  engine::Ref<widgets::UIScrollView> m_scrollview;
  std::vector<engine::Ref<engine::Transform>> m_datalist;
  float timer = 0.0f;
  float start_h = 0.0f;
  float bottom_h = 0.0f;
  float table_height = 0.0f;
  bool is_add_item = false;
  std::vector<engine::Ref<engine::Transform>> cur_item_list;
  std::int32_t id = 0;
  bool is_reposition = false;
  bool is_cancel_drag = false;
  bool ready_ = false;
};

}  // namespace Vesk
