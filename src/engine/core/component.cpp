/*
 * Forwards name, tag and lookups to the owning game object and carries out a component's
 * destruction. Without an owner, the name falls back to the component's own and the tag to
 * "Untagged".
 */
#include "engine/core/component.h"

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

ENGINE_DEFINE_TYPE(Component, "engine.Component")

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }

void Component::set_name(std::string name) {
  if (gameObject_) {
    gameObject_->set_name(std::move(name));
  } else {
    Object::set_name(std::move(name));
  }
}

const std::string& Component::tag() const {
  static const std::string untagged = "Untagged";
  return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return this->tag() == tag; }

Component* Component::GetComponent(const TypeInfo& type) const { return gameObject_->GetComponent(type); }

Component* Component::GetComponent(std::string_view typeName) const { return gameObject_->GetComponent(typeName); }

void Component::DestroyNow() {
  if (destroyed()) return;
  if (dynamic_cast<Transform*>(this)) {
    Debug::LogError("A transform cannot be destroyed on its own; destroy its game object", this);
    return;
  }
  // Holds a reference so that the object outlives the callbacks and its removal from the game
  // object.
  std::shared_ptr<Object> keep = weak_from_this().lock();
  HandleDestroying();
  // A callback may have destroyed this component again; that inner call already detached and
  // marked it.
  if (destroyed()) return;
  if (gameObject_) gameObject_->DetachComponent(this);
  MarkDestroyed();
}

}  // namespace engine
