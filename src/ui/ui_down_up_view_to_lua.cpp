/*
 * Lets Lua scripts drive the list through static functions that turn a component handle into a
 * view and forward the call. The functions are registered with the class registry during static
 * initialization.
 */
#include "ui/ui_down_up_view_to_lua.h"

#include "luabind/class_registry.h"

namespace Vesk {

namespace {

// Holds the one null check for the functions below: the operation gets a reference and runs only
// if GetCom finds a view.
template <class F>
void WithView(int32_t comHandle, F&& operation) {
  if (UIDownUpView* view = UIDownUpViewToLua::GetCom(comHandle)) operation(*view);
}

}  // namespace

void UIDownUpViewToLua::AddItem(int32_t comHandle, int32_t itemHandle) {
  WithView(comHandle, [itemHandle](UIDownUpView& view) {
    // If the pool gives a null transform, the view's own AddItem returns without recording
    // anything.
    view.AddItem(BrumelFramework::LuaObjectPool::singleton().GetTransform(itemHandle));
  });
}

void UIDownUpViewToLua::SetMaxNum(int32_t comHandle, int32_t count) {
  WithView(comHandle, [count](UIDownUpView& view) { view.SetMaxNum(count); });
}

void UIDownUpViewToLua::Clear(int32_t comHandle) {
  WithView(comHandle, [](UIDownUpView& view) { view.Clear(); });
}

void UIDownUpViewToLua::Reposition(int32_t comHandle) {
  WithView(comHandle, [](UIDownUpView& view) { view.Reposition(); });
}

void UIDownUpViewToLua::Register(luabind::ClassRegistry& registry) {
  using F = UIDownUpViewToLua;
  registry.StaticClass("Vesk.UIDownUpViewToLua")
      .Function("AddItem", &F::AddItem)
      .Function("SetMaxNum", &F::SetMaxNum)
      .Function("Clear", &F::Clear)
      .Function("Reposition", &F::Reposition);
}

namespace {

// The constant exists for its initializer, which calls Register as a side effect.
const bool kRegistered = [] {
  UIDownUpViewToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
