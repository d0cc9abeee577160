#include "ui/ui_rich_label.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "luabridge/tools.h"
#include "widgets/ui_label.h"
#include "widgets/ui_pivot.h"

namespace BrumelFramework {

namespace {

void DescribeUIRichLabel(engine::TypeBuilder<UIRichLabel>& type) { type.Field("depth", &UIRichLabel::depth); }

}  // namespace

ENGINE_DEFINE_TYPE(UIRichLabel, "BrumelFramework.UIRichLabel", &DescribeUIRichLabel)

void UIRichLabel::Awake() {
  table = GetComponent<widgets::UITable>();
  widgets::UITable* layout = table.get();
  if (!layout) {
    engine::Debug::LogError("UIRichLabel::Awake error!no UITable on obj=" + gameObject()->name(),
                            gameObject());
    return;
  }
  layout->pivot = static_cast<int32_t>(widgets::Pivot::Center);
  layout->cellAlignment = static_cast<int32_t>(widgets::Pivot::Bottom);
  layout->hideInactive = false;
  layout->columns = kColumns;
}

void UIRichLabel::ClearElement() {
  for (const engine::Ref<widgets::UIWidget>& element : m_Widgets) {
    if (widgets::UIWidget* widget = element.get()) engine::Object::Destroy(widget->gameObject());
  }
  m_Widgets.clear();
}

void UIRichLabel::PushBackElement(widgets::UIWidget& widget) {
  widget.gameObject()->set_name(std::to_string(m_Widgets.size()));
  widget.transform()->set_parent(transform());
  m_Widgets.emplace_back(&widget);
  Reposition();
}

void UIRichLabel::PushBackLabel(const std::string& text, const engine::Color& colour, int32_t size) {
  widgets::UIWidget* last = m_Widgets.empty() ? nullptr : m_Widgets.back().get();
  if (last && &last->GetType() == &widgets::UILabel::StaticType()) {
    auto* label = static_cast<widgets::UILabel*>(last);
    if (label->fontSize() == size) {
      label->set_text(label->text() + Tools::ColorToBBCode(colour) + text);
      Reposition();
      return;
    }
  }
  engine::GameObject* object = engine::GameObject::Create(std::to_string(m_Widgets.size()));
  object->set_layer(gameObject()->layer());
  object->transform()->SetParent(transform(), false);
  auto* label = object->AddComponent<widgets::UILabel>();
  if (s_Font) label->set_font(s_Font);
  label->set_overflowMethod(widgets::UILabel::Overflow::ResizeFreely);
  label->set_color(colour);
  label->set_fontSize(size);
  label->set_depth(static_cast<int32_t>(std::min<int64_t>(int64_t{depth} + kLabelDepthOffset, INT32_MAX)));
  label->set_text(text);
  m_Widgets.emplace_back(label);
  Reposition();
}

void UIRichLabel::Reposition() {
  if (widgets::UITable* layout = table.get()) layout->Reposition();
}

}  // namespace BrumelFramework
