#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/main_thread.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

class Scene;
class Transform;

// A named node of a scene with a Transform and an ordered list of components.
// Ownership: a scene owns its root game objects, a transform owns its children's game objects, a
// game object owns its components. An object outside every scene (a template, or an object being
// built) stays asleep: its components wake once it is placed, active, into a scene.
class GameObject : public Object {
  ENGINE_OBJECT(GameObject, Object)

  // Use Create or CreateDetached; public for the type registry's factory.
  explicit GameObject(std::string name = "New Game Object");
  ~GameObject() override;

  // A new active game object at the root of the active scene.
  static GameObject* Create(std::string name = "New Game Object");
  // A new game object outside every scene, kept by the engine until it is destroyed or placed.
  static GameObject* CreateDetached(std::string name = "New Game Object");

  // The first active game object of the loaded scenes with the name, or at the "/" path from a root;
  // nullptr when none. The scene layer installs the lookup.
  static GameObject* Find(std::string_view name_or_path);
  using Finder = GameObject* (*)(std::string_view name_or_path);
  static void SetFinder(Finder finder);

  Transform* transform() const { return transform_; }
  // The scene the object is in; nullptr outside every scene.
  Scene* scene() const;

  bool activeSelf() const { return activeSelf_; }
  // Active itself, with every ancestor active, inside a scene.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // For scene loads: keeps an active object switched off, while lookups still see it as active, until
  // ReleaseActivation switches it on. A SetActive call meanwhile (an earlier root's Awake switching it
  // off, say) ends the hold and has the last word.
  void HoldActivation();
  void ReleaseActivation();
  bool activationHeld() const { return activationHeld_; }
  // True from the start of its destruction, while its components and children are taken down.
  bool destroying() const { return destroying_ && !destroyed(); }

  int layer() const { return layer_; }
  // 0 to 31; anything else is refused with a console error.
  void set_layer(int layer);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Adds a component; it wakes at once when the object is active in its hierarchy.
  template <class T>
  T* AddComponent();
  Component* AddComponent(const TypeInfo& type);
  // By registered dotted name; nullptr with a console error when no creatable component has it.
  Component* AddComponent(std::string_view typeName);

  // Lookups run in one order: components in attachment order, the object before its children,
  // children depth-first in sibling order. "InChildren" includes the object itself and skips
  // inactive objects unless includeInactive.
  template <class T>
  T* GetComponent() const;
  Component* GetComponent(const TypeInfo& type) const;
  Component* GetComponent(std::string_view typeName) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  std::vector<Component*> GetComponents(const TypeInfo& type) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  Component* GetComponentInChildren(const TypeInfo& type, bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  std::vector<Component*> GetComponentsInChildren(const TypeInfo& type, bool includeInactive = false) const;
  // The object itself, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;

  // Every component, in attachment order (the Transform first).
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Visits this object and its descendants depth-first; stops when visit returns false. Without
  // includeInactive, objects that are not active themselves or under an inactive ancestor are skipped
  // (placement in a scene does not matter here).
  template <class F>
  bool VisitHierarchy(bool includeInactive, F&& visit) const;

 protected:
  void DestroyNow() override;

 private:
  friend class Transform;
  friend class Scene;
  friend class Engine;
  friend class Object;
  friend class Component;

  template <class F>
  bool VisitSubtree(bool includeInactive, F& visit) const;
  // The hierarchy without Transform's definition, for the templates above.
  GameObject* parentObject() const;
  int childObjectCount() const;
  GameObject* childObject(int index) const;
  Component* Attach(std::shared_ptr<Component> component);
  void DetachComponent(Component* component);
  // Recomputes activeInHierarchy here and below, running wake, enable and disable steps.
  void RefreshActivation();
  bool ComputeActiveInHierarchy() const;
  // Takes the object out of its parent or its scene's roots; returns the owning pointer.
  std::shared_ptr<GameObject> TakeFromOwner();
  void SetSceneRecursive(Scene* scene);

  std::vector<std::shared_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool activationHeld_ = false;
  bool destroying_ = false;
};

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component class");
  static_assert(std::is_same_v<typename T::SelfType, T>, "component classes declare ENGINE_OBJECT");
  ENGINE_ASSERT_MAIN_THREAD("GameObject::AddComponent");
  return static_cast<T*>(Attach(MakeObject<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
  ENGINE_ASSERT_MAIN_THREAD("GameObject::GetComponent");
  for (const auto& component : components_) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  ENGINE_ASSERT_MAIN_THREAD("GameObject::GetComponents");
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitHierarchy(includeInactive, [&](const GameObject& object) {
    found = object.GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  VisitHierarchy(includeInactive, [&](const GameObject& object) {
    for (const auto& component : object.components_) {
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return true;
  });
  return found;
}


template <class F>
bool GameObject::VisitHierarchy(bool includeInactive, F&& visit) const {
  ENGINE_ASSERT_MAIN_THREAD("GameObject::VisitHierarchy");
  if (!includeInactive) {
    for (const GameObject* node = parentObject(); node; node = node->parentObject()) {
      if (!node->activeSelf_) return true;
    }
  }
  return VisitSubtree(includeInactive, visit);
}

template <class F>
bool GameObject::VisitSubtree(bool includeInactive, F& visit) const {
  if (!includeInactive && !activeSelf_) return true;
  if (!visit(*this)) return false;
  for (int i = 0, count = childObjectCount(); i < count; ++i) {
    if (!childObject(i)->VisitSubtree(includeInactive, visit)) return false;
  }
  return true;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* node = this; node; node = node->parentObject()) {
    if (T* found = node->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine

#include "engine/core/transform.h"
