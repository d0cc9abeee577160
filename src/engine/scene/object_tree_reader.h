#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/field_codec.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// Finds a loaded asset by bundle and asset name for a document's asset references; nullptr when the
// bundle is not open or holds no such asset of that type.
using AssetResolver =
    std::function<Object*(const std::string& bundle, const std::string& asset, const TypeInfo& type)>;

// Builds the objects of a scene or template document. They are made outside every scene, asleep,
// with every saved field read and every reference resolved, so nothing wakes before the whole
// document exists. Structural faults throw ContentError before anything is built; faults inside
// field values are logged and skipped (see FieldReader).
class ObjectTreeReader : private ReferenceSource {
 public:
  ObjectTreeReader(std::string source, AssetResolver assets);

  std::vector<GameObject*> ReadScene(const nlohmann::json& document);
  // ReadScene of a document that CheckObjectTree has passed.
  std::vector<GameObject*> ReadCheckedScene(const nlohmann::json& document);
  GameObject* ReadTemplate(const nlohmann::json& document);

  // Builds one object tree (the "object" form of a document) without the document checks; ids not
  // defined in the tree resolve through the externals (used by Instantiate).
  GameObject* ReadTree(const nlohmann::json& object, const std::unordered_map<int64_t, Object*>& externals);

 private:
  GameObject* Build(const nlohmann::json& object, Transform* parent);
  void AddComponentOf(GameObject& owner, const nlohmann::json& component, const std::string& where);
  void ReadPendingFields();

  Object* LocalObject(int64_t id) override;
  Object* LocalComponent(int64_t id) override;
  Object* Asset(const std::string& bundle, const std::string& asset, const TypeInfo& type) override;

  struct PendingFields {
    Component* component;
    const nlohmann::json* fields;
    std::string where;
  };

  std::string source_;
  AssetResolver assets_;
  FieldReader fields_;
  std::unordered_map<int64_t, Object*> objects_;
  std::unordered_map<int64_t, Object*> components_;
  const std::unordered_map<int64_t, Object*>* externals_ = nullptr;
  std::vector<PendingFields> pending_;
  std::string where_;
};

}  // namespace engine
