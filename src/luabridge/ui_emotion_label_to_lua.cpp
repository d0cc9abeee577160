/*
 * Forwards script calls to an emotion label found by component handle. Each operation goes through
 * Label, which resolves the handle and supplies the class name for failures, before the label
 * itself does the work. A static initializer registers the operations.
 */
#include "luabridge/ui_emotion_label_to_lua.h"

#include "luabind/class_registry.h"

namespace BrumelFramework {

namespace {

UIEmotionLabel& Label(int32_t comHandle, const char* operation) {
  // The operation name is passed along so that a failed lookup can be tied to the script call that
  // caused it.
  return UIEmotionLabelToLua::RequireCom(comHandle, "UIEmotionLabelToLua", operation);
}

}  // namespace

int32_t UIEmotionLabelToLua::AddELabelChild(int32_t comHandle, const std::string& childmark,
                                            int32_t objHandle) {
  // The label is resolved first, so a bad component handle fails the call before the object handle
  // is looked up or anything is registered.
  UIEmotionLabel& label = Label(comHandle, "AddELabelChild");
  return label.AddELabelChild(childmark, LuaObjectPool::singleton().GetGameObject(objHandle));
}

void UIEmotionLabelToLua::ShowEmotionLabel(int32_t comHandle) {
  Label(comHandle, "ShowEmotionLabel").ShowEmotionLabel();
}

engine::Vector3 UIEmotionLabelToLua::GetLastPos(int32_t comHandle) {
  return Label(comHandle, "GetLastPos").GetLastPos();
}

void UIEmotionLabelToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("BrumelFramework.UIEmotionLabelToLua")
      .Function("AddELabelChild", &UIEmotionLabelToLua::AddELabelChild)
      .Function("ShowEmotionLabel", &UIEmotionLabelToLua::ShowEmotionLabel)
      .Function("GetLastPos", &UIEmotionLabelToLua::GetLastPos);
}

namespace {

const bool kRegistered = [] {
  UIEmotionLabelToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
