/*
 * Turns object trees into JSON in two walks: AssignIds numbers every object and component to be
 * written, then Write produces the entries. The numbering must come first, because Name looks up
 * references while fields are being written and treats an object without an id as outside the
 * document. Both walks have to skip the same objects, or Write would ask for an id that was never
 * given.
 */
#include "engine/scene/object_tree_writer.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/content_document.h"

namespace engine {

ObjectTreeWriter::ObjectTreeWriter(OutsideNamer outside) : outside_(std::move(outside)), fields_(*this) {}

nlohmann::json ObjectTreeWriter::WriteScene(const std::vector<GameObject*>& roots) {
  // Only scenes leave out unsaved objects; templates and copies made through WriteTree keep them.
  skipUnsaved_ = true;
  // All roots are numbered before any is written, so the first root can refer to objects under the
  // last.
  for (GameObject* root : roots) {
    if (!Skipped(*root)) AssignIds(*root);
  }
  nlohmann::json objects = nlohmann::json::array();
  for (GameObject* root : roots) {
    if (!Skipped(*root)) objects.push_back(Write(*root));
  }
  skipUnsaved_ = false;
  return {{"format", kSceneFormat}, {"version", kContentVersion}, {"objects", std::move(objects)}};
}

nlohmann::json ObjectTreeWriter::WriteTemplate(GameObject& root) {
  return {{"format", kTemplateFormat}, {"version", kContentVersion}, {"object", WriteTree(root)}};
}

nlohmann::json ObjectTreeWriter::WriteTree(GameObject& root) {
  AssignIds(root);
  return Write(root);
}

bool ObjectTreeWriter::Skipped(const Object& object) const {
  return skipUnsaved_ && HasHideFlags(object.hideFlags(), HideFlags::DontSave);
}

void ObjectTreeWriter::AssignIds(GameObject& object) {
  // Ids follow the map's size, starting at 1: an object with a transform and one more component
  // takes 1, 2 and 3, and its first child 4. An object already in the map keeps its id.
  ids_.emplace(&object, static_cast<int64_t>(ids_.size()) + 1);
  for (const auto& component : object.components()) {
    // A skipped component gets no id, so references to it go to the outside namer like those to
    // any foreign object.
    if (!Skipped(*component)) ids_.emplace(component.get(), static_cast<int64_t>(ids_.size()) + 1);
  }
  Transform* transform = object.transform();
  for (int i = 0; i < transform->childCount(); ++i) {
    GameObject& child = *transform->GetChild(i)->gameObject();
    if (!Skipped(child)) AssignIds(child);
  }
}

nlohmann::json ObjectTreeWriter::Write(GameObject& object) {
  Transform* transform = object.transform();
  Vector3 position = transform->localPosition();
  Quaternion rotation = transform->localRotation();
  Vector3 scale = transform->localScale();
  nlohmann::json written = {
      {"id", ids_.at(&object)},
      {"name", object.name()},
      {"active", object.activeSelf()},
      {"layer", object.layer()},
      {"tag", object.tag()},
      {"transform",
       {{"id", ids_.at(transform)},
        {"position", {position.x, position.y, position.z}},
        {"rotation", {rotation.x, rotation.y, rotation.z, rotation.w}},
        {"scale", {scale.x, scale.y, scale.z}}}},
  };
  nlohmann::json components = nlohmann::json::array();
  for (const auto& component : object.components()) {
    // The transform is among the components but already has its own "transform" entry.
    if (component.get() == transform || Skipped(*component)) continue;
    nlohmann::json entry = {{"id", ids_.at(component.get())}, {"type", component->GetType().name()}};
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) entry["enabled"] = behaviour->enabled();
    // Writing the fields calls back into Name for each object reference.
    entry["fields"] = fields_.WriteObject(component->GetType(), *component);
    components.push_back(std::move(entry));
  }
  written["components"] = std::move(components);
  nlohmann::json children = nlohmann::json::array();
  for (int i = 0; i < transform->childCount(); ++i) {
    GameObject& child = *transform->GetChild(i)->gameObject();
    if (!Skipped(child)) children.push_back(Write(child));
  }
  written["children"] = std::move(children);
  return written;
}

nlohmann::json ObjectTreeWriter::Name(Object* object) {
  auto found = ids_.find(object);
  if (found != ids_.end()) {
    bool is_object = dynamic_cast<GameObject*>(object) != nullptr;
    return {{is_object ? "$object" : "$component", found->second}};
  }
  // Without an outside namer the reference is written as null.
  return outside_ ? outside_(object) : nlohmann::json(nullptr);
}

}  // namespace engine
