// The widget package's event listener as scripts see it: UIEventListener.Get(object) and its onClick
// event, whose Add and Remove take a Lua function (called with the clicked object) or the click handler
// that Vesk.LuaHelper.VoidDelegate makes.
#include <memory>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "luabind/class_registry.h"
#include "luabind/lua_function.h"
#include "luabridge/lua_helper.h"
#include "widgets/ui_event_listener.h"

namespace Vesk {

namespace {

using luabind::LuaFunction;

class ClickEvent {
 public:
  explicit ClickEvent(UIEventListener& listener) : listener_(&listener) {}

  void Add(const LuaFunction& function) {
    if (!function.valid()) return;
    Handlers().AddKeyed(luabind::FunctionKey{function},
                        [function](engine::GameObject* clicked) { function.Call(clicked); });
  }
  void Add(const std::shared_ptr<ClickHandler>& handler) {
    if (handler) Handlers().AddKeyed(handler, handler->function);
  }
  // Each takes out the handler added last with that function; false when there is none.
  bool Remove(const LuaFunction& function) { return Handlers().RemoveKeyed(luabind::FunctionKey{function}); }
  bool Remove(const std::shared_ptr<ClickHandler>& handler) {
    return handler && Handlers().RemoveKeyed(handler);
  }

 private:
  UIEventListener::VoidDelegate& Handlers() {
    UIEventListener* listener = listener_.get();
    if (!listener) throw std::runtime_error("the UIEventListener object has been destroyed");
    return listener->onClick;
  }

  engine::Ref<UIEventListener> listener_;
};

void RegisterUIEventListener(luabind::ClassRegistry& registry) {
  using Handler = std::shared_ptr<ClickHandler>;
  registry.Class<ClickHandler>("UIEventListener.VoidDelegate");
  registry.Class<ClickEvent>("UIEventListener.VoidEvent")
      .Method("Add", [](ClickEvent& event, const LuaFunction& function) { event.Add(function); })
      .Method("Add", [](ClickEvent& event, const Handler& handler) { event.Add(handler); })
      .Method("Remove", [](ClickEvent& event, const LuaFunction& function) { return event.Remove(function); })
      .Method("Remove", [](ClickEvent& event, const Handler& handler) { return event.Remove(handler); });
  registry.Class<UIEventListener>("UIEventListener")
      .Component()
      .Function("Get", [](engine::GameObject* object) { return UIEventListener::Get(object); })
      .ReadOnly("onClick", [](UIEventListener& listener) { return std::make_shared<ClickEvent>(listener); });
}

const bool kRegistered = [] {
  RegisterUIEventListener(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
