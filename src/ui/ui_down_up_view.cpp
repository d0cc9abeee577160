/*
 * Keeps a growing vertical list laid out and scrolled to its newest item. AddItem, Reposition and
 * the end of a drag leave flags that LateUpdate acts on: added items first, then the end-of-drag
 * test, then the layout, because the first two can both request the third. Layout has the table
 * place its children, measures them again and springs the panel to the bottom while is_auto_jump
 * is on. Starting a drag turns that off, and ending one near the bottom turns it on again.
 */
#include "ui/ui_down_up_view.h"

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "widgets/ui_pivot.h"
#include "widgets/ui_spring_panel.h"
#include "widgets/ui_widget.h"

namespace Vesk {

namespace {

void DescribeUIDownUpView(engine::TypeBuilder<UIDownUpView>& type) {
  type.Field("max_count", &UIDownUpView::max_count)
      .Field("fresh_delta_time", &UIDownUpView::fresh_delta_time)
      .Field("is_auto_jump", &UIDownUpView::is_auto_jump);
}

}  // namespace

ENGINE_DEFINE_TYPE(UIDownUpView, "Vesk.UIDownUpView", &DescribeUIDownUpView)

void UIDownUpView::Awake() { ready_ = InitView(); }

bool UIDownUpView::InitView() {
  m_panel = GetComponent<widgets::UIPanel>();
  m_scrollview = GetComponent<widgets::UIScrollView>();
  engine::Transform* tableObject = transform()->Find(kTableName);
  if (tableObject) m_table = tableObject->gameObject()->GetComponent<widgets::UITable>();
  if (!m_panel || !m_table || !m_scrollview) {
    engine::Debug::LogError(
        "UIDownUpView::InitView error!the list needs a panel, a \"Table\" child with a table "
        "and a scroll view on " +
            gameObject()->name(),
        this);
    return false;
  }
  m_table->pivot = static_cast<int32_t>(widgets::Pivot::TopLeft);
  const float width = m_panel->viewSize().x;
  start_h = PanelHeight() * 0.5f;
  bottom_h = PanelHeight() * -0.5f;
  // Puts the table at the top left of a view centred on the origin, 5 units in from the left: a
  // view of 400 by 600 gives (-195, 300).
  m_table->transform()->set_localPosition({width * -0.5f + 5.0f, start_h, 0.0f});
  m_datalist.clear();
  table_height = 0.0f;
  timer = 0.0f;
  id = 0;
  m_scrollview->dragEffect = widgets::UIScrollView::DragEffect::Momentum;
  // The callbacks are stored in the scroll view and may be called after this component is gone, so
  // they capture a Ref and test it instead of capturing a bare this.
  const engine::Ref<UIDownUpView> self(this);
  m_scrollview->onDragStarted = [self] {
    if (UIDownUpView* view = self.get()) view->is_auto_jump = false;
  };
  m_scrollview->onDragFinished = [self] {
    if (UIDownUpView* view = self.get()) view->CheckIsBottom();
  };
  return true;
}

float UIDownUpView::PanelHeight() const { return m_panel ? m_panel->viewSize().y : 0.0f; }

float UIDownUpView::HeightOf(const engine::Transform* item) {
  const widgets::UIWidget* widget = item ? item->gameObject()->GetComponent<widgets::UIWidget>() : nullptr;
  return widget ? static_cast<float>(widget->height()) : 0.0f;
}

bool UIDownUpView::HasWidget(const engine::Transform* item) {
  return item && item->gameObject()->GetComponent<widgets::UIWidget>();
}

void UIDownUpView::AddItem(engine::Transform* item) {
  if (!ready_ || !item) return;
  m_datalist.emplace_back(item);
  // Subtracting id as well parks items that start from the same position one below the other, in
  // the order they were added.
  item->set_localPosition(item->localPosition() -
                          engine::Vector3(0.0f, static_cast<float>(id) + 9999999.0f, 0.0f));
  ++id;
  cur_item_list.emplace_back(item);
  is_add_item = true;
}

void UIDownUpView::CheckIsBottom() {
  is_cancel_drag = true;
  if (widgets::UIScrollView* view = m_scrollview.get()) view->UpdatePosition();
}

void UIDownUpView::LateUpdate() {
  if (!ready_ || !m_panel || !m_table) return;
  if (is_add_item) {
    for (const engine::Ref<engine::Transform>& item : cur_item_list) {
      // An item destroyed since AddItem, or one without a widget, adds nothing here, not even the
      // gap. The sum keeps table_height current for the drag test below, which runs before Layout
      // measures again.
      if (HasWidget(item.get())) table_height += HeightOf(item.get()) + kItemGap;
    }
    is_reposition = true;
    is_add_item = false;
    cur_item_list.clear();
  }
  if (is_cancel_drag) {
    // With content 1000 high in a view of 600 the limit is 15 - 400 = -385: a clip offset of -390
    // counts as the bottom, one of -300 does not.
    if (m_panel->clipOffset().y < kBottomSlack - (table_height - PanelHeight())) {
      is_auto_jump = true;
      is_reposition = true;
    }
    is_cancel_drag = false;
  }
  if (is_reposition) {
    Layout();
    is_reposition = false;
  }
}

void UIDownUpView::Layout() {
  m_table->Reposition();
  table_height = 0.0f;
  // Measured afresh from the table's children, this replaces the running sum from LateUpdate,
  // including the gaps added there.
  for (const engine::Transform* child : m_table->GetChildList()) table_height += HeightOf(child);
  SpringToBottom();
}

void UIDownUpView::SpringToBottom() {
  const float panelHeight = PanelHeight();
  // Content shorter than the view is not moved. Content of 1000 in a view of 600 springs the panel
  // to y = 400 and keeps its x.
  if (!is_auto_jump || table_height < panelHeight) return;
  engine::GameObject* holder = m_panel->gameObject();
  const engine::Vector3 at = holder->transform()->localPosition();
  widgets::SpringPanel::Begin(holder, {at.x, table_height - panelHeight, 0.0f}, kSpringStrength);
}

}  // namespace Vesk
