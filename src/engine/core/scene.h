#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A set of root game objects, which it owns. Objects in a loaded scene are alive: they wake,
// update and run coroutines. The engine keeps one more, unlisted, for objects outside every scene.
class Scene {
 public:
  explicit Scene(std::string name, bool loaded = true);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // False for the holder of objects outside every scene.
  bool isLoaded() const { return loaded_; }

  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;

  // Moves a root game object (of another scene, or of none) to the roots of this scene; it wakes if
  // active. A game object that has a parent is refused with a console error.
  void AddRootGameObject(GameObject* root);

  // Keeps data that belongs to the scene (its navigation mesh) until the scene is unloaded.
  void KeepWhileLoaded(std::shared_ptr<void> data) { kept_.push_back(std::move(data)); }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Engine;

  std::string name_;
  bool loaded_;
  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace engine
