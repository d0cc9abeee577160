#include "foundation/component_extensions.h"

#include "engine/core/transform.h"

namespace Halcyra {

namespace {

engine::Component* LiveComponent(const engine::GameObject& obj, const engine::TypeInfo& type) {
  for (engine::Component* component : obj.GetComponents(type)) {
    if (!component->destroyed()) return component;
  }
  return nullptr;
}

}  // namespace

engine::Component* GameObjectExtensions::GetOrAddComponent(engine::GameObject& obj,
                                                           const engine::TypeInfo& type) {
  if (engine::Component* found = LiveComponent(obj, type)) return found;
  return obj.AddComponent(type);
}

bool GameObjectExtensions::HasComponent(const engine::GameObject& obj, const engine::TypeInfo& type) {
  return LiveComponent(obj, type) != nullptr;
}

void GameObjectExtensions::SetLayerRecursively(engine::GameObject& obj, int layer) {
  obj.set_layer(layer);
  engine::Transform* transform = obj.transform();
  for (int i = 0; i < transform->childCount(); ++i)
    SetLayerRecursively(*transform->GetChild(i)->gameObject(), layer);
}

}  // namespace Halcyra
