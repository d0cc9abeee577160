#pragma once

#include <vector>

namespace engine {

class GameObject;

// The roots of a scene being loaded that will be active. They are held inactive while the scene's
// objects are put in place, then activated one by one, so that no object wakes before all exist;
// lookups by name treat them as active meanwhile.
class PlacingRoots {
 public:
  static bool Contains(const GameObject* root);

  explicit PlacingRoots(std::vector<GameObject*> roots);
  ~PlacingRoots();
  PlacingRoots(const PlacingRoots&) = delete;
  PlacingRoots& operator=(const PlacingRoots&) = delete;

 private:
  static std::vector<GameObject*>& current();
  std::vector<GameObject*> previous_;
};

}  // namespace engine
