/*
 * Implements the object tree: creation, components, activation and destruction. A root is owned by
 * its scene's list and a child by its parent transform's list, while the pointers upwards own
 * nothing. The effective active state is cached in each object, and RefreshActivation pushes
 * changes down from parent to child. Component callbacks can alter the tree at any point, so walks
 * that run them use copied lists and check each entry again before touching it.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/pooled_allocation.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace engine {

ENGINE_DEFINE_TYPE(GameObject, "engine.GameObject")

GameObject::GameObject(std::string name) : Object(std::move(name)) {
  // The transform is the first component and stays the only one, since Attach refuses another. The
  // raw pointer is valid as long as the component list holds it.
  auto transform = MakeObject<Transform>();
  transform->gameObject_ = this;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // A component may outlive the object while something else holds it, so its back pointer is
  // cleared.
  for (const auto& component : components_) component->gameObject_ = nullptr;
}

GameObject* GameObject::Create(std::string name) {
  ENGINE_ASSERT_MAIN_THREAD("GameObject::Create");
  auto object = MakeObject<GameObject>(std::move(name));
  GameObject* created = object.get();
  Scene& scene = Engine::Instance().activeScene();
  scene.roots_.push_back(std::move(object));
  // Must be set before RefreshActivation, because a root counts as active only through a loaded
  // scene.
  created->scene_ = &scene;
  created->RefreshActivation();
  return created;
}

namespace {
// Null until SetFinder is called; until then Find returns null for every name.
GameObject::Finder g_finder = nullptr;
}  // namespace

GameObject* GameObject::Find(std::string_view name_or_path) {
  ENGINE_ASSERT_MAIN_THREAD("GameObject::Find");
  return g_finder ? g_finder(name_or_path) : nullptr;
}

void GameObject::SetFinder(Finder finder) { g_finder = finder; }

// Unlike Create, this doesn't refresh activation, so the components get no activation callback.
GameObject* GameObject::CreateDetached(std::string name) {
  ENGINE_ASSERT_MAIN_THREAD("GameObject::CreateDetached");
  auto object = MakeObject<GameObject>(std::move(name));
  GameObject* created = object.get();
  Scene& holder = Engine::Instance().detachedScene();
  holder.roots_.push_back(std::move(object));
  created->scene_ = &holder;
  return created;
}

GameObject* GameObject::parentObject() const {
  return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

int GameObject::childObjectCount() const { return transform_->childCount(); }

// The index isn't checked; it must be from 0 to childObjectCount() - 1.
GameObject* GameObject::childObject(int index) const { return transform_->children_[index].get(); }

// An object held by a scene that isn't loaded reports no scene.
Scene* GameObject::scene() const { return scene_ && scene_->isLoaded() ? scene_ : nullptr; }

void GameObject::SetActive(bool active) {
  ENGINE_ASSERT_MAIN_THREAD("GameObject::SetActive");
  // An explicit SetActive overrides a hold, so a later ReleaseActivation won't undo the caller's
  // choice.
  activationHeld_ = false;
  if (active == activeSelf_ || destroyed()) return;
  activeSelf_ = active;
  RefreshActivation();
}

void GameObject::HoldActivation() {
  // An object that is already inactive isn't marked as held, so ReleaseActivation leaves it
  // inactive.
  if (!activeSelf_) return;
  SetActive(false);
  // Set after SetActive, which clears the flag.
  activationHeld_ = true;
}

void GameObject::ReleaseActivation() {
  if (activationHeld_) SetActive(true);
}

void GameObject::set_layer(int layer) {
  // Layers 0 to 31 are accepted; for 32 or -1 the old layer stays.
  if (layer < 0 || layer > 31) {
    Debug::LogError("A layer must be between 0 and 31, not " + std::to_string(layer), this);
    return;
  }
  layer_ = layer;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  ENGINE_ASSERT_MAIN_THREAD("GameObject::AddComponent");
  // Both tests come before creation, so a type that isn't a component is never instantiated.
  if (!type.IsA(Component::StaticType()) || !type.CanCreate()) {
    Debug::LogError("Cannot add a component of class " + type.name(), this);
    return nullptr;
  }
  auto component = std::dynamic_pointer_cast<Component>(type.Create());
  if (!component) {
    Debug::LogError("Cannot add a component of class " + type.name(), this);
    return nullptr;
  }
  return Attach(std::move(component));
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
  if (!type) {
    Debug::LogError("No component class is registered as " + std::string(typeName), this);
    return nullptr;
  }
  return AddComponent(*type);
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  ENGINE_ASSERT_MAIN_THREAD("GameObject::GetComponent");
  for (const auto& component : components_) {
    // Matches derived classes too; with several matches, the one added first wins.
    if (component->GetType().IsA(type)) return component.get();
  }
  return nullptr;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
  return type ? GetComponent(*type) : nullptr;
}

std::vector<Component*> GameObject::GetComponents(const TypeInfo& type) const {
  ENGINE_ASSERT_MAIN_THREAD("GameObject::GetComponents");
  std::vector<Component*> found;
  for (const auto& component : components_) {
    if (component->GetType().IsA(type)) found.push_back(component.get());
  }
  return found;
}

Component* GameObject::GetComponentInChildren(const TypeInfo& type, bool includeInactive) const {
  Component* found = nullptr;
  VisitHierarchy(includeInactive, [&](const GameObject& object) {
    found = object.GetComponent(type);
    // Returning false once something is found ends the walk, so a later object can't overwrite the
    // result.
    return found == nullptr;
  });
  return found;
}

std::vector<Component*> GameObject::GetComponentsInChildren(const TypeInfo& type, bool includeInactive) const {
  std::vector<Component*> found;
  VisitHierarchy(includeInactive, [&](const GameObject& object) {
    for (auto* component : object.GetComponents(type)) found.push_back(component);
    return true;
  });
  return found;
}

Component* GameObject::Attach(std::shared_ptr<Component> component) {
  if (destroyed()) {
    Debug::LogError("Cannot add a component to a destroyed game object");
    return nullptr;
  }
  if (dynamic_cast<Transform*>(component.get())) {
    Debug::LogError("A game object has exactly one transform", this);
    return nullptr;
  }
  Component* added = component.get();
  // The owner must be known before HandleActivated runs, as the component's callbacks may ask for
  // it.
  added->gameObject_ = this;
  components_.push_back(std::move(component));
  // On an inactive object the component waits for RefreshActivation to activate it later.
  if (activeInHierarchy_) added->HandleActivated();
  return added;
}

void GameObject::DetachComponent(Component* component) {
  auto found = std::find_if(components_.begin(), components_.end(),
                            [component](const auto& held) { return held.get() == component; });
  // Drops the object's own reference; a component that isn't in the list is ignored.
  if (found != components_.end()) components_.erase(found);
}

bool GameObject::ComputeActiveInHierarchy() const {
  if (!activeSelf_ || destroying_) return false;
  // Reads the parent's cached flag instead of climbing to the root, so parents must be refreshed
  // before their children.
  if (Transform* parent = transform_->parent()) return parent->gameObject()->activeInHierarchy_;
  return scene_ && scene_->isLoaded();
}

void GameObject::RefreshActivation() {
  if (destroyed()) return;
  bool active = ComputeActiveInHierarchy();
  // Without a change nothing is called. An object switched on under an inactive parent stays
  // inactive, and its components hear nothing.
  if (active == activeInHierarchy_) return;
  // A callback may destroy this object; the reference keeps its members valid until the walk ends.
  std::shared_ptr<Object> self = weak_from_this().lock();
  // Stored before the callbacks, so code they run sees the new state and a nested refresh compares
  // against it.
  activeInHierarchy_ = active;
  auto components = components_;
  for (const auto& component : components) {
    // A callback that flipped the state again has refreshed the rest itself.
    if (activeInHierarchy_ != active) return;
    // Skips components that an earlier callback destroyed or removed from this object.
    if (component->destroyed() || component->gameObject_ != this) continue;
    if (active) {
      component->HandleActivated();
    } else {
      component->HandleDeactivated();
    }
  }
  if (activeInHierarchy_ != active) return;
  auto children = transform_->children_;
  for (const auto& child : children) {
    // A child moved elsewhere by a callback no longer takes its state from this object.
    if (child->transform_->parent_ == transform_) child->RefreshActivation();
  }
}

// Takes the object out of its parent's or scene's list and hands the owning pointer to the caller,
// who must hold it for as long as the object is needed. Returns null when no list holds it, as
// when the roots were moved out beforehand.
std::shared_ptr<GameObject> GameObject::TakeFromOwner() {
  auto take = [this](std::vector<std::shared_ptr<GameObject>>& holders) -> std::shared_ptr<GameObject> {
    auto found = std::find_if(holders.begin(), holders.end(), [this](const auto& held) { return held.get() == this; });
    if (found == holders.end()) return nullptr;
    auto owned = std::move(*found);
    holders.erase(found);
    return owned;
  };
  if (Transform* parent = transform_->parent_) {
    // The link is cut first; the local parent pointer still gives access to the list that owns the
    // object.
    transform_->LinkParent(nullptr);
    return take(parent->children_);
  }
  return scene_ ? take(scene_->roots_) : nullptr;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  // Each object caches its scene, so a whole subtree must be updated together.
  for (const auto& child : transform_->children_) child->SetSceneRecursive(scene);
}

// Parents go before their children: every component hears it is being destroyed (OnDisable, then
// OnDestroy if it woke), then the children are destroyed, then the object leaves its owner.
void GameObject::DestroyNow() {
  // Destruction reached again through a callback or a parent returns here, so components are told
  // once.
  if (destroyed() || destroying_) return;
  // Callbacks below may destroy this object's owner; stay alive until done.
  std::shared_ptr<Object> self = weak_from_this().lock();
  // From now on ComputeActiveInHierarchy returns false, so callbacks can't switch the object back
  // on.
  destroying_ = true;
  auto components = components_;
  for (const auto& component : components) {
    if (!component->destroyed() && component->gameObject_ == this) component->HandleDestroying();
  }
  auto children = transform_->children_;
  for (const auto& child : children) {
    if (child->transform_->parent_ == transform_) child->DestroyNow();
  }
  // Holds the pointer taken from the owner until the end of the function.
  std::shared_ptr<GameObject> keep = TakeFromOwner();
  // Children still attached, such as ones added by callbacks during the loop above, are unlinked
  // and destroyed too.
  auto rest = std::move(transform_->children_);
  transform_->children_.clear();
  for (const auto& child : rest) {
    child->transform_->LinkParent(nullptr);
    child->DestroyNow();
  }
  activeInHierarchy_ = false;
  // Marked last, so components don't yet count as destroyed through this step while the children
  // are being destroyed.
  for (const auto& component : components_) component->MarkDestroyed();
  MarkDestroyed();
}

}  // namespace engine
