#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {
class TypeInfo;
}

namespace BrumelFramework {

// The handles through which Lua names scene objects and components. Object handle h names slot
// h - 1 of a table that only grows; freed slots are reused oldest first. Component handle =
// owner handle * 10000 + the owner's component counter. Releasing a handle releases the handles
// linked below it first, so their slots are queued for reuse before the parent's. Releasing never
// destroys scene objects. Main thread only.
class LuaObjectPool {
 public:
  static constexpr int32_t S_ComponnentHandleStart = 10000;

  class ObjHolder {
   public:
    static std::unique_ptr<ObjHolder> create(LuaObjectPool* pool);

    int32_t componentCount = 0;
    int32_t handle = 0;
    engine::Ref<engine::GameObject> obj;
    // A share of a template the slot names, so the engine's sweep of unused assets leaves it while the
    // handle lives; scene objects are named through the Ref alone.
    std::shared_ptr<engine::GameObject> asset;
    LuaObjectPool* m_Pool = nullptr;
    std::map<int32_t, engine::Ref<engine::Component>> m_Components;
    std::vector<int32_t> m_Childs;
    int32_t parent = 0;

    // The object's transform, fetched when the cache is empty or gone and the object exists.
    engine::Transform* tran();
    void addChild(int32_t child) { m_Childs.push_back(child); }
    void removeChilld(int32_t child);
    // A new component handle for com. Refuses one past the owner's range or the 32-bit range.
    int32_t AddComponent(engine::Component* com);
    // A new handle for the object's first component of that kind, or 0; fails on a missing object.
    int32_t GetComponent(const engine::TypeInfo& type);
    engine::Component* GetComponent(int32_t comHandle) const;
    void RemoveComponent(int32_t comHandle) { m_Components.erase(comHandle); }
    static int32_t comHandleToObjHandle(int32_t comHandle) { return comHandle / S_ComponnentHandleStart; }
    // Releases the handles linked below, then drops the object, transform, components and pool.
    void destroy();
    static void destroy(ObjHolder& holder) { holder.destroy(); }

   private:
    engine::Ref<engine::Transform> m_Tran;
  };

  // The pool, made empty on first use.
  static LuaObjectPool& singleton();
  static bool exists() { return static_cast<bool>(p_Singleton); }
  // Drops every handle and the pool; the next singleton() starts at handle 1 again.
  static void Clear();

  int32_t poolSize() const { return static_cast<int32_t>(m_Pool.size()); }
  int32_t freeSize() const { return static_cast<int32_t>(m_FreeIndex.size()); }

  // A new handle for obj (null accepted), linked below parent when parent is not 0.
  int32_t addToPool(engine::GameObject* obj, int32_t parent);
  int32_t NewGameObject(engine::GameObject* obj, int32_t parent) { return addToPool(obj, parent); }
  int32_t ForceNewGameObject(engine::GameObject* obj, int32_t parent) { return addToPool(obj, parent); }
  int32_t GetGameObjectHandle(engine::GameObject* obj, int32_t parent) { return addToPool(obj, parent); }
  // The handle of the first slot holding obj, in table order; 0 when none.
  int32_t FindGameObjectHandle(const engine::GameObject* obj) const;
  int32_t FindOrAddGameObjectHandle(engine::GameObject* obj);

  // Whether the handle names an occupied slot; no report.
  bool occupied(int32_t handle) const { return Slot(handle) != nullptr; }
  engine::GameObject* GetGameObject(int32_t handle) const;
  engine::Transform* GetTransform(int32_t handle) const;
  int32_t GetGameObjectHandle(int32_t handle) const;

  engine::Component* GetComponent(int32_t comHandle) const;
  int32_t AddComponent(int32_t handle, engine::Component* com);
  int32_t GetComponent(int32_t handle, const engine::TypeInfo& type);
  void DestroyComponent(int32_t comHandle);

  // Moves the handle's link below parent (0 unlinks); refuses a link that would form a cycle.
  void SetParent(int32_t handle, int32_t parent);
  bool removeObjRef(int32_t handle, bool dettachParent);
  bool DestroyGameObject(int32_t handle) { return removeObjRef(handle, true); }
  // Releases every handle whose object is gone.
  void CleanPool();
  // Logs the held objects that are active themselves but inactive in the hierarchy.
  void LogAllObject() const;

 private:
  // The occupied slot of the handle, or nullptr for an empty slot or one outside the table.
  ObjHolder* Slot(int32_t handle) const;
  // The occupied slot, or a failure naming the operation and handle.
  ObjHolder& RequireSlot(int32_t handle, const char* operation) const;

  static inline std::unique_ptr<LuaObjectPool> p_Singleton;

  std::vector<std::unique_ptr<ObjHolder>> m_Pool;
  std::deque<int32_t> m_FreeIndex;
};

}  // namespace BrumelFramework
