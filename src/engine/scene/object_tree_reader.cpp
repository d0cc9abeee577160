/*
 * Builds detached object trees from JSON in two passes. Build creates the objects and components,
 * records their ids and queues each component's field JSON; ReadPendingFields then decodes the
 * queue once every id is known, so a reference may point forward in the document. While decoding,
 * the field reader calls back into LocalObject, LocalComponent and Asset to resolve references.
 * The queue points into the document, which must stay alive and unchanged until the read returns.
 */
#include "engine/scene/object_tree_reader.h"

#include "engine/core/behaviour.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/content_document.h"

namespace engine {
namespace {

// The value is taken whole or not at all: [1, 2] or [1, 2, "x"] gives the fallback, never a partly
// filled vector.
Vector3 Vector3Of(const nlohmann::json& value, Vector3 fallback) {
  if (!value.is_array() || value.size() != 3) return fallback;
  for (const auto& item : value) {
    if (!item.is_number()) return fallback;
  }
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

// Expects four numbers in the x, y, z, w order that ObjectTreeWriter uses; anything else becomes
// the identity rotation.
Quaternion QuaternionOf(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 4) return Quaternion::identity;
  for (const auto& item : value) {
    if (!item.is_number()) return Quaternion::identity;
  }
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

}  // namespace

ObjectTreeReader::ObjectTreeReader(std::string source, AssetResolver assets)
    : source_(std::move(source)), assets_(std::move(assets)), fields_(*this, source_) {}

std::vector<GameObject*> ObjectTreeReader::ReadScene(const nlohmann::json& document) {
  CheckObjectTree(document, ContentKind::kScene, source_);
  return ReadCheckedScene(document);
}

// Skips the structure check, so the caller must have run it: Build and AddComponentOf index into
// the JSON without checking its form again.
std::vector<GameObject*> ObjectTreeReader::ReadCheckedScene(const nlohmann::json& document) {
  std::vector<GameObject*> roots;
  // A scene without "objects" is empty.
  auto objects = document.find("objects");
  if (objects == document.end()) return roots;
  for (size_t i = 0; i < objects->size(); ++i) {
    where_ = "objects[" + std::to_string(i) + "]";
    roots.push_back(Build((*objects)[i], nullptr));
  }
  // Waiting until all roots are built lets a field under objects[0] refer to something in
  // objects[3].
  ReadPendingFields();
  return roots;
}

GameObject* ObjectTreeReader::ReadTemplate(const nlohmann::json& document) {
  CheckObjectTree(document, ContentKind::kTemplate, source_);
  where_ = "object";
  GameObject* root = Build(document["object"], nullptr);
  ReadPendingFields();
  return root;
}

GameObject* ObjectTreeReader::ReadTree(const nlohmann::json& object,
                                       const std::unordered_map<int64_t, Object*>& externals) {
  // The map is borrowed for this call only. The pointer has to be set before the pending fields
  // are read, as that is when ids are looked up.
  externals_ = &externals;
  where_ = "object";
  GameObject* root = Build(object, nullptr);
  ReadPendingFields();
  externals_ = nullptr;
  return root;
}

GameObject* ObjectTreeReader::Build(const nlohmann::json& object, Transform* parent) {
  GameObject* built = GameObject::CreateDetached(object.value("name", "GameObject"));
  if (parent) built->transform()->SetParent(parent, false);
  if (object.contains("id")) objects_[object["id"].get<int64_t>()] = built;
  built->SetActive(object.value("active", true));
  built->set_layer(object.value("layer", 0));
  built->set_tag(object.value("tag", "Untagged"));
  if (auto transform = object.find("transform"); transform != object.end()) {
    Transform* t = built->transform();
    // A missing entry arrives as null, which is not an array, so position falls back to zero,
    // rotation to identity and scale to one.
    t->set_localPosition(Vector3Of(transform->value("position", nlohmann::json()), Vector3::zero));
    t->set_localRotation(QuaternionOf(transform->value("rotation", nlohmann::json())));
    t->set_localScale(Vector3Of(transform->value("scale", nlohmann::json()), Vector3::one));
    // The transform's id joins the component ids, so a "$component" reference can name a
    // transform.
    if (transform->contains("id")) components_[(*transform)["id"].get<int64_t>()] = t;
  }
  // Recursion overwrites where_, so each level keeps its own copy to build paths such as
  // objects[0].children[2].components[1] and restores it at the end.
  const std::string where = where_;
  if (auto components = object.find("components"); components != object.end()) {
    for (size_t i = 0; i < components->size(); ++i) {
      AddComponentOf(*built, (*components)[i], where + ".components[" + std::to_string(i) + "]");
    }
  }
  if (auto children = object.find("children"); children != object.end()) {
    for (size_t i = 0; i < children->size(); ++i) {
      where_ = where + ".children[" + std::to_string(i) + "]";
      Build((*children)[i], built->transform());
    }
  }
  where_ = where;
  return built;
}

void ObjectTreeReader::AddComponentOf(GameObject& owner, const nlohmann::json& component,
                                      const std::string& where) {
  const std::string type_name = component["type"].get<std::string>();
  const TypeInfo* type = TypeRegistry::Instance().Find(type_name);
  // A Transform is refused because the object already has one, filled in from the "transform"
  // entry. A refused component is logged and left out, and the rest of the object is still built.
  if (!type || !type->IsA(Component::StaticType()) || !type->CanCreate() ||
      type->IsA(Transform::StaticType())) {
    Debug::LogError(source_ + ": " + where + ": no component class is registered as " + type_name, &owner);
    return;
  }
  Component* added = owner.AddComponent(*type);
  if (!added) return;
  if (component.contains("id")) components_[component["id"].get<int64_t>()] = added;
  if (auto* behaviour = dynamic_cast<Behaviour*>(added))
    behaviour->set_enabled(component.value("enabled", true));
  if (auto fields = component.find("fields"); fields != component.end()) {
    // Only a pointer to the fields is stored, since they may name objects that Build has not
    // reached yet.
    pending_.push_back({added, &*fields, where + ".fields"});
  }
}

void ObjectTreeReader::ReadPendingFields() {
  for (const PendingFields& pending : pending_) {
    fields_.ReadObject(pending.component->GetType(), *pending.component, *pending.fields, pending.where);
  }
  pending_.clear();
}

// Ids defined in the document win over externals. Instantiate keeps the two apart by giving
// externals negative ids.
Object* ObjectTreeReader::LocalObject(int64_t id) {
  if (auto found = objects_.find(id); found != objects_.end()) return found->second;
  if (externals_) {
    if (auto found = externals_->find(id); found != externals_->end()) return found->second;
  }
  return nullptr;
}

Object* ObjectTreeReader::LocalComponent(int64_t id) {
  if (auto found = components_.find(id); found != components_.end()) return found->second;
  // The externals map holds objects and components together, so both lookups consult the same map.
  if (externals_) {
    if (auto found = externals_->find(id); found != externals_->end()) return found->second;
  }
  return nullptr;
}

Object* ObjectTreeReader::Asset(const std::string& bundle, const std::string& asset, const TypeInfo& type) {
  return assets_ ? assets_(bundle, asset, type) : nullptr;
}

}  // namespace engine
