#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace engine {

class GameObject;

// The first active game object of the loaded scenes (and of those kept across scene loads) with the
// name, or at the "/"-separated path of names from a root ("UI Root/Camera/Texture"; a leading "/"
// changes nothing, the first name always names a root). Scenes in load order, roots and children in
// sibling order, depth first. nullptr when none.
GameObject* FindGameObject(std::string_view name_or_path);

// The first active game object with the tag, searched in the same order; nullptr when none.
GameObject* FindGameObjectWithTag(std::string_view tag);
// Every component of the class (or derived from it) on the active objects of the loaded scenes and
// of those kept across scene loads, enabled or not: scenes in load order, the kept scene last, roots
// and children in sibling order, depth first, components in attachment order.
std::vector<Component*> FindObjectsOfType(const TypeInfo& type);

template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> found;
  for (Component* component : FindObjectsOfType(T::StaticType())) found.push_back(static_cast<T*>(component));
  return found;
}

}  // namespace engine
