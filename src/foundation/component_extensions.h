#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"

namespace Halcyra {

// Lookups on a scene object that count a destroyed component as none.
class GameObjectExtensions {
 public:
  // The object's live component of the type, or a new one added to it.
  static engine::Component* GetOrAddComponent(engine::GameObject& obj, const engine::TypeInfo& type);
  template <class T>
  static T* GetOrAddComponent(engine::GameObject& obj) {
    for (T* component : obj.GetComponents<T>()) {
      if (!component->destroyed()) return component;
    }
    return obj.AddComponent<T>();
  }

  static bool HasComponent(const engine::GameObject& obj, const engine::TypeInfo& type);
  template <class T>
  static bool HasComponent(const engine::GameObject& obj) {
    for (T* component : obj.GetComponents<T>()) {
      if (!component->destroyed()) return true;
    }
    return false;
  }

  // Sets the layer of the object, then of each descendant, depth first in child order.
  static void SetLayerRecursively(engine::GameObject& obj, int layer);
};

// The same lookups on a component's object.
class ComponentExtensions {
 public:
  static engine::Component* GetOrAddComponent(engine::Component& obj, const engine::TypeInfo& type) {
    return GameObjectExtensions::GetOrAddComponent(*obj.gameObject(), type);
  }
  template <class T>
  static T* GetOrAddComponent(engine::Component& obj) {
    return GameObjectExtensions::GetOrAddComponent<T>(*obj.gameObject());
  }
  static bool HasComponent(const engine::Component& obj, const engine::TypeInfo& type) {
    return GameObjectExtensions::HasComponent(*obj.gameObject(), type);
  }
  template <class T>
  static bool HasComponent(const engine::Component& obj) {
    return GameObjectExtensions::HasComponent<T>(*obj.gameObject());
  }
};

}  // namespace Halcyra
