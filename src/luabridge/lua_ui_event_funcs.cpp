/*
 * Connects an object's click, press and drag events to Lua functions or host handlers, with a
 * saved flag gating each event. Registration wraps each Lua function in a handler that carries a
 * fixed object handle, then puts it into the matching list of the listener. The listener is looked
 * up when first needed and cached, and every method works on that one.
 */
#include "luabridge/lua_ui_event_funcs.h"

#include "engine/core/game_object.h"

namespace Vesk {

namespace {

void DescribeLuaUIEventFuncs(engine::TypeBuilder<LuaUIEventFuncs>& type) {
  type.Field("NeedClick", &LuaUIEventFuncs::NeedClick)
      .Field("NeedPress", &LuaUIEventFuncs::NeedPress)
      .Field("NeedDrag", &LuaUIEventFuncs::NeedDrag);
}

// Appends the handler when the function is given and the event is wanted, else empties the list.
template <class Handlers, class Handler>
void AddOrClear(Handlers& handlers, bool wanted, const luabind::LuaFunction& func, Handler handler) {
  // Clearing empties the whole list, including handlers added through AddClickEvent and its
  // siblings. Adding does not replace: registering twice leaves both handlers in place, so
  // ClearLuaEvent has to come first when the old ones should go.
  if (wanted && func.valid()) {
    handlers.Add(std::move(handler));
  } else {
    handlers.Clear();
  }
}

}  // namespace

ENGINE_DEFINE_TYPE(LuaUIEventFuncs, "Vesk.LuaUIEventFuncs", &DescribeLuaUIEventFuncs)

void LuaUIEventFuncs::registerLuaEvent(int32_t objHandle, const luabind::LuaFunction& clickFunc,
                                       const luabind::LuaFunction& pressFunc,
                                       const luabind::LuaFunction& dragFunc) {
  // Returns before the listener is touched, so handle 0 does not add one to the object.
  if (objHandle == 0) return;
  UIEventListener& listener = Listener();
  AddOrClear(listener.onClick, NeedClick, clickFunc, ClickCalling(clickFunc, objHandle));
  AddOrClear(listener.onPress, NeedPress, pressFunc, PressCalling(pressFunc, objHandle));
  AddOrClear(listener.onDrag, NeedDrag, dragFunc, DragCalling(dragFunc, objHandle));
}

void LuaUIEventFuncs::AddClickEvent(UIEventListener::VoidDelegate::Function onClick) {
  // The flag is tested first, so an unwanted event does not cause a listener to be fetched.
  if (NeedClick) Listener().onClick.Add(std::move(onClick));
}

void LuaUIEventFuncs::AddPressEvent(UIEventListener::BoolDelegate::Function onPress) {
  if (NeedPress) Listener().onPress.Add(std::move(onPress));
}

void LuaUIEventFuncs::AddDragEvent(UIEventListener::VectorDelegate::Function onDrag) {
  if (NeedDrag) Listener().onDrag.Add(std::move(onDrag));
}

void LuaUIEventFuncs::ClearLuaEvent() {
  // Reads the cached reference rather than calling Listener(), so that clearing does not add a
  // listener where none was used.
  UIEventListener* listener = eveListener.get();
  if (!listener) return;
  listener->onClick.Clear();
  listener->onDrag.Clear();
  listener->onPress.Clear();
}

UIEventListener::VoidDelegate::Function LuaUIEventFuncs::ClickCalling(luabind::LuaFunction func,
                                                                      int32_t objHandle) {
  // The handler owns its LuaFunction, so it does not depend on the caller's copy. Made with handle
  // 7, it calls func(7) and ignores the clicked object.
  return [func = std::move(func), objHandle](engine::GameObject*) { func.Call(objHandle); };
}

UIEventListener::BoolDelegate::Function LuaUIEventFuncs::PressCalling(luabind::LuaFunction func,
                                                                      int32_t objHandle) {
  return [func = std::move(func), objHandle](engine::GameObject*, bool pressed) {
    // With handle 7, a press calls func(7, true) and a release func(7, false).
    func.Call(objHandle, pressed);
  };
}

UIEventListener::VectorDelegate::Function LuaUIEventFuncs::DragCalling(luabind::LuaFunction func,
                                                                       int32_t objHandle) {
  return [func = std::move(func), objHandle](engine::GameObject*, engine::Vector2 delta) {
    func.Call(objHandle, delta);
  };
}

UIEventListener& LuaUIEventFuncs::Listener() {
  // The reference is tested on each call, so a listener that has gone away is fetched again.
  if (!eveListener) eveListener = UIEventListener::Get(gameObject());
  return *eveListener;
}

}  // namespace Vesk
