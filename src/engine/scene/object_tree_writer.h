#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/field_codec.h"

namespace engine {

class GameObject;

// Writes game objects with their subtrees in the document form that ObjectTreeReader reads: every
// object and component gets an id, references inside the written trees become {"$object"} and
// {"$component"}, and references to anything else go through `outside` (null without one). A scene
// leaves out the objects and components whose hide flags hold the don't-save bits (their subtrees too).
class ObjectTreeWriter : private ReferenceNamer {
 public:
  using OutsideNamer = std::function<nlohmann::json(Object* object)>;

  explicit ObjectTreeWriter(OutsideNamer outside = nullptr);

  nlohmann::json WriteScene(const std::vector<GameObject*>& roots);
  nlohmann::json WriteTemplate(GameObject& root);
  // The "object" form of one tree.
  nlohmann::json WriteTree(GameObject& root);

 private:
  bool Skipped(const Object& object) const;
  void AssignIds(GameObject& object);
  nlohmann::json Write(GameObject& object);
  nlohmann::json Name(Object* object) override;

  OutsideNamer outside_;
  FieldWriter fields_;
  std::unordered_map<const Object*, int64_t> ids_;
  bool skipUnsaved_ = false;
};

}  // namespace engine
