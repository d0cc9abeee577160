/*
 * Sets transform vectors from separate floats and finds descendants by path or by name, keeping no
 * state between calls. The path lookup goes down one level per part, while the name lookup
 * recurses through the subtree until its first match.
 */
#include "foundation/transform_extensions.h"

#include "engine/core/game_object.h"

namespace Halcyra {

namespace {

engine::Transform* ChildNamed(const engine::Transform& parent, std::string_view name) {
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::Transform* child = parent.GetChild(i);
    if (child->name() == name) return child;
  }
  return nullptr;
}

}  // namespace

void TransformExtensions::SetPosition(engine::Transform& transform, float x, float y, float z) {
  transform.set_position({x, y, z});
}

void TransformExtensions::SetLocalPosition(engine::Transform& transform, float x, float y, float z) {
  transform.set_localPosition({x, y, z});
}

void TransformExtensions::SetLocalScale(engine::Transform& transform, float x, float y, float z) {
  transform.set_localScale({x, y, z});
}

engine::Transform* TransformExtensions::FindHard(engine::Transform& trans, std::string_view path) {
  engine::Transform* current = &trans;
  while (true) {
    // With "a/b", the first pass looks up "a" and keeps "b"; the second finds no slash, so substr
    // takes the rest and that result is final. A trailing slash, as in "a/", leaves an empty part
    // to look up.
    size_t slash = path.find('/');
    current = ChildNamed(*current, path.substr(0, slash));
    if (current == nullptr || slash == std::string_view::npos) return current;
    path.remove_prefix(slash + 1);
  }
}

engine::Transform* TransformExtensions::FindByName(engine::Transform& trans, std::string_view name) {
  if (trans.name() == name) return &trans;
  for (int i = 0; i < trans.childCount(); ++i) {
    if (engine::Transform* found = FindByName(*trans.GetChild(i), name)) return found;
  }
  return nullptr;
}

}  // namespace Halcyra
