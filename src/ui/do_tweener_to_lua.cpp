/*
 * Lets scripts drive the three tween components through static functions that take a component
 * handle. Each call goes through WithCom, which looks the component up and runs a small lambda on
 * it at once. The templates are instantiated here for the alpha, position and rotate tweens, and a
 * static initialiser publishes one facade class for each by name.
 */
#include "ui/do_tweener_to_lua.h"

#include <type_traits>

#include "luabind/class_registry.h"

namespace Vesk {

namespace {

// Flags arrive from scripts as integers, and values such as 2 or -1 count as false.
bool FlagIsSet(int32_t flag) { return flag == 1; }

// Runs the operation on the component of the handle when there is one.
template <class T, class F>
void WithCom(int32_t comHandle, F&& operation) {
  // The lookup is made afresh on every call and the pointer lives only for this statement, so no
  // component pointer is kept between script calls.
  if (T* com = BrumelFramework::ComponentToLua<T>::GetCom(comHandle)) operation(*com);
}

}  // namespace

template <class T>
void DoTweenerToLua<T>::SetTime(int32_t comHandle, float time) {
  WithCom<T>(comHandle, [time](T& com) {
    // T is a template parameter, so only the chosen branch is compiled for each tween; the alpha
    // tween is written through its field and the others through their setter.
    if constexpr (std::is_same_v<T, DoTweenAlpha>) {
      com.durtion = time;
    } else {
      com.SetTime(time);
    }
  });
}

template <class T>
void DoTweenerToLua<T>::Play(int32_t comHandle) {
  WithCom<T>(comHandle, [](T& com) { com.Play(); });
}

template <class T>
void DoTweenerToLua<T>::ReStart(int32_t comHandle) {
  WithCom<T>(comHandle, [](T& com) { com.ReStart(); });
}

template <class T>
void DoTweenerToLua<T>::SetIsAutoKill(int32_t comHandle, int32_t flag) {
  WithCom<T>(comHandle, [flag](T& com) { com.SetIsAutoKill(FlagIsSet(flag)); });
}

template <class T>
void DoTweenerToLua<T>::SetCompleteCallBack(int32_t comHandle, const luabind::LuaFunction& function) {
  // Capturing the function by reference is enough because WithCom runs the lambda before this call
  // returns; a lambda kept for later would need its own copy.
  WithCom<T>(comHandle, [&function](T& com) { com.SetCompleteCallBack(function); });
}

template <class T>
void DoTweenerToLua<T>::PlayForward(int32_t comHandle) {
  WithCom<T>(comHandle, [](T& com) { com.PlayForward(); });
}

template <class T>
void DoTweenerToLua<T>::SetPause(int32_t comHandle, int32_t flag) {
  WithCom<T>(comHandle, [flag](T& com) { com.isStartPause = FlagIsSet(flag); });
}

template <class T>
void DoTweenerToLua<T>::Kill(int32_t comHandle, int32_t flag) {
  WithCom<T>(comHandle, [flag](T& com) { com.Kill(FlagIsSet(flag)); });
}

// The member templates are defined in this source file, so other files can link only against these
// three kinds. An explicit instantiation compiles every member, so each kind must offer everything
// used above, isStartPause included, even where SetPause is not published.
template class DoTweenerToLua<DoTweenAlpha>;
template class DoTweenerToLua<DoTweenPosition>;
template class DoTweenerToLua<DoTweenRotate>;

namespace {

// Registers the functions the three facades have in common and returns the builder, so that a
// caller can chain extras. The callback setter's name is a parameter because scripts find it by
// that string, which differs for the alpha facade.
template <class Facade>
luabind::ClassBuilder<void> Publish(luabind::ClassRegistry& registry, const char* fullName,
                                    const char* completeCallBackName) {
  luabind::ClassBuilder<void> facade = registry.StaticClass(fullName);
  facade.Function("SetTime", &Facade::SetTime)
      .Function("Play", &Facade::Play)
      .Function("ReStart", &Facade::ReStart)
      .Function("SetIsAutoKill", &Facade::SetIsAutoKill)
      .Function(completeCallBackName, &Facade::SetCompleteCallBack)
      .Function("PlayForward", &Facade::PlayForward)
      .Function("Kill", &Facade::Kill);
  return facade;
}

const bool registered = [] {
  luabind::ClassRegistry& registry = luabind::ClassRegistry::Instance();
  Publish<DoTweenAlphaToLua>(registry, "Vesk.DoTweenAlphaToLua", "SetComleteCallBack");
  Publish<DoTweenPositionToLua>(registry, "Vesk.DoTweenPositionToLua", "SetCompleteCallBack")
      .Function("SetPause", &DoTweenPositionToLua::SetPause);
  Publish<DoTweenRotateToLua>(registry, "Vesk.DoTweenRotateToLua", "SetCompleteCallBack")
      .Function("SetPause", &DoTweenRotateToLua::SetPause);
  return true;
}();

}  // namespace

}  // namespace Vesk
