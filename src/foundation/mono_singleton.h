#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/class_name.h"

namespace Vesk {

// The client layer's component singleton: a T registers itself when it wakes on an object that the
// scene or an owner made, and access never makes anything. T declares
// ENGINE_OBJECT(T, Vesk::MonoSingleton<T>); a T that overrides Awake or OnDestroy calls these steps
// (Awake first, so code after it can use Singleton; OnDestroy last).
template <class T>
class MonoSingleton : public engine::Behaviour {
 public:
  // The registered T, or none before one woke and after it was destroyed.
  static T* Singleton() { return instance_.get(); }
  static bool IsExisted() { return static_cast<bool>(instance_); }

 protected:
  void Awake() override {
    if (instance_) {
      engine::Debug::LogError("MonoSingleton has init twice!!!type name=" +
                              Halcyra::BareClassName(T::StaticType()));
      return;
    }
    instance_ = gameObject()->template GetComponent<T>();
    engine::Object::DontDestroyOnLoad(gameObject());
  }
  void OnDestroy() override {
    if (instance_.get() == static_cast<T*>(this)) instance_.reset();
  }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Vesk
