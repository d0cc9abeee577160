/*
 * Copies a subtree by writing it to JSON in memory and reading that back as new objects, so a copy
 * holds just what the writer stores. The tree and the externals map must both outlive ReadTree,
 * which reads fields from them last.
 */
#include "engine/scene/instantiate.h"

#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/object_tree_reader.h"
#include "engine/scene/object_tree_writer.h"

namespace engine {

GameObject* Instantiate(GameObject* original, Transform* parent) {
  if (!original || original->destroyed()) return nullptr;
  // Objects outside the copied subtree travel as negative ids the reader resolves back to them.
  std::unordered_map<int64_t, Object*> externals;
  std::unordered_map<const Object*, int64_t> external_ids;
  ObjectTreeWriter writer([&](Object* object) -> nlohmann::json {
    // The size is taken before insertion, so the first outside object gets -1 and the second -2.
    // The writer's own ids start at 1 and cannot collide.
    auto [place, fresh] = external_ids.emplace(object, -static_cast<int64_t>(external_ids.size()) - 1);
    if (fresh) externals[place->second] = object;
    bool is_object = dynamic_cast<GameObject*>(object) != nullptr;
    return {{is_object ? "$object" : "$component", place->second}};
  });
  nlohmann::json tree = writer.WriteTree(*original);
  ObjectTreeReader reader("copy of " + original->name(), nullptr);
  GameObject* copy = reader.ReadTree(tree, externals);
  if (parent) {
    copy->transform()->SetParent(parent, false);
  } else {
    Engine::Instance().activeScene().AddRootGameObject(copy);
  }
  return copy;
}

}  // namespace engine
