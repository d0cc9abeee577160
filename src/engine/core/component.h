#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

class GameObject;
class Transform;

// A part of a game object. Its name and tag are its game object's.
class Component : public Object {
  ENGINE_OBJECT(Component, Object)

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  const std::string& name() const override;
  void set_name(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // The same lookups as on the game object (see game_object.h).
  template <class T>
  T* GetComponent() const;
  Component* GetComponent(const TypeInfo& type) const;
  Component* GetComponent(std::string_view typeName) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 protected:
  void DestroyNow() override;

  // Called by the game object: it became active in its hierarchy (or the component was added to an
  // active object), it stopped being active, and the component is about to be destroyed.
  virtual void HandleActivated() {}
  virtual void HandleDeactivated() {}
  virtual void HandleDestroying() {}

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

}  // namespace engine

#include "engine/core/game_object.h"
