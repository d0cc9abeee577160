/*
 * Gives Lua scripts access to a label's text, font size, spacing, colours and gradient through an
 * integer component handle. Apart from SetText, the operations go through Label, which supplies
 * the class name for RequireCom, and then make a single call or a short run of calls on the
 * label's accessors. Nothing is cached, so each call looks its handle up afresh.
 */
#include "luabridge/ui_label_to_lua.h"

#include "luabind/class_registry.h"

namespace BrumelFramework {

namespace {

widgets::UILabel& Label(int32_t comHandle, const char* operation) {
  return UILabelToLua::RequireCom(comHandle, "UILabelToLua", operation);
}

}  // namespace

void UILabelToLua::SetText(int32_t comHandle, const std::string& str) {
  // A null result is skipped without a log entry, so a script may go on setting text after its
  // label is gone. GetText has to return a string and therefore requires the label.
  if (widgets::UILabel* label = GetCom(comHandle)) label->set_text(str);
}

std::string UILabelToLua::GetText(int32_t comHandle) { return Label(comHandle, "GetText").text(); }

void UILabelToLua::SetTextAlpha(int32_t comHandle, float alpha) {
  Label(comHandle, "SetTextAlpha").set_alpha(alpha);
}

void UILabelToLua::SetTextColor(int32_t comHandle, engine::Color color) {
  Label(comHandle, "SetTextColor").set_color(color);
}

engine::Color UILabelToLua::GetTextColor(int32_t comHandle) {
  // The colour comes back by value. A script that alters it changes only its own copy and must
  // pass it to SetTextColor for the label to follow.
  return Label(comHandle, "GetTextColor").color();
}

void UILabelToLua::SetFontSize(int32_t comHandle, int32_t size) {
  Label(comHandle, "SetFontSize").set_fontSize(size);
}

int32_t UILabelToLua::GetFontSize(int32_t comHandle) { return Label(comHandle, "GetFontSize").fontSize(); }

void UILabelToLua::SetEffectColor(int32_t comHandle, engine::Color color) {
  // Sets the colour alone; whether the label draws an effect is not decided here.
  Label(comHandle, "SetEffectColor").set_effectColor(color);
}

engine::Color UILabelToLua::GetEffectColor(int32_t comHandle) {
  return Label(comHandle, "GetEffectColor").effectColor();
}

// Despite the name this is no character count: a label 120 wide showing three letters gives 120,
// not 3.
int32_t UILabelToLua::GetLength(int32_t comHandle) { return Label(comHandle, "GetLength").width(); }

int32_t UILabelToLua::GetWidth(int32_t comHandle) { return Label(comHandle, "GetWidth").width(); }

int32_t UILabelToLua::GetSpacingY(int32_t comHandle) { return Label(comHandle, "GetSpacingY").spacingY(); }

void UILabelToLua::SetSpacingY(int32_t comHandle, int32_t spacingY) {
  Label(comHandle, "SetSpacingY").set_spacingY(spacingY);
}

void UILabelToLua::SetSpacingX(int32_t comHandle, int32_t spacingX) {
  Label(comHandle, "SetSpacingX").set_spacingX(spacingX);
}

void UILabelToLua::SetGradientColor(int32_t comHandle, engine::Color top, engine::Color bottom, bool apply) {
  widgets::UILabel& label = Label(comHandle, "SetGradientColor");
  // Both colours are stored before the switch, so a gradient being turned on already has its new
  // colours. They are stored even when apply is false.
  label.set_gradientTop(top);
  label.set_gradientBottom(bottom);
  label.set_applyGradient(apply);
}

void UILabelToLua::Register(luabind::ClassRegistry& registry) {
  using L = UILabelToLua;
  // The strings are the names scripts call, so renaming a C++ method must leave its string alone.
  registry.StaticClass("BrumelFramework.UILabelToLua")
      .Function("SetText", &L::SetText)
      .Function("GetText", &L::GetText)
      .Function("SetTextAlpha", &L::SetTextAlpha)
      .Function("SetTextColor", &L::SetTextColor)
      .Function("GetTextColor", &L::GetTextColor)
      .Function("SetFontSize", &L::SetFontSize)
      .Function("GetFontSize", &L::GetFontSize)
      .Function("SetEffectColor", &L::SetEffectColor)
      .Function("GetEffectColor", &L::GetEffectColor)
      .Function("GetLength", &L::GetLength)
      .Function("GetWidth", &L::GetWidth)
      .Function("GetSpacingY", &L::GetSpacingY)
      .Function("SetSpacingY", &L::SetSpacingY)
      .Function("SetSpacingX", &L::SetSpacingX)
      .Function("SetGradientColor", &L::SetGradientColor);
}

namespace {

const bool kRegistered = [] {
  UILabelToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
