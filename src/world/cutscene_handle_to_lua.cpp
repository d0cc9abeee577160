/*
 * Lets Lua scripts drive a cutscene handle through static functions that take an integer component
 * handle. Each call on a component first turns that number into a CutsceneHandle through Require,
 * then forwards to it. Event subscriptions are represented by a shared Listener, which is both the
 * key for removal and the owner of the Lua function. The classes and functions are entered in the
 * Lua class registry by a static initialiser at the end.
 */
#include "world/cutscene_handle_to_lua.h"

#include <utility>

#include "luabind/class_registry.h"
#include "luabridge/lua_object_pool.h"

namespace Vesk {

namespace {

using cutscene::Cutscene;
using cutscene::CutsceneEventArgs;
using Facade = CutsceneHandleToLua;

// Gives a reference, so callers need no null test; the operation name is passed along for the
// error raised on a bad handle.
CutsceneHandle& Require(int32_t comHandle, const char* operation) {
  return Facade::RequireCom(comHandle, "CutsceneHandleToLua", operation);
}

// The event hands out its arguments by reference, so the script gets a copy of its own that it may
// keep after the event is over.
std::shared_ptr<CutsceneEventArgs> Record(const CutsceneEventArgs& args) {
  return std::make_shared<CutsceneEventArgs>(args);
}

// Subscribes a listener whose call is made by `call` from the listener's function and the event.
template <class Call>
Facade::ListenerPtr Subscribe(Cutscene::Event* event, const luabind::LuaFunction& func, Call call) {
  // Made even when there is no event, so the script still receives a listener; passing that one to
  // a Remove function does nothing.
  auto listener = std::make_shared<Facade::Listener>(func);
  if (event) {
    // The handler captures the listener by value, so the Lua function stays alive while subscribed
    // even if the script drops its own reference.
    event->AddKeyed(listener, [listener, call](Cutscene*, const CutsceneEventArgs& args) {
      call(listener->function(), args);
    });
  }
  return listener;
}

void Unsubscribe(Cutscene::Event* event, const Facade::ListenerPtr& listener) {
  if (event && listener) event->RemoveKeyed(listener);
}

void CallWithRecord(const luabind::LuaFunction& func, const CutsceneEventArgs& args) {
  func.Call(Record(args));
}

void CallWithRecordAndActor(const luabind::LuaFunction& func, const CutsceneEventArgs& args) {
  // Tested before the actor is looked up, so that no object handle is created for a call that
  // cannot be made.
  if (!func.valid()) return;
  engine::GameObject* actor = args.EventActor();
  const int32_t actorHandle = actor ? BrumelFramework::LuaObjectPool::singleton().NewGameObject(actor, 0) : 0;
  func.Call(Record(args), actorHandle);
}

}  // namespace

void Facade::Play(int32_t comHandle) { Require(comHandle, "Play").Play(); }
void Facade::Stop(int32_t comHandle) { Require(comHandle, "Stop").Stop(); }
void Facade::Pause(int32_t comHandle) { Require(comHandle, "Pause").Pause(); }
void Facade::Skip(int32_t comHandle) { Require(comHandle, "Skip").Skip(); }

void Facade::RefreshAllActors(int32_t comHandle, const luabind::LuaFunction& func,
                              const luabind::LuaFunction& call_back) {
  CutsceneHandle::Fill fill;
  // Captures a copy of the function, since the check runs on after this call has returned. Without
  // a valid function fill stays empty, and StartFilling then leaves FromAction waits unanswered.
  if (func.valid()) fill = [func](const std::string& key, const WaitPtr& wait) { func.Call(key, wait); };
  Require(comHandle, "RefreshAllActors")
      .RefreshAllActors([call_back, comHandle](CutsceneHandle&) { call_back.Call(comHandle); },
                        std::move(fill));
}

void Facade::WaitForFuncActor_SetActor(const WaitPtr& wait, int32_t objHandle) {
  if (wait) wait->set_Actor(BrumelFramework::LuaObjectPool::singleton().GetTransform(objHandle));
}

void Facade::WaitForFuncActor_SetError(const WaitPtr& wait, const std::string& error) {
  // An empty text does not complete the wait, because IsDone looks for a non-empty error. An actor
  // given earlier is kept.
  if (wait) wait->set_Error(error);
}

Facade::ListenerPtr Facade::AddFinishedEvent(int32_t comHandle, const luabind::LuaFunction& func) {
  return Subscribe(Require(comHandle, "AddFinishedEvent").OnFinished(), func, &CallWithRecord);
}
Facade::ListenerPtr Facade::AddPauseEvent(int32_t comHandle, const luabind::LuaFunction& func) {
  return Subscribe(Require(comHandle, "AddPauseEvent").OnPaused(), func, &CallWithRecord);
}
Facade::ListenerPtr Facade::AddCustomEventListener(int32_t comHandle, const luabind::LuaFunction& func) {
  // Unlike the finished and paused events, this one also passes the actor's handle to the script.
  return Subscribe(Require(comHandle, "AddCustomEventListener").OnCustomEvent(), func,
                   &CallWithRecordAndActor);
}
// The handle is resolved before the listener is looked at, so a stale handle raises an error even
// when the listener is nil. Listeners of the three events share one type; each must go back to the
// Remove function of the event it was added to, or it stays subscribed.
void Facade::RemoveFinishedEvent(int32_t comHandle, const ListenerPtr& listener) {
  Unsubscribe(Require(comHandle, "RemoveFinishedEvent").OnFinished(), listener);
}
void Facade::RemovePauseEvent(int32_t comHandle, const ListenerPtr& listener) {
  Unsubscribe(Require(comHandle, "RemovePauseEvent").OnPaused(), listener);
}
void Facade::RemoveCustomEventListener(int32_t comHandle, const ListenerPtr& listener) {
  Unsubscribe(Require(comHandle, "RemoveCustomEventListener").OnCustomEvent(), listener);
}

namespace {

void RegisterPackage(luabind::ClassRegistry& registry) {
  registry.Class<CutsceneEventArgs>("cutscene.CutsceneEventArgs")
      .Constructor<>()
      .Constructor<std::string>()
      .Constructor<std::string, engine::GameObject*>()
      .ReadOnly("Key", [](CutsceneEventArgs& args) { return args.Key(); })
      .ReadOnly("EventActor", [](CutsceneEventArgs& args) { return args.EventActor(); });
  registry.Class<Cutscene>("cutscene.Cutscene")
      .Component()
      .Method("FireEvent", [](Cutscene& cutscene, const std::shared_ptr<CutsceneEventArgs>& args) {
        // A nil argument from Lua fires the event with a default record instead of dereferencing
        // null.
        cutscene.FireEvent(args ? *args : CutsceneEventArgs());
      });
}

void RegisterFacade(luabind::ClassRegistry& registry) {
  // Scripts can read a wait but not set it here; they answer it through WaitForFuncActor_SetActor
  // and WaitForFuncActor_SetError.
  registry.Class<CutsceneHandle::WaitForFuncActor>("Vesk.CutsceneHandle.WaitForFuncActor")
      .ReadOnly("Error", [](CutsceneHandle::WaitForFuncActor& wait) { return wait.Error(); })
      .ReadOnly("Actor", [](CutsceneHandle::WaitForFuncActor& wait) { return wait.Actor(); });
  // Registered without members, so to a script a listener is just a token to hand back.
  registry.Class<Facade::Listener>("Vesk.CutsceneHandleToLua.Listener");
  // These strings are the names scripts call, so renaming a C++ function leaves scripts working as
  // long as its string stays the same.
  registry.StaticClass("Vesk.CutsceneHandleToLua")
      .Function("Play", &Facade::Play)
      .Function("Stop", &Facade::Stop)
      .Function("Pause", &Facade::Pause)
      .Function("Skip", &Facade::Skip)
      .Function("RefreshAllActors", &Facade::RefreshAllActors)
      .Function("WaitForFuncActor_SetActor", &Facade::WaitForFuncActor_SetActor)
      .Function("WaitForFuncActor_SetError", &Facade::WaitForFuncActor_SetError)
      .Function("AddFinishedEvent", &Facade::AddFinishedEvent)
      .Function("AddPauseEvent", &Facade::AddPauseEvent)
      .Function("AddCustomEventListener", &Facade::AddCustomEventListener)
      .Function("RemoveFinishedEvent", &Facade::RemoveFinishedEvent)
      .Function("RemovePauseEvent", &Facade::RemovePauseEvent)
      .Function("RemoveCustomEventListener", &Facade::RemoveCustomEventListener);
}

// The constant exists for the side effect of its initialiser, which registers everything during
// static initialisation.
const bool kRegistered = [] {
  RegisterPackage(luabind::ClassRegistry::Instance());
  RegisterFacade(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace Vesk
