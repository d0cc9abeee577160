#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/math/vector3.h"

namespace engine {
class GameObject;
class TypeInfo;
}  // namespace engine

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// How scripts create, find, walk, copy, move and destroy scene objects and get handles of their
// components, all by handle. Booleans cross as integers (0 false). Component kinds are numbers
// into ComponentKinds; a number outside the table fails the call before anything else.
//
// Operations marked "guarded" give an empty result when the handle names no live object; the
// others fail the call (a Lua error) after the handle pool's own report of the lookup. Lookups go
// through the pool's GetTransform for the transform operations and GetGameObject for the rest, so
// each reports an empty slot with its own text.
class GameObjectToLua {
 public:
  using XYZ = std::tuple<float, float, float>;

  // Creating, copying, finding and walking.
  static int32_t New();
  // The parent is checked before anything is made: a bad one fails without a new object or slot.
  static int32_t NewWithNameParent(const std::string& name, int32_t parent);
  static int32_t Instantiate(int32_t handle);                          // guarded: 0
  static int32_t InstantiateByParent(int32_t handle, int32_t parent);  // source guarded: 0
  static int32_t InstantiateByBrother(int32_t handle, int32_t brother);
  static int32_t Find(int32_t handle, const std::string& childStr);  // guarded: 0
  static int32_t GetChild(int32_t handle, int32_t index);            // guarded: 0
  static int32_t GetChildCount(int32_t handle);
  static int32_t FindChildByComponent(int32_t handle, int32_t type);
  static std::optional<std::vector<int32_t>> FindChildsByComponent(int32_t handle, int32_t type,
                                                                   int32_t includeInactive);
  static engine::GameObject* GetGameObject(int32_t handle);  // guarded: none

  // Destroying and releasing.
  static int32_t Destroy(int32_t handle);
  static int32_t DestroyObjHandle(int32_t handle);
  static void CleanChildren(int32_t handle);   // guarded
  static void RemoveAllChild(int32_t handle);  // guarded
  static void DetachChildren(int32_t handle);

  // Name, activity, layer and residence.
  static std::string GetName(int32_t handle);
  static void SetName(int32_t handle, const std::string& name);
  static void SetActive(int32_t handle, int32_t active);  // guarded
  static int32_t GetActive(int32_t handle);               // guarded: 0
  static void SetGameObjectsActive(const std::optional<std::vector<engine::GameObject*>>& objs,
                                   int32_t active);
  static void ChangeLayer(int32_t handle, int32_t parent);
  static void DontDestroyOnLoad(int32_t handle);  // guarded by the resident-object manager

  // Transform.
  static void SetParent(int32_t handle, int32_t parent);  // guarded
  static void SetBrother(int32_t handle, int32_t brother);
  static void Reset(int32_t handle);
  static void SetLocalPosition(int32_t handle, engine::Vector3 pos);  // guarded
  static XYZ GetLocalPosition(int32_t handle);                        // guarded: 0, 0, 0
  static void SetPosition(int32_t handle, engine::Vector3 pos);
  static XYZ GetPosition(int32_t handle);  // guarded: 0, 0, 0
  static void SetLocalScale(int32_t handle, engine::Vector3 scale);
  static engine::Vector3 GetLocalScale(int32_t handle);
  static void SetLocalRotation(int32_t handle, engine::Vector3 rotation);
  static void SetLocalEulerAngles(int32_t handle, engine::Vector3 angle);
  static engine::Vector3 GetLocalEulerAngles(int32_t handle);
  static void SetLocalEulerAnglesByQuaternion(int32_t handle, float angle_y, float coefficient);
  static engine::Vector3 GetForward(int32_t handle);
  static void SetForward(int32_t handle, engine::Vector3 forward);  // guarded
  static void SetUp(int32_t handle, engine::Vector3 up);
  static engine::Vector3 TransformPoint(int32_t handle, engine::Vector3 point);
  static engine::Vector3 InverseTransformPoint(int32_t handle, engine::Vector3 point);
  static engine::Vector3 TransformDirection(int32_t handle, engine::Vector3 direction);
  static engine::Vector3 InverseTransformDirection(int32_t handle, engine::Vector3 direction);
  static std::tuple<float, float> GetBoxSize(int32_t handle);
  static int32_t GetPanelInParent(int32_t handle);

  // Components; every handle returned is a new one.
  static int32_t AddComponnent(int32_t handle, int32_t comTypeId);
  // The kind given by its registered class name.
  static int32_t AddComponnentByType(int32_t handle, const std::string& type);
  static int32_t TryGetComponent(int32_t handle, int32_t comTypeId);  // guarded: 0
  static int32_t GetComponent(int32_t handle, int32_t comTypeId);
  static int32_t TryGetComponentByName(int32_t handle, const std::string& comName);
  static int32_t GetComponentByName(int32_t handle, const std::string& comName);
  static int32_t GetAndAddComponent(int32_t handle, int32_t comTypeId);
  static std::optional<std::vector<int32_t>> GetComponentInChildren(int32_t handle, int32_t type,
                                                                    int32_t includeInactive = 0);

  // Fixed values kept for the scripts.
  static engine::Vector3 GetVector3LocalPosition() { return v; }
  static XYZ GetInt3LocalPosition() { return {v.x, v.y, v.z}; }
  static void setVector3LocalPosition(engine::Vector3) {}
  static void setInt3LocalPosition(float, float, float) {}

  // The component class of a kind number (fails like the operations that take one).
  static const engine::TypeInfo& getType(int32_t typeIndex);

  static void Register(luabind::ClassRegistry& registry);

  static inline const engine::Vector3 v{1.2f, 1.5f, 2.6f};
};

}  // namespace BrumelFramework
