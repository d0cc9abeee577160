/*
 * Lets Lua scripts empty a rich label and append widgets to it, with the label and the widget each
 * named by an integer handle.
 */
#include "luabridge/ui_rich_label_to_lua.h"

#include <stdexcept>
#include <string>

#include "luabind/class_registry.h"
#include "widgets/ui_widget.h"

namespace BrumelFramework {

void UIRichLabelToLua::ClearElement(int32_t comHandle) {
  RequireCom(comHandle, "UIRichLabelToLua", "ClearElement").ClearElement();
}

void UIRichLabelToLua::PushBackElement(int32_t comHandle, int32_t widgetHandle) {
  UIRichLabel& label = RequireCom(comHandle, "UIRichLabelToLua", "PushBackElement");
  // The cast gives null both for a null component and for a component that is no widget, so one
  // test covers the two cases.
  auto* widget = dynamic_cast<widgets::UIWidget*>(LuaObjectPool::singleton().GetComponent(widgetHandle));
  if (!widget) {
    // The handle in the message is the widget's, as the label was already found above.
    throw std::runtime_error("UIRichLabelToLua::PushBackElement error!widget is null!com handle=" +
                             std::to_string(widgetHandle));
  }
  label.PushBackElement(*widget);
}

void UIRichLabelToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("BrumelFramework.UIRichLabelToLua")
      .Function("ClearElement", &UIRichLabelToLua::ClearElement)
      .Function("PushBackElement", &UIRichLabelToLua::PushBackElement);
}

namespace {

const bool kRegistered = [] {
  UIRichLabelToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
