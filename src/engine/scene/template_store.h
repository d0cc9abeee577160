#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ref.h"
#include "engine/scene/object_tree_reader.h"

namespace engine {

class GameObject;

// Template game objects: assets made from template documents. They live outside every scene, never
// wake or update, and are copied with Instantiate. Destroy must leave them alone: IsTemplate tells
// them apart; unloading their asset goes through Unload.
class TemplateStore {
 public:
  static TemplateStore& Instance();

  // Builds a template from a template document; throws ContentError for a malformed document.
  GameObject* Load(const nlohmann::json& document, const std::string& source, const AssetResolver& assets);
  // True for a template's game object, for any object below it and for their components.
  bool IsTemplate(const Object* object) const;
  // Destroys a template (its asset is being unloaded).
  void Unload(GameObject* root);

 private:
  std::vector<Ref<GameObject>> roots_;
};

}  // namespace engine
