/*
 * Builds game objects from template documents and keeps a reference to each root, so that anything
 * in a root's hierarchy can be recognised as a template. That check is also registered with Object
 * during static initialisation.
 */
#include "engine/scene/template_store.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

namespace {
bool IsTemplateObject(const Object* object) { return TemplateStore::Instance().IsTemplate(object); }
// Destroy refuses templates from start-up on.
[[maybe_unused]] const bool asset_test_installed = (Object::SetAssetTest(&IsTemplateObject), true);
}  // namespace

TemplateStore& TemplateStore::Instance() {
  static TemplateStore store;
  return store;
}

GameObject* TemplateStore::Load(const nlohmann::json& document, const std::string& source,
                                const AssetResolver& assets) {
  ObjectTreeReader reader(source, assets);
  GameObject* root = reader.ReadTemplate(document);
  // References that test as empty are dropped here, so they do not pile up over repeated loads.
  std::erase_if(roots_, [](const Ref<GameObject>& held) { return !held; });
  roots_.emplace_back(root);
  return root;
}

bool TemplateStore::IsTemplate(const Object* object) const {
  if (!object || object->destroyed()) return false;
  const GameObject* game_object = dynamic_cast<const GameObject*>(object);
  // A component is judged by the game object it sits on; other kinds of object leave game_object
  // null and count as no template.
  if (auto* component = dynamic_cast<const Component*>(object)) game_object = component->gameObject();
  if (!game_object) return false;
  const GameObject* root = game_object->transform()->root()->gameObject();
  return std::any_of(roots_.begin(), roots_.end(),
                     [root](const Ref<GameObject>& held) { return held.get() == root; });
}

void TemplateStore::Unload(GameObject* root) {
  auto found = std::find_if(roots_.begin(), roots_.end(),
                            [root](const Ref<GameObject>& held) { return held.get() == root; });
  if (!root || found == roots_.end()) return;
  // Removed first, because IsTemplate would otherwise still match the root while it is being
  // destroyed.
  roots_.erase(found);
  Object::DestroyImmediate(root);
}

}  // namespace engine
