/*
 * Answers lookups by walking the root objects of the engine's scenes and then those of the
 * don't-destroy-on-load scene. Name and tag lookups share one depth-first walk that stops at the
 * first match, while the type lookup makes the same walk but collects every match. A path lookup
 * instead descends straight from a root with a matching name and checks activity afterwards. An
 * object whose activation is held counts as active in the walks.
 */
#include "engine/scene/find_game_object.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// The list is a copy, so appending the kept scene leaves the engine's own list alone. Being last,
// that scene answers only when no other scene has a match.
std::vector<Scene*> SearchedScenes() {
  Engine& engine = Engine::Instance();
  std::vector<Scene*> scenes = engine.scenes();
  scenes.push_back(&engine.dontDestroyOnLoadScene());
  return scenes;
}

// Active for a lookup: active itself (or a root of a scene being placed) under active ancestors.
bool ActiveForLookup(const GameObject& object) {
  // The climb includes the object itself. The held exception applies only to a node without a
  // parent, so an inactive object lower down still fails.
  for (const Transform* node = object.transform(); node; node = node->parent()) {
    const GameObject* owner = node->gameObject();
    if (!owner->activeSelf() && !(node->parent() == nullptr && owner->activationHeld())) return false;
  }
  return true;
}

// The first active object of the tree that matches, depth first.
template <class Matches>
GameObject* FindInTree(GameObject& object, const Matches& matches) {
  // Stopping here drops the whole subtree, so objects reached further down need no check of their
  // ancestors.
  if (!object.activeSelf() && !object.activationHeld()) return nullptr;
  if (matches(object)) return &object;
  Transform* transform = object.transform();
  for (int i = 0; i < transform->childCount(); ++i) {
    if (GameObject* found = FindInTree(*transform->GetChild(i)->gameObject(), matches)) return found;
  }
  return nullptr;
}

template <class Matches>
GameObject* FindFirst(const Matches& matches) {
  for (Scene* scene : SearchedScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) {
      if (GameObject* found = FindInTree(*root, matches)) return found;
    }
  }
  return nullptr;
}

GameObject* FindByName(std::string_view name) {
  return FindFirst([name](const GameObject& object) { return object.name() == name; });
}

// Each level takes the first child of the name, as a path lookup does.
GameObject* FindByPath(std::string_view path) {
  if (path.front() == '/') path.remove_prefix(1);
  // "UI Root/Camera/Texture" splits into the root name "UI Root" and the rest "Camera/Texture";
  // "/UI Root" leaves the rest empty and yields the root itself.
  size_t slash = path.find('/');
  std::string_view root_name = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (Scene* scene : SearchedScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) {
      if (root->name() != root_name) continue;
      Transform* found = rest.empty() ? root->transform() : root->transform()->Find(rest);
      // A missing or inactive result does not end the search: another root of the same name may
      // still answer.
      if (found && ActiveForLookup(*found->gameObject())) return found->gameObject();
    }
  }
  return nullptr;
}

void CollectInTree(const GameObject& object, const TypeInfo& type, std::vector<Component*>& found) {
  if (!object.activeSelf() && !object.activationHeld()) return;
  for (const auto& component : object.components()) {
    if (component->GetType().IsA(type)) found.push_back(component.get());
  }
  Transform* transform = object.transform();
  for (int i = 0; i < transform->childCount(); ++i)
    CollectInTree(*transform->GetChild(i)->gameObject(), type, found);
}

}  // namespace

std::vector<Component*> FindObjectsOfType(const TypeInfo& type) {
  std::vector<Component*> found;
  for (Scene* scene : SearchedScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) CollectInTree(*root, type, found);
  }
  return found;
}

GameObject* FindGameObject(std::string_view name_or_path) {
  // An empty string finds nothing, even if some object has an empty name.
  if (name_or_path.empty()) return nullptr;
  return name_or_path.find('/') == std::string_view::npos ? FindByName(name_or_path)
                                                          : FindByPath(name_or_path);
}

GameObject* FindGameObjectWithTag(std::string_view tag) {
  return FindFirst([tag](const GameObject& object) { return object.CompareTag(tag); });
}

namespace {
// GameObject::Find answers through this lookup from start-up on.
[[maybe_unused]] const bool finder_installed = (GameObject::SetFinder(&FindGameObject), true);
}  // namespace

}  // namespace engine
