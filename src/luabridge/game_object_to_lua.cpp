/*
 * Gives scripts the operations on game objects, transforms and components through integer handles.
 * Handles are resolved by the object pool in two ways: LookUp and LookUpTransform yield none for
 * an empty slot, so the operation can return a neutral value or do nothing, while Require and
 * RequireTransform turn the same case into an exception. Objects and components that an operation
 * makes or finds are entered in the pool and returned as handles, with 0 for nothing. The pool
 * holds the state between calls, and the class registers itself during static initialisation.
 */
#include "luabridge/game_object_to_lua.h"

#include <algorithm>
#include <stdexcept>

#include "assets/resident_object_manager.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/instantiate.h"
#include "luabind/class_registry.h"
#include "luabridge/component_kinds.h"
#include "luabridge/lua_object_pool.h"
#include "luabridge/to_lua_accelerator.h"
#include "widgets/ui_panel.h"

namespace BrumelFramework {

namespace {

LuaObjectPool& Pool() { return LuaObjectPool::singleton(); }

std::runtime_error Failure(const char* operation, const std::string& problem) {
  return std::runtime_error(std::string("GameObjectToLua::") + operation + " error!" + problem);
}

// NoObject("GetName", 12) reads "GameObjectToLua::GetName error!obj is null!obj handle=12".
std::runtime_error NoObject(const char* operation, int32_t handle) {
  return Failure(operation, "obj is null!obj handle=" + std::to_string(handle));
}

// The object of the handle, or none after the pool's report of an empty slot.
engine::GameObject* LookUp(int32_t handle) { return Pool().GetGameObject(handle); }
// Same contract as LookUp: the result must be checked before use, or RequireTransform called
// instead.
engine::Transform* LookUpTransform(int32_t handle) { return Pool().GetTransform(handle); }

// The exception comes on top of the pool's report, which LookUp has already caused.
engine::GameObject& Require(int32_t handle, const char* operation) {
  engine::GameObject* object = LookUp(handle);
  if (!object) throw NoObject(operation, handle);
  return *object;
}

engine::Transform& RequireTransform(int32_t handle, const char* operation) {
  engine::Transform* transform = LookUpTransform(handle);
  if (!transform) throw NoObject(operation, handle);
  return *transform;
}

// A parent handle other than 0 must name an occupied slot; checked before anything is made.
void RequireParentSlot(int32_t parent, const char* operation) {
  // 0 stands for the scene root and passes. Without this check an empty slot would give no parent
  // transform, and the new object would land at the root without an error.
  if (parent != 0 && !Pool().occupied(parent)) {
    throw Failure(operation, "parent handle names no object!parent handle=" + std::to_string(parent));
  }
}

// The values are relative to the parent, so the object ends up exactly in its parent's frame,
// wherever it was before.
void ResetLocal(engine::Transform& transform) {
  transform.set_localPosition(engine::Vector3::zero);
  transform.set_localRotation(engine::Quaternion::identity);
  transform.set_localScale(engine::Vector3::one);
}

// The transform of a parent handle; the scene root (none) for 0.
engine::Transform* ParentTransform(int32_t parent) { return parent != 0 ? LookUpTransform(parent) : nullptr; }

GameObjectToLua::XYZ Components(engine::Vector3 value) { return {value.x, value.y, value.z}; }

// An empty list becomes no value at all, so the caller has to test the result before going through
// it.
std::optional<std::vector<int32_t>> NilWhenEmpty(std::vector<int32_t> handles) {
  if (handles.empty()) return std::nullopt;
  return handles;
}

// The first component whose class has the name, full ("Vesk.WrapGrid") or bare ("WrapGrid").
engine::Component* ComponentNamed(const engine::GameObject& object, const std::string& comName) {
  for (const auto& component : object.components()) {
    const std::string& name = component->GetType().name();
    // The last dot counts: for a class named "A.B.C" both "A.B.C" and "C" match, but "B.C" does
    // not.
    const std::size_t dot = name.rfind('.');
    if (name == comName ||
        (dot != std::string::npos && name.compare(dot + 1, std::string::npos, comName) == 0)) {
      return component.get();
    }
  }
  return nullptr;
}

// Only builds the text. The callers log it and return 0, so a missing component does not fail the
// call.
std::string MissingComponentReport(const char* operation, const std::string& type,
                                   const engine::GameObject& object) {
  return std::string("GameObjectToLua::") + operation + " error!there are no com Type=" + type +
         " in obj=" + object.name();
}

// Adds a component of the kind and gives it a handle on the slot of handle.
int32_t AddTo(int32_t handle, engine::GameObject& object, const engine::TypeInfo& kind,
              const char* operation) {
  // A null result is turned into a failure before the pool is asked, so no handle is made for a
  // component that was not added.
  engine::Component* added = object.AddComponent(kind);
  if (!added) throw Failure(operation, "cannot add com Type=" + kind.name() + " to obj=" + object.name());
  return Pool().AddComponent(handle, added);
}

}  // namespace

// The lookups by type index in this class go through here; how an unknown index is treated is
// decided by ComponentKinds.
const engine::TypeInfo& GameObjectToLua::getType(int32_t typeIndex) { return ComponentKinds::Get(typeIndex); }

int32_t GameObjectToLua::New() { return Pool().addToPool(engine::GameObject::Create(), 0); }

int32_t GameObjectToLua::NewWithNameParent(const std::string& name, int32_t parent) {
  RequireParentSlot(parent, "NewWithNameParent");
  engine::GameObject* object = engine::GameObject::Create(name);
  // The pool receives the parent handle separately from the transform's parent set below; the two
  // records have to agree.
  const int32_t handle = Pool().addToPool(object, parent);
  if (parent != 0) {
    // The reset must follow SetParent, because local values only have their meaning under the new
    // parent. Without a parent the object keeps the placement that Create gave it.
    object->transform()->SetParent(ParentTransform(parent), false);
    ResetLocal(*object->transform());
  }
  return handle;
}

int32_t GameObjectToLua::Instantiate(int32_t handle) {
  engine::GameObject* source = LookUp(handle);
  // An empty slot yields 0 here, while InstantiateByBrother fails the call.
  if (!source) return 0;
  return Pool().addToPool(engine::Instantiate(source), 0);
}

int32_t GameObjectToLua::InstantiateByParent(int32_t handle, int32_t parent) {
  engine::GameObject* source = LookUp(handle);
  if (!source) return 0;
  // Comes after the source lookup, so a missing source yields 0 even when the parent handle is bad
  // too. With a valid source, a bad parent throws before a copy exists.
  RequireParentSlot(parent, "InstantiateByParent");
  engine::GameObject* copy = engine::Instantiate(source, ParentTransform(parent));
  const int32_t copyHandle = Pool().addToPool(copy, parent);
  // The source's own placement is dropped, also for parent 0: a source at (5, 0, 0) with scale 2
  // gives a copy at (0, 0, 0) with scale 1.
  ResetLocal(*copy->transform());
  return copyHandle;
}

int32_t GameObjectToLua::InstantiateByBrother(int32_t handle, int32_t brother) {
  engine::GameObject& source = Require(handle, "InstantiateByBrother");
  engine::Transform& sibling = RequireTransform(brother, "InstantiateByBrother");
  // The copy goes beside the brother, under the brother's parent, and not under the brother
  // itself.
  engine::GameObject* copy = engine::Instantiate(&source, sibling.parent());
  engine::Transform& placed = *copy->transform();
  // Placement comes from the brother and content from the source, so the copy lies exactly where
  // the brother is.
  placed.set_localPosition(sibling.localPosition());
  placed.set_localRotation(sibling.localRotation());
  placed.set_localScale(sibling.localScale());
  // Entered without a pool parent even when the brother has one, because that parent is known here
  // only as a transform, not as a handle.
  return Pool().addToPool(copy, 0);
}

int32_t GameObjectToLua::Find(int32_t handle, const std::string& childStr) {
  engine::Transform* transform = LookUpTransform(handle);
  if (!transform) return 0;
  engine::Transform* child = transform->Find(childStr);
  // The child is entered under the handle it was searched from. 0 can mean an empty slot or a name
  // that matches no child.
  return child ? Pool().addToPool(child->gameObject(), handle) : 0;
}

int32_t GameObjectToLua::GetChild(int32_t handle, int32_t index) {
  engine::Transform* transform = LookUpTransform(handle);
  if (!transform) return 0;
  // An empty slot yields 0, but a bad index is an error. With three children, 0 to 2 pass, while
  // -1 and 3 throw.
  if (index < 0 || index >= transform->childCount()) {
    throw Failure("GetChild", "index out of range!index=" + std::to_string(index));
  }
  return Pool().addToPool(transform->GetChild(index)->gameObject(), handle);
}

int32_t GameObjectToLua::GetChildCount(int32_t handle) {
  // An empty slot throws, so a result of 0 means an object without children.
  return RequireTransform(handle, "GetChildCount").childCount();
}

int32_t GameObjectToLua::FindChildByComponent(int32_t handle, int32_t type) {
  const engine::TypeInfo& kind = getType(type);
  engine::Component* found = Require(handle, "FindChildByComponent").GetComponentInChildren(kind);
  // The handle names the object that carries the component, not the component, and it is entered
  // in the pool without a parent.
  return found ? Pool().addToPool(found->gameObject(), 0) : 0;
}

std::optional<std::vector<int32_t>> GameObjectToLua::FindChildsByComponent(int32_t handle, int32_t type,
                                                                           int32_t includeInactive) {
  const engine::TypeInfo& kind = getType(type);
  engine::GameObject& object = Require(handle, "FindChildsByComponent");
  std::vector<int32_t> handles;
  // There is one entry per component, so an object carrying two of the kind is entered twice.
  for (engine::Component* found :
       object.GetComponentsInChildren(kind, ToLuaAccelerator::intToBool(includeInactive))) {
    handles.push_back(Pool().addToPool(found->gameObject(), 0));
  }
  return NilWhenEmpty(std::move(handles));
}

// Returns the object itself instead of a handle; SetGameObjectsActive takes its list in this form.
engine::GameObject* GameObjectToLua::GetGameObject(int32_t handle) { return LookUp(handle); }

int32_t GameObjectToLua::Destroy(int32_t handle) {
  // The object has to be fetched before its slot is removed, because the handle is the only way to
  // reach it. The result tells what the pool did with the slot, not whether an object was
  // destroyed.
  if (engine::GameObject* object = LookUp(handle)) engine::Object::Destroy(object);
  return ToLuaAccelerator::boolToInt(Pool().removeObjRef(handle, true));
}

int32_t GameObjectToLua::DestroyObjHandle(int32_t handle) {
  // The result is dropped; the lookup is made for the pool's report of an empty slot. Unlike
  // Destroy, this gives up the handle and leaves the object in the scene.
  LookUp(handle);
  return ToLuaAccelerator::boolToInt(Pool().removeObjRef(handle, true));
}

void GameObjectToLua::CleanChildren(int32_t handle) {
  engine::Transform* transform = LookUpTransform(handle);
  if (!transform) return;
  // The index runs upward while childCount is read again each round, so the loop depends on
  // Destroy leaving a child attached until later. Handles that scripts hold on the children are
  // not removed here.
  for (int i = 0; i < transform->childCount(); ++i)
    engine::Object::Destroy(transform->GetChild(i)->gameObject());
}

// A second name for CleanChildren: the children are destroyed. DetachChildren is the one that
// keeps them.
void GameObjectToLua::RemoveAllChild(int32_t handle) { CleanChildren(handle); }

void GameObjectToLua::DetachChildren(int32_t handle) {
  // Child 0 is taken each time because detaching shortens the list. Counting an index upward over
  // children a, b, c, d would detach a and c and then stop with b and d still attached.
  engine::Transform& transform = RequireTransform(handle, "DetachChildren");
  while (transform.childCount() > 0) transform.GetChild(0)->SetParent(nullptr, true);
}

std::string GameObjectToLua::GetName(int32_t handle) { return Require(handle, "GetName").name(); }

void GameObjectToLua::SetName(int32_t handle, const std::string& name) {
  Require(handle, "SetName").set_name(name);
}

void GameObjectToLua::SetActive(int32_t handle, int32_t active) {
  if (engine::GameObject* object = LookUp(handle)) object->SetActive(ToLuaAccelerator::intToBool(active));
}

int32_t GameObjectToLua::GetActive(int32_t handle) {
  engine::GameObject* object = LookUp(handle);
  // This is the object's own switch, so it can be 1 while an inactive parent keeps the object
  // inactive. A missing object counts as inactive.
  return ToLuaAccelerator::boolToInt(object && object->activeSelf());
}

void GameObjectToLua::SetGameObjectsActive(const std::optional<std::vector<engine::GameObject*>>& objs,
                                           int32_t active) {
  // A missing list is accepted, and null entries are passed over so that the rest are still
  // switched.
  if (!objs) return;
  for (engine::GameObject* object : *objs) {
    if (object) object->SetActive(ToLuaAccelerator::intToBool(active));
  }
}

void GameObjectToLua::ChangeLayer(int32_t handle, int32_t parent) {
  engine::GameObject& object = Require(handle, "ChangeLayer");
  // The second handle only supplies the layer; the object is not moved under it. Both handles are
  // resolved before anything changes.
  const int layer = Require(parent, "ChangeLayer").layer();
  // Every object has a transform, so searching for transforms is a way to visit the objects of the
  // subtree.
  for (engine::Component* transform : object.GetComponentsInChildren(engine::Transform::StaticType())) {
    transform->gameObject()->set_layer(layer);
  }
  // Changing the layer also resets the local placement of the object itself, though not that of
  // its children. A caller who wants another placement must set it after this call.
  ResetLocal(*object.transform());
}

void GameObjectToLua::DontDestroyOnLoad(int32_t handle) {
  engine::GameObject* object = LookUp(handle);
  // Does nothing while no manager exists.
  if (auto* manager = Vesk::ResidentObjectManager::Singleton()) manager->ResidentObject(object);
}

void GameObjectToLua::SetParent(int32_t handle, int32_t parent) {
  engine::Transform* transform = LookUpTransform(handle);
  if (!transform) return;
  transform->SetParent(ParentTransform(parent), true);
  // The pool keeps its own parent record, so it has to be updated together with the transform.
  Pool().SetParent(handle, parent);
}

void GameObjectToLua::SetBrother(int32_t handle, int32_t brother) {
  engine::Transform& transform = RequireTransform(handle, "SetBrother");
  // Only the parent is taken from the brother; its position, rotation and scale are not copied,
  // unlike in InstantiateByBrother.
  transform.SetParent(RequireTransform(brother, "SetBrother").parent(), true);
}

void GameObjectToLua::Reset(int32_t handle) { ResetLocal(RequireTransform(handle, "Reset")); }

void GameObjectToLua::SetLocalPosition(int32_t handle, engine::Vector3 pos) {
  // An empty slot is ignored here, while SetPosition throws for it.
  if (engine::Transform* transform = LookUpTransform(handle)) transform->set_localPosition(pos);
}

GameObjectToLua::XYZ GameObjectToLua::GetLocalPosition(int32_t handle) {
  engine::Transform* transform = LookUpTransform(handle);
  // The zeros for a missing object look the same as an object at its parent's origin.
  return transform ? Components(transform->localPosition()) : XYZ{0.0f, 0.0f, 0.0f};
}

void GameObjectToLua::SetPosition(int32_t handle, engine::Vector3 pos) {
  RequireTransform(handle, "SetPosition").set_position(pos);
}

GameObjectToLua::XYZ GameObjectToLua::GetPosition(int32_t handle) {
  engine::Transform* transform = LookUpTransform(handle);
  return transform ? Components(transform->position()) : XYZ{0.0f, 0.0f, 0.0f};
}

void GameObjectToLua::SetLocalScale(int32_t handle, engine::Vector3 scale) {
  RequireTransform(handle, "SetLocalScale").set_localScale(scale);
}

engine::Vector3 GameObjectToLua::GetLocalScale(int32_t handle) {
  return RequireTransform(handle, "GetLocalScale").localScale();
}

void GameObjectToLua::SetLocalRotation(int32_t handle, engine::Vector3 rotation) {
  RequireTransform(handle, "SetLocalRotation").set_localRotation(engine::Quaternion::Euler(rotation));
}

void GameObjectToLua::SetLocalEulerAngles(int32_t handle, engine::Vector3 angle) {
  RequireTransform(handle, "SetLocalEulerAngles").set_localEulerAngles(angle);
}

engine::Vector3 GameObjectToLua::GetLocalEulerAngles(int32_t handle) {
  return RequireTransform(handle, "GetLocalEulerAngles").localEulerAngles();
}

void GameObjectToLua::SetLocalEulerAnglesByQuaternion(int32_t handle, float angle_y, float coefficient) {
  engine::Transform& transform = RequireTransform(handle, "SetLocalEulerAnglesByQuaternion");
  // An angle_y of 30 with a coefficient of 0.5 gives a turn of -15 about the up axis.
  const engine::Quaternion turn =
      engine::Quaternion::AngleAxis(-(angle_y * coefficient), engine::Vector3::up);
  // Multiplying from the left turns about the parent's up axis; from the right it would turn about
  // the object's own, possibly tilted, axis. The turn is added to the current rotation, so
  // repeated calls accumulate.
  transform.set_localRotation(turn * transform.localRotation());
}

engine::Vector3 GameObjectToLua::GetForward(int32_t handle) {
  return RequireTransform(handle, "GetForward").forward();
}

void GameObjectToLua::SetForward(int32_t handle, engine::Vector3 forward) {
  if (engine::Transform* transform = LookUpTransform(handle)) transform->set_forward(forward);
}

void GameObjectToLua::SetUp(int32_t handle, engine::Vector3 up) {
  RequireTransform(handle, "SetUp").set_up(up);
}

engine::Vector3 GameObjectToLua::TransformPoint(int32_t handle, engine::Vector3 point) {
  return RequireTransform(handle, "TransformPoint").TransformPoint(point);
}

engine::Vector3 GameObjectToLua::InverseTransformPoint(int32_t handle, engine::Vector3 point) {
  return RequireTransform(handle, "InverseTransformPoint").InverseTransformPoint(point);
}

engine::Vector3 GameObjectToLua::TransformDirection(int32_t handle, engine::Vector3 direction) {
  return RequireTransform(handle, "TransformDirection").TransformDirection(direction);
}

engine::Vector3 GameObjectToLua::InverseTransformDirection(int32_t handle, engine::Vector3 direction) {
  return RequireTransform(handle, "InverseTransformDirection").InverseTransformDirection(direction);
}

std::tuple<float, float> GameObjectToLua::GetBoxSize(int32_t handle) {
  // Only width and height of the first collider found are returned, as stored in its size field
  // and without the transform's scale. No collider gives 0 and 0, but a missing object throws.
  const auto* box = Require(handle, "GetBoxSize").GetComponentInChildren<engine::BoxCollider>();
  return box ? std::tuple<float, float>{box->size.x, box->size.y} : std::tuple<float, float>{0.0f, 0.0f};
}

int32_t GameObjectToLua::GetPanelInParent(int32_t handle) {
  // Also the lower limit of the result: no panel, or panels of depth 0 or less, give 1. Depths 3
  // on the object and 7 on a grandparent give 7.
  int32_t depth = 1;
  for (engine::Transform* node = Require(handle, "GetPanelInParent").transform(); node;
       node = node->parent()) {
    // Skips the panels of this node but goes on to its parents. Everything below an inactive
    // object is inactive in the hierarchy too, so panels count only above the topmost inactive
    // one.
    if (!node->gameObject()->activeInHierarchy()) continue;
    for (const auto* panel : node->gameObject()->GetComponents<widgets::UIPanel>())
      depth = std::max(depth, panel->depth);
  }
  return depth;
}

int32_t GameObjectToLua::AddComponnent(int32_t handle, int32_t comTypeId) {
  const engine::TypeInfo& kind = getType(comTypeId);
  // Adds a component even if the object already has one of the kind; GetAndAddComponent is the
  // form that reuses it.
  return AddTo(handle, Require(handle, "AddComponnent"), kind, "AddComponnent");
}

int32_t GameObjectToLua::AddComponnentByType(int32_t handle, const std::string& type) {
  const engine::TypeInfo* kind = engine::TypeRegistry::Instance().Find(type);
  // The name comes from the script, so it may be unknown or name a type that is no component. Both
  // are refused before the object is looked up.
  if (!kind || !kind->IsA(engine::Component::StaticType())) {
    throw Failure("AddComponnentByType", "no component Type=" + type);
  }
  return AddTo(handle, Require(handle, "AddComponnentByType"), *kind, "AddComponnentByType");
}

int32_t GameObjectToLua::TryGetComponent(int32_t handle, int32_t comTypeId) {
  const engine::TypeInfo& kind = getType(comTypeId);
  engine::GameObject* object = LookUp(handle);
  // The object is asked first, so the pool is only asked for a component that exists. A missing
  // component gives 0 without a log entry.
  if (!object || !object->GetComponent(kind)) return 0;
  return Pool().GetComponent(handle, kind);
}

int32_t GameObjectToLua::GetComponent(int32_t handle, int32_t comTypeId) {
  const int32_t found = TryGetComponent(handle, comTypeId);
  if (found == 0) {
    // A result of 0 has two causes, and this line separates them: an empty slot throws here, while
    // an object without the component is logged and 0 is returned.
    const engine::GameObject& object = Require(handle, "GetComponent");
    ToLuaAccelerator::LogError(MissingComponentReport("GetComponent", getType(comTypeId).name(), object));
  }
  return found;
}

int32_t GameObjectToLua::TryGetComponentByName(int32_t handle, const std::string& comName) {
  engine::GameObject& object = Require(handle, "TryGetComponentByName");
  // The first component named after a class is the first of that exact class; a lookup by type would
  // also match classes derived from it.
  engine::Component* found = ComponentNamed(object, comName);
  // The component found is handed to the pool directly; asking the pool by kind could pick a
  // different one.
  return found ? Pool().AddComponent(handle, found) : 0;
}

int32_t GameObjectToLua::GetComponentByName(int32_t handle, const std::string& comName) {
  const int32_t found = TryGetComponentByName(handle, comName);
  // The object is known to exist here, since the call above would have thrown otherwise; Require
  // only fetches it again for its name in the message.
  if (found == 0) {
    ToLuaAccelerator::LogError(
        MissingComponentReport("GetComponentByName", comName, Require(handle, "GetComponentByName")));
  }
  return found;
}

int32_t GameObjectToLua::GetAndAddComponent(int32_t handle, int32_t comTypeId) {
  const engine::TypeInfo& kind = getType(comTypeId);
  engine::GameObject& object = Require(handle, "GetAndAddComponent");
  // Makes repeated calls return the existing component instead of adding a second one.
  if (object.GetComponent(kind)) return Pool().GetComponent(handle, kind);
  return AddTo(handle, object, kind, "GetAndAddComponent");
}

std::optional<std::vector<int32_t>> GameObjectToLua::GetComponentInChildren(int32_t handle, int32_t type,
                                                                            int32_t includeInactive) {
  const engine::TypeInfo& kind = getType(type);
  engine::GameObject& object = Require(handle, "GetComponentInChildren");
  std::vector<int32_t> handles;
  for (engine::Component* found :
       object.GetComponentsInChildren(kind, ToLuaAccelerator::intToBool(includeInactive))) {
    // The component handles are placed on the slot of the searched object, even when a component
    // sits on one of its children. FindChildsByComponent returns object handles instead.
    handles.push_back(Pool().AddComponent(handle, found));
  }
  return NilWhenEmpty(std::move(handles));
}

void GameObjectToLua::Register(luabind::ClassRegistry& registry) {
  using G = GameObjectToLua;
  // GetComponentInChildren is bound twice because a default argument is not part of a function
  // pointer. The lambda supplies the two-argument form, in which includeInactive takes its
  // default.
  registry.StaticClass("BrumelFramework.GameObjectToLua")
      .Function("New", &G::New)
      .Function("NewWithNameParent", &G::NewWithNameParent)
      .Function("Instantiate", &G::Instantiate)
      .Function("InstantiateByParent", &G::InstantiateByParent)
      .Function("InstantiateByBrother", &G::InstantiateByBrother)
      .Function("Find", &G::Find)
      .Function("GetChild", &G::GetChild)
      .Function("GetChildCount", &G::GetChildCount)
      .Function("FindChildByComponent", &G::FindChildByComponent)
      .Function("FindChildsByComponent", &G::FindChildsByComponent)
      .Function("GetGameObject", &G::GetGameObject)
      .Function("Destroy", &G::Destroy)
      .Function("DestroyObjHandle", &G::DestroyObjHandle)
      .Function("CleanChildren", &G::CleanChildren)
      .Function("RemoveAllChild", &G::RemoveAllChild)
      .Function("DetachChildren", &G::DetachChildren)
      .Function("GetName", &G::GetName)
      .Function("SetName", &G::SetName)
      .Function("SetActive", &G::SetActive)
      .Function("GetActive", &G::GetActive)
      .Function("SetGameObjectsActive", &G::SetGameObjectsActive)
      .Function("ChangeLayer", &G::ChangeLayer)
      .Function("DontDestroyOnLoad", &G::DontDestroyOnLoad)
      .Function("SetParent", &G::SetParent)
      .Function("SetBrother", &G::SetBrother)
      .Function("Reset", &G::Reset)
      .Function("SetLocalPosition", &G::SetLocalPosition)
      .Function("GetLocalPosition", &G::GetLocalPosition)
      .Function("SetPosition", &G::SetPosition)
      .Function("GetPosition", &G::GetPosition)
      .Function("SetLocalScale", &G::SetLocalScale)
      .Function("GetLocalScale", &G::GetLocalScale)
      .Function("SetLocalRotation", &G::SetLocalRotation)
      .Function("SetLocalEulerAngles", &G::SetLocalEulerAngles)
      .Function("GetLocalEulerAngles", &G::GetLocalEulerAngles)
      .Function("SetLocalEulerAnglesByQuaternion", &G::SetLocalEulerAnglesByQuaternion)
      .Function("GetForward", &G::GetForward)
      .Function("SetForward", &G::SetForward)
      .Function("SetUp", &G::SetUp)
      .Function("TransformPoint", &G::TransformPoint)
      .Function("InverseTransformPoint", &G::InverseTransformPoint)
      .Function("TransformDirection", &G::TransformDirection)
      .Function("InverseTransformDirection", &G::InverseTransformDirection)
      .Function("GetBoxSize", &G::GetBoxSize)
      .Function("GetPanelInParent", &G::GetPanelInParent)
      .Function("AddComponnent", &G::AddComponnent)
      .Function("AddComponnentByType", &G::AddComponnentByType)
      .Function("TryGetComponent", &G::TryGetComponent)
      .Function("GetComponent", &G::GetComponent)
      .Function("TryGetComponentByName", &G::TryGetComponentByName)
      .Function("GetComponentByName", &G::GetComponentByName)
      .Function("GetAndAddComponent", &G::GetAndAddComponent)
      .Function("GetComponentInChildren",
                [](int32_t handle, int32_t type) { return G::GetComponentInChildren(handle, type); })
      .Function("GetComponentInChildren", &G::GetComponentInChildren)
      .Function("GetVector3LocalPosition", &G::GetVector3LocalPosition)
      .Function("GetInt3LocalPosition", &G::GetInt3LocalPosition)
      .Function("setVector3LocalPosition", &G::setVector3LocalPosition)
      .Function("setInt3LocalPosition", &G::setInt3LocalPosition);
}

namespace {

// Nothing reads the constant; its initialiser is there to run Register once.
const bool registered = [] {
  GameObjectToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
