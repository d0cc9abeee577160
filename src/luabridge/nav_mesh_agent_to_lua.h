#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "luabridge/component_to_lua.h"

namespace luabind {
class ClassRegistry;
}

namespace BrumelFramework {

// How scripts drive navigation agents by component handle: movement settings, destinations (with the
// slide along a wall edge of SetDestination), placement, stopping, whether an agent moves, and paths as
// corner arrays. Every target and placement point is first snapped onto the mesh within SampleRange.
// No operation tests its agent: a handle naming no agent fails the call where the agent is first used.
class NavMeshAgentToLua : public ComponentToLua<engine::NavMeshAgent> {
 public:
  // Published as read-write fields of the table; a value written applies to every later call.
  static inline float SampleRange = 10.0f;        // search radius of the snap onto the mesh
  static inline float WarpEdgePrecision = 0.04f;  // largest squared horizontal distance to slide; < 0: never
  static inline float WarpPosOffset = 1.0f;       // how far along the edge the slid destination lies

  // Speed 8, angular speed 3600, acceleration 100, stopping distance 0.3, no braking, radius 0, height 2.
  static void Init(int32_t comHandle);
  static void SetSpeed(int32_t comHandle, float speed);
  static void SetRadius(int32_t comHandle, float radius);
  static void SetAngularSpeed(int32_t comHandle, float angularSpeed);
  static void SetAcceleration(int32_t comHandle, float acceleration);
  static void SetStoppingDistance(int32_t comHandle, float stoppingDistance);
  static void SetautoBraking(int32_t comHandle, int32_t autoBraking);
  static void SetHeight(int32_t comHandle, float height);

  // Sends the agent toward the target; a way blocked by the mesh's edge stops at the edge point, or,
  // for an agent standing at that edge, slides WarpPosOffset along it toward the side the target leans
  // to. Returns the destination set.
  static engine::Vector3 SetDestination(int32_t comHandle, engine::Vector3 target);
  // Gives the agent a complete path to the snapped target and returns the target; without one, the
  // agent's position, its movement unchanged.
  static engine::Vector3 SetDestinationAuto(int32_t comHandle, engine::Vector3 target);
  // Warps the agent to the snapped position (the position itself when it snaps to nothing).
  static void SetPosition(int32_t comHandle, engine::Vector3 position);
  // For an object without an agent: its world position becomes the snapped one, or, with a warning,
  // the position itself.
  static void SetNotAgentPos(int32_t objHandle, engine::Vector3 position);
  // Velocity zero, and the path cleared when there is one.
  static void StopMove(int32_t comHandle);
  // 1 while a path is pending, the remaining distance is more than the stopping distance (or not a
  // number), or the agent has a path and a velocity; else 0.
  static int32_t IsMoving(int32_t comHandle);
  // The corners of a complete path from the agent to the snapped target, or nil; nil without using the
  // agent when the target snaps to nothing.
  static std::optional<std::vector<engine::Vector3>> CalculatePath(int32_t comHandle,
                                                                   engine::Vector3 targetPos);
  static std::optional<std::vector<engine::Vector3>> CalculatePathStartToTarget(engine::Vector3 start,
                                                                                engine::Vector3 target);

  static void Register(luabind::ClassRegistry& registry);

 private:
  // The agent, or the failure of the operation using it.
  static engine::NavMeshAgent& Use(engine::NavMeshAgent* agent, int32_t comHandle, const char* operation);
  static engine::NavMeshAgent& Require(int32_t comHandle, const char* operation) {
    return Use(GetCom(comHandle), comHandle, operation);
  }
  // Replaces point with the mesh point nearest it within SampleRange; false when there is none.
  static bool Snap(engine::Vector3& point);
  static std::optional<std::vector<engine::Vector3>> CompleteCorners();

  // Scratch of every query, reused so that the frequent calls allocate nothing of their own.
  static inline engine::NavMeshPath s_Path;
  static inline engine::NavMeshHit s_NavMeshHit;
};

}  // namespace BrumelFramework
