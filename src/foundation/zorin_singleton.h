#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/class_name.h"

namespace Halcyra {

// The framework's component singleton: the first access makes a scene object named after T, kept
// across scene loads, with a T on it. A T placed in a scene by hand is not registered. T declares
// ENGINE_OBJECT(T, Halcyra::ZorinSingleton<T>) and, when it has destroy or quit steps of its own,
// calls these from them.
template <class T>
class ZorinSingleton : public engine::Behaviour {
 public:
  static T* Instance() {
    CheckInstance();
    return instance_.get();
  }

  // Makes the instance's object when there is no live instance.
  static void CheckInstance() {
    if (instance_) return;
    engine::GameObject* object = engine::GameObject::Create(BareClassName(T::StaticType()));
    T* component = object->AddComponent<T>();
    engine::Object::DontDestroyOnLoad(object);
    instance_ = component;
  }

  // Whether there is a live instance; never makes one.
  static bool InstanceExisted() { return static_cast<bool>(instance_); }

 protected:
  // Destroying any T empties the slot, so the next access makes a new object.
  void OnDestroy() override { instance_.reset(); }
  void OnApplicationQuit() override {
    if (T* instance = instance_.get()) engine::Object::DestroyImmediate(instance->gameObject());
  }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Halcyra
