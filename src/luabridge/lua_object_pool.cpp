/*
 * Maps integer handles to scene objects and their components, and keeps a tree of links between
 * the handles. Adding fills a freed slot or grows the table, and lookups go through one
 * range-checked slot access. Plain object lookups log an unknown handle and return null or 0,
 * while operations that need the slot throw. Every single release passes through removeObjRef,
 * which takes the linked handles along; Clear instead drops the whole table at once.
 */
#include "luabridge/lua_object_pool.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/console.h"
#include "luabridge/to_lua_accelerator.h"

namespace BrumelFramework {

namespace {

// Gives texts such as "LuaObjectPool::SetParent names no object!obj handle=7".
std::runtime_error HandleFailure(const char* operation, int32_t handle, const char* problem) {
  return std::runtime_error(std::string("LuaObjectPool::") + operation + " " + problem +
                            "!obj handle=" + std::to_string(handle));
}

}  // namespace

std::unique_ptr<LuaObjectPool::ObjHolder> LuaObjectPool::ObjHolder::create(LuaObjectPool* pool) {
  auto holder = std::make_unique<ObjHolder>();
  holder->m_Pool = pool;
  return holder;
}

engine::Transform* LuaObjectPool::ObjHolder::tran() {
  if (!m_Tran && obj) m_Tran = obj->transform();
  return m_Tran.get();
}

void LuaObjectPool::ObjHolder::removeChilld(int32_t child) {
  auto found = std::find(m_Childs.begin(), m_Childs.end(), child);
  if (found != m_Childs.end()) m_Childs.erase(found);
}

int32_t LuaObjectPool::ObjHolder::AddComponent(engine::Component* com) {
  // Handle 3 with counter 2 gives 30002, and dividing by 10000 gives the owner back, which is why
  // the counter must stay below 10000. The sum is made in 64 bits so the limit can be tested
  // before narrowing: owner 214748 fits up to counter 3647, and owner 214749 does not fit at all.
  const int64_t key = int64_t{handle} * S_ComponnentHandleStart + componentCount;
  if (componentCount >= S_ComponnentHandleStart || key > std::numeric_limits<int32_t>::max()) {
    throw HandleFailure("AddComponent", handle, "has no component handles left");
  }
  // Removing a component does not lower the counter, so a handle is not issued again while this
  // record lives. The same component added twice gets two handles.
  ++componentCount;
  m_Components[static_cast<int32_t>(key)] = com;
  return static_cast<int32_t>(key);
}

int32_t LuaObjectPool::ObjHolder::GetComponent(const engine::TypeInfo& type) {
  if (!obj) throw HandleFailure("GetComponent", handle, "object is null or destroyed");
  engine::Component* com = obj->GetComponent(type);
  // 0 is free to mean "none", since object handles start at 1 and component handles therefore at
  // 10000.
  return com ? AddComponent(com) : 0;
}

engine::Component* LuaObjectPool::ObjHolder::GetComponent(int32_t comHandle) const {
  auto found = m_Components.find(comHandle);
  return found == m_Components.end() ? nullptr : found->second.get();
}

void LuaObjectPool::ObjHolder::destroy() {
  const std::vector<int32_t> children = m_Childs;
  for (int32_t child : children) {
    // Passing false keeps the child from editing this record's list, which is cleared as a whole
    // below.
    if (m_Pool) m_Pool->removeObjRef(child, false);
  }
  m_Components.clear();
  m_Childs.clear();
  m_Pool = nullptr;
  m_Tran.reset();
  obj.reset();
  asset.reset();
}

LuaObjectPool& LuaObjectPool::singleton() {
  if (!p_Singleton) p_Singleton = std::make_unique<LuaObjectPool>();
  return *p_Singleton;
}

void LuaObjectPool::Clear() {
  if (!p_Singleton) return;
  // The back pointers are cut before the table goes. The records are then freed without destroy(),
  // so no slot is queued for reuse.
  for (auto& holder : p_Singleton->m_Pool) {
    if (holder) holder->m_Pool = nullptr;
  }
  p_Singleton.reset();
}

int32_t LuaObjectPool::addToPool(engine::GameObject* obj, int32_t parent) {
  auto holder = ObjHolder::create(this);
  holder->obj = obj;
  // A kept template is held by a shared pointer as well as by the Ref.
  if (engine::Resources::IsKept(obj)) {
    holder->asset = std::static_pointer_cast<engine::GameObject>(obj->shared_from_this());
  }
  // Moving the unique_ptr below leaves the record at its address, so this reference stays valid.
  ObjHolder& record = *holder;
  // Index and handle differ by one: a freed index 4 comes back as handle 5, and growing the table
  // to 8 entries gives handle 8.
  if (!m_FreeIndex.empty()) {
    const int32_t index = m_FreeIndex.front();
    m_FreeIndex.pop_front();
    m_Pool[index] = std::move(holder);
    record.handle = index + 1;
  } else {
    if (m_Pool.size() >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
      throw std::runtime_error("LuaObjectPool::addToPool no handles left");
    }
    m_Pool.push_back(std::move(holder));
    record.handle = poolSize();
  }
  if (parent != 0) {
    record.parent = parent;
    RequireSlot(parent, "addToPool").addChild(record.handle);
  }
  return record.handle;
}

// Scans the table, so the cost grows with its size. Slots whose object is gone cannot match,
// because a null or destroyed argument has already returned 0.
int32_t LuaObjectPool::FindGameObjectHandle(const engine::GameObject* obj) const {
  if (!obj || obj->destroyed()) return 0;
  for (const auto& holder : m_Pool) {
    if (holder && holder->obj.get() == obj) return holder->handle;
  }
  return 0;
}

// Null is not found, so each call with null takes a new slot.
int32_t LuaObjectPool::FindOrAddGameObjectHandle(engine::GameObject* obj) {
  const int32_t found = FindGameObjectHandle(obj);
  return found != 0 ? found : addToPool(obj, 0);
}

// Zero and negative handles give null without a report; a positive handle without an occupied slot
// is logged. An occupied slot whose object is gone also gives null, but unlogged.
engine::GameObject* LuaObjectPool::GetGameObject(int32_t handle) const {
  if (handle <= 0) return nullptr;
  ObjHolder* holder = Slot(handle);
  if (!holder) {
    ToLuaAccelerator::LogError("LuaObjectPool::GetGameObject get NULL!obj handle=" + std::to_string(handle));
    return nullptr;
  }
  return holder->obj.get();
}

engine::Transform* LuaObjectPool::GetTransform(int32_t handle) const {
  if (handle <= 0) return nullptr;
  ObjHolder* holder = Slot(handle);
  if (!holder) {
    ToLuaAccelerator::LogError("LuaObjectPool::GetTransform get NULL!obj handle=" + std::to_string(handle));
    return nullptr;
  }
  return holder->tran();
}

// Returns the handle itself while its slot is occupied, even if the object in it is gone.
int32_t LuaObjectPool::GetGameObjectHandle(int32_t handle) const {
  if (handle <= 0) return 0;
  ObjHolder* holder = Slot(handle);
  if (!holder) {
    ToLuaAccelerator::LogError("LuaObjectPool::GetGameObject get NULL!obj handle=" + std::to_string(handle));
    return 0;
  }
  return holder->handle;
}

// Values below 10000 divide to 0 or less, which names no slot, so they give null without a log
// entry.
engine::Component* LuaObjectPool::GetComponent(int32_t comHandle) const {
  ObjHolder* owner = Slot(ObjHolder::comHandleToObjHandle(comHandle));
  return owner ? owner->GetComponent(comHandle) : nullptr;
}

int32_t LuaObjectPool::AddComponent(int32_t handle, engine::Component* com) {
  return RequireSlot(handle, "AddComponent").AddComponent(com);
}

int32_t LuaObjectPool::GetComponent(int32_t handle, const engine::TypeInfo& type) {
  return RequireSlot(handle, "GetComponent").GetComponent(type);
}

// Forgets the handle and leaves the component itself alone; unknown handles are ignored.
void LuaObjectPool::DestroyComponent(int32_t comHandle) {
  if (ObjHolder* owner = Slot(ObjHolder::comHandleToObjHandle(comHandle))) owner->RemoveComponent(comHandle);
}

void LuaObjectPool::SetParent(int32_t handle, int32_t parent) {
  // All checks come before the first change, so a refused call leaves the links as they were.
  ObjHolder& holder = RequireSlot(handle, "SetParent");
  if (parent != 0) {
    RequireSlot(parent, "SetParent");
    // Walking up from the new parent must not meet the handle, or releases would never end.
    for (int32_t above = parent; above != 0;) {
      if (above == handle) throw HandleFailure("SetParent", handle, "would become its own ancestor");
      ObjHolder* next = Slot(above);
      above = next ? next->parent : 0;
    }
  }
  if (holder.parent != 0) {
    if (ObjHolder* old = Slot(holder.parent)) old->removeChilld(handle);
  }
  if (parent != 0) Slot(parent)->addChild(handle);
  holder.parent = parent;
}

bool LuaObjectPool::removeObjRef(int32_t handle, bool dettachParent) {
  ObjHolder* holder = Slot(handle);
  if (!holder) {
    ToLuaAccelerator::LogError("LuaObjectPool::DestroyGameObject get NULL!obj handle=" +
                               std::to_string(handle));
    return false;
  }
  if (dettachParent && holder->parent != 0) {
    if (ObjHolder* parent = Slot(holder->parent)) parent->removeChilld(handle);
  }
  // destroy() releases the children first, so releasing handle 1 with child 2 queues index 1 and
  // then index 0. The record must still exist at this point and is freed on the next line.
  holder->destroy();
  m_Pool[handle - 1].reset();
  m_FreeIndex.push_back(handle - 1);
  return true;
}

void LuaObjectPool::CleanPool() {
  // The slot is read afresh on each step because a release can empty later slots too. Handles
  // linked below a gone object are released with it, even if their own objects still exist.
  for (std::size_t index = 0; index < m_Pool.size(); ++index) {
    if (m_Pool[index] && !m_Pool[index]->obj) removeObjRef(m_Pool[index]->handle, true);
  }
}

void LuaObjectPool::LogAllObject() const {
  for (const auto& holder : m_Pool) {
    engine::GameObject* object = holder ? holder->obj.get() : nullptr;
    if (object && object->activeSelf() && !object->activeInHierarchy()) {
      engine::Debug::Log(object->name(), object);
    }
  }
}

LuaObjectPool::ObjHolder* LuaObjectPool::Slot(int32_t handle) const {
  // Valid handles run from 1 to the table size; anything else would index outside the table.
  if (handle <= 0 || handle > poolSize()) return nullptr;
  return m_Pool[handle - 1].get();
}

LuaObjectPool::ObjHolder& LuaObjectPool::RequireSlot(int32_t handle, const char* operation) const {
  ObjHolder* holder = Slot(handle);
  if (!holder) throw HandleFailure(operation, handle, "names no object");
  return *holder;
}

}  // namespace BrumelFramework
