/*
 * Keeps one static list of roots; constructing a PlacingRoots swaps its own list in, and
 * destroying it restores the previous one, so nested instances must end in reverse order.
 */
#include "engine/scene/placing_roots.h"

#include <algorithm>

namespace engine {

std::vector<GameObject*>& PlacingRoots::current() {
  static std::vector<GameObject*> roots;
  return roots;
}

bool PlacingRoots::Contains(const GameObject* root) {
  const std::vector<GameObject*>& roots = current();
  return std::find(roots.begin(), roots.end(), root) != roots.end();
}

PlacingRoots::PlacingRoots(std::vector<GameObject*> roots) : previous_(std::move(roots)) {
  current().swap(previous_);
}

PlacingRoots::~PlacingRoots() { current().swap(previous_); }

}  // namespace engine
