#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "luabind/lua_function.h"
#include "widgets/ui_event_listener.h"

namespace Vesk {

// Routes the click, press and drag events of its object's event listener to Lua functions. The
// handlers made here call their function with the object handle they were made with, whatever object
// the listener passes.
class LuaUIEventFuncs : public engine::Behaviour {
  ENGINE_OBJECT(LuaUIEventFuncs, engine::Behaviour)

 public:
  // Saved fields: which events may be routed.
  bool NeedClick = false;
  bool NeedPress = false;
  bool NeedDrag = false;
  // The listener of the component's own object, fetched (added when missing) on first need.
  engine::Ref<UIEventListener> eveListener;

  // For each event whose flag is set and whose function is given, appends a handler calling the
  // function (objHandle; objHandle, pressed; objHandle, delta); otherwise empties that event's list.
  // Nothing for objHandle 0.
  void registerLuaEvent(int32_t objHandle, const luabind::LuaFunction& clickFunc,
                        const luabind::LuaFunction& pressFunc, const luabind::LuaFunction& dragFunc);
  // Each appends the handler when its flag is set; otherwise nothing.
  void AddClickEvent(UIEventListener::VoidDelegate::Function onClick);
  void AddPressEvent(UIEventListener::BoolDelegate::Function onPress);
  void AddDragEvent(UIEventListener::VectorDelegate::Function onDrag);
  // Empties the listener's click, drag and press lists when a listener has been fetched.
  void ClearLuaEvent();

  // Handlers calling a Lua function with an object handle and the event's values.
  static UIEventListener::VoidDelegate::Function ClickCalling(luabind::LuaFunction func, int32_t objHandle);
  static UIEventListener::BoolDelegate::Function PressCalling(luabind::LuaFunction func, int32_t objHandle);
  static UIEventListener::VectorDelegate::Function DragCalling(luabind::LuaFunction func, int32_t objHandle);

 private:
  UIEventListener& Listener();
};

}  // namespace Vesk
