/*
 * Owns root game objects and takes in roots from elsewhere. Ownership leaves the old holder before
 * the scene pointer changes and activation is worked out again.
 */
#include "engine/core/scene.h"

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

Scene::Scene(std::string name, bool loaded) : name_(std::move(name)), loaded_(loaded) {}

// Another shared_ptr may keep a root alive past the scene, so each tree drops its scene pointer
// here.
Scene::~Scene() {
  for (const auto& root : roots_) root->SetSceneRecursive(nullptr);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (const auto& root : roots_) roots.push_back(root.get());
  return roots;
}

void Scene::AddRootGameObject(GameObject* root) {
  ENGINE_ASSERT_MAIN_THREAD("Scene::AddRootGameObject");
  if (!root || root->destroyed() || root->scene_ == this) return;
  if (root->transform()->parent()) {
    Debug::LogError("Only a root game object can move to another scene: " + root->name(), root);
    return;
  }
  std::shared_ptr<GameObject> owned = root->TakeFromOwner();
  if (!owned) return;
  roots_.push_back(std::move(owned));
  root->SetSceneRecursive(this);
  root->RefreshActivation();
}

}  // namespace engine
