/*
 * Lets Lua scripts control scroll views, the components that centre them on a child, and the
 * components that pass drags on to them. Handles are resolved on each call, and the settings and
 * callbacks are stored on the components themselves. Each notification here is a single slot that
 * assignment overwrites, so a script that sets a second function loses the first. One initialiser
 * registers the three classes.
 */
#include "luabridge/ui_scroll_view_to_lua.h"

#include "luabind/class_registry.h"
#include "luabridge/lua_callback.h"

namespace BrumelFramework {

namespace {

using widgets::UIScrollView;

UIScrollView& View(int32_t comHandle, const char* operation) {
  return UIScrollViewToLua::RequireCom(comHandle, "UIScrollViewToLua", operation);
}

}  // namespace

void UIScrollViewToLua::SetMovement(int32_t comHandle, int32_t type_) {
  UIScrollView& view = View(comHandle, "SetMovement");
  // The number is matched by hand against the two supported directions, so a script cannot select
  // any other movement the enum may have.
  if (type_ == 1) view.movement = UIScrollView::Movement::Vertical;
  if (type_ == 2) view.movement = UIScrollView::Movement::Horizontal;
}

void UIScrollViewToLua::ResetPosition(int32_t comHandle) { View(comHandle, "ResetPosition").ResetPosition(); }

void UIScrollViewToLua::DisableSpring(int32_t comHandle) { View(comHandle, "DisableSpring").DisableSpring(); }

void UIScrollViewToLua::SetOnDragStarted(int32_t comHandle, const luabind::LuaFunction& function) {
  // The wrapper is complete before the view is looked up, so a bad handle fails the call with no
  // view's callback touched.
  auto callback = LuaCallback(function);
  View(comHandle, "SetOnDragStarted").onDragStarted = std::move(callback);
}

void UIScrollViewToLua::SetOnDragFinished(int32_t comHandle, const luabind::LuaFunction& function) {
  auto callback = LuaCallback(function);
  View(comHandle, "SetOnDragFinished").onDragFinished = std::move(callback);
}

void UIScrollViewToLua::SetDragEffect(int32_t comHandle, int32_t effect) {
  UIScrollView& view = View(comHandle, "SetDragEffect");
  // Numbering starts at 1, and None is 3, not 0. Passing 0 to switch the effect off therefore
  // matches no test and keeps the current effect.
  if (effect == 1) view.dragEffect = UIScrollView::DragEffect::Momentum;
  if (effect == 2) view.dragEffect = UIScrollView::DragEffect::MomentumAndSpring;
  if (effect == 3) view.dragEffect = UIScrollView::DragEffect::None;
}

void UIScrollViewToLua::Register(luabind::ClassRegistry& registry) {
  using S = UIScrollViewToLua;
  registry.StaticClass("BrumelFramework.UIScrollViewToLua")
      .Function("SetMovement", &S::SetMovement)
      .Function("ResetPosition", &S::ResetPosition)
      .Function("DisableSpring", &S::DisableSpring)
      .Function("SetOnDragStarted", &S::SetOnDragStarted)
      .Function("SetOnDragFinished", &S::SetOnDragFinished)
      .Function("SetDragEffect", &S::SetDragEffect);
}

void UICenterOnChildToLua::OnFinished(int32_t comHandle, const luabind::LuaFunction& function) {
  // An invalid function empties the slot, which leaves no callback at all. SetOnDragStarted and
  // SetOnDragFinished make no such test and install a wrapper in either case.
  RequireCom(comHandle, "UICenterOnChildToLua", "OnFinished").onFinished =
      function.valid() ? LuaCallback(function) : nullptr;
}

void UICenterOnChildToLua::CenterOn(int32_t comHandle, int32_t objHandle) {
  // The component is resolved before the target object, so when both handles are bad the failure
  // concerns the component.
  widgets::UICenterOnChild& centring = RequireCom(comHandle, "UICenterOnChildToLua", "CenterOn");
  centring.CenterOn(*RequireGameObject(objHandle, "UICenterOnChildToLua", "CenterOn").transform());
}

void UICenterOnChildToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("BrumelFramework.UICenterOnChildToLua")
      .Function("OnFinished", &UICenterOnChildToLua::OnFinished)
      .Function("CenterOn", &UICenterOnChildToLua::CenterOn);
}

void UIDragScrollViewToLua::SetScrollView(int32_t comHandle, int32_t objHandle) {
  widgets::UIDragScrollView& drag = RequireCom(comHandle, "UIDragScrollViewToLua", "SetScrollView");
  // The result is stored as it comes. Passing an object without a scroll view thus clears the
  // previous link and raises no error.
  drag.scrollView =
      RequireGameObject(objHandle, "UIDragScrollViewToLua", "SetScrollView").GetComponent<UIScrollView>();
}

void UIDragScrollViewToLua::Register(luabind::ClassRegistry& registry) {
  registry.StaticClass("BrumelFramework.UIDragScrollViewToLua")
      .Function("SetScrollView", &UIDragScrollViewToLua::SetScrollView);
}

namespace {

const bool kRegistered = [] {
  UIScrollViewToLua::Register(luabind::ClassRegistry::Instance());
  UICenterOnChildToLua::Register(luabind::ClassRegistry::Instance());
  UIDragScrollViewToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
