/*
 * Lets scripts steer navigation agents by component handle and query paths on the mesh. Most
 * positions pass through Snap first, and path results are filtered by status so that partial paths
 * are not handed to scripts. All queries share one static hit record and one static path, so a
 * result must be copied out before the next query overwrites it, and the functions must not run
 * concurrently. Where an agent is needed, Use turns a null one into an exception naming the
 * operation, at the point of first use.
 */
#include "luabridge/nav_mesh_agent_to_lua.h"

#include <stdexcept>
#include <string>

#include "base/composite_format.h"
#include "engine/core/console.h"
#include "engine/core/transform.h"
#include "luabind/class_registry.h"
#include "luabridge/game_object_to_lua.h"
#include "luabridge/to_lua_accelerator.h"

namespace BrumelFramework {
namespace {

using engine::Vector3;

// One decimal per coordinate, so (1, 2.5, -3) reads "(1.0, 2.5, -3.0)".
std::string PositionText(Vector3 position) {
  return base::Format("({0:F1}, {1:F1}, {2:F1})", position.x, position.y, position.z);
}

}  // namespace

// Kept apart from GetCom so that a caller can look the agent up early and fail only when it
// touches it.
engine::NavMeshAgent& NavMeshAgentToLua::Use(engine::NavMeshAgent* agent, int32_t comHandle,
                                             const char* operation) {
  if (!agent) {
    throw std::runtime_error(std::string("NavMeshAgentToLua::") + operation +
                             " error!agent is null!com handle=" + std::to_string(comHandle));
  }
  return *agent;
}

// On failure the point keeps its value, which lets callers ignore the result and go on with the
// raw position. Each call overwrites s_NavMeshHit.
bool NavMeshAgentToLua::Snap(Vector3& point) {
  if (!engine::NavMesh::SamplePosition(point, s_NavMeshHit, SampleRange)) return false;
  point = s_NavMeshHit.position;
  return true;
}

std::optional<std::vector<Vector3>> NavMeshAgentToLua::CompleteCorners() {
  // A partial or invalid path counts as no path, so scripts get nil rather than corners that stop
  // short of the target.
  if (s_Path.status() != engine::NavMeshPathStatus::PathComplete) return std::nullopt;
  return s_Path.corners();
}

void NavMeshAgentToLua::Init(int32_t comHandle) {
  engine::NavMeshAgent& agent = Require(comHandle, "Init");
  agent.speed = 8.0f;
  agent.angularSpeed = 3600.0f;
  agent.acceleration = 100.0f;
  agent.stoppingDistance = 0.3f;
  agent.autoBraking = false;
  agent.radius = 0.0f;
  agent.height = 2.0f;
}

void NavMeshAgentToLua::SetSpeed(int32_t comHandle, float speed) {
  Require(comHandle, "SetSpeed").speed = speed;
}

void NavMeshAgentToLua::SetRadius(int32_t comHandle, float radius) {
  Require(comHandle, "SetRadius").radius = radius;
}

void NavMeshAgentToLua::SetAngularSpeed(int32_t comHandle, float angularSpeed) {
  Require(comHandle, "SetAngularSpeed").angularSpeed = angularSpeed;
}

void NavMeshAgentToLua::SetAcceleration(int32_t comHandle, float acceleration) {
  Require(comHandle, "SetAcceleration").acceleration = acceleration;
}

void NavMeshAgentToLua::SetStoppingDistance(int32_t comHandle, float stoppingDistance) {
  Require(comHandle, "SetStoppingDistance").stoppingDistance = stoppingDistance;
}

void NavMeshAgentToLua::SetautoBraking(int32_t comHandle, int32_t autoBraking) {
  Require(comHandle, "SetautoBraking").autoBraking = ToLuaAccelerator::intToBool(autoBraking);
}

void NavMeshAgentToLua::SetHeight(int32_t comHandle, float height) {
  Require(comHandle, "SetHeight").height = height;
}

// When the ray to the target meets no edge, the target is used as given, without Snap. Otherwise
// the destination falls back in steps: the slid point if one is found, else the edge point.
Vector3 NavMeshAgentToLua::SetDestination(int32_t comHandle, Vector3 target) {
  engine::NavMeshAgent& agent = Require(comHandle, "SetDestination");
  Vector3 destination = target;
  if (agent.Raycast(target, s_NavMeshHit)) {
    // Position and normal are copied out because FindClosestEdge and Snap below reuse the same hit
    // record.
    const Vector3 edgePoint = s_NavMeshHit.position;
    Vector3 normal = s_NavMeshHit.normal;
    destination = edgePoint;
    const Vector3 next = agent.nextPosition();
    const float dx = next.x - edgePoint.x, dz = next.z - edgePoint.z;
    // The squared distance is compared with the setting itself, not with its square.
    if (WarpEdgePrecision >= 0.0f && dx * dx + dz * dz <= WarpEdgePrecision) {
      // A zero normal gives no direction to slide along, so the closest edge is asked for one; if
      // that has none either, the agent is sent to the edge point.
      bool slide = normal != Vector3::zero;
      if (!slide && engine::NavMesh::FindClosestEdge(edgePoint, s_NavMeshHit) &&
          s_NavMeshHit.normal != Vector3::zero) {
        normal = s_NavMeshHit.normal;
        slide = true;
      }
      if (slide) {
        // Example with the default settings: agent at (0, 0, 0), target (3, 0, 4), edge point
        // (0.09, 0, 0.12), normal (-1, 0, 0). The squared distance 0.0225 is within 0.04, that is,
        // within 0.2 units. The way (3, 0, 4) flattened onto the edge is (0, 0, 4), its unit
        // vector (0, 0, 1), and the slid point (0.09, 0, 1.12).
        Vector3 along = target - next;
        // Height is dropped so that a target above or below does not shorten the horizontal part
        // of the slide.
        along.y = 0.0f;
        Vector3 slid = edgePoint + Vector3::ProjectOnPlane(along, normal).normalized() * WarpPosOffset;
        // The slid point may lie off the mesh; if nothing is in range, the edge point stays the
        // destination.
        if (Snap(slid)) destination = slid;
      }
    }
  }
  agent.SetDestination(destination);
  return destination;
}

Vector3 NavMeshAgentToLua::SetDestinationAuto(int32_t comHandle, Vector3 target) {
  engine::NavMeshAgent* agent = GetCom(comHandle);
  // The result is ignored: a target that snaps to nothing is tried as it is, and the status check
  // below decides.
  Snap(target);
  s_Path.ClearCorners();
  engine::NavMeshAgent& used = Use(agent, comHandle, "SetDestinationAuto");
  if (!used.CalculatePath(target, s_Path) || s_Path.status() != engine::NavMeshPathStatus::PathComplete) {
    // SetPath has not been called yet, so the agent keeps its current path. The script can tell
    // failure by getting the agent's own position back.
    return used.transform()->position();
  }
  used.SetPath(s_Path);
  return target;
}

void NavMeshAgentToLua::SetPosition(int32_t comHandle, Vector3 position) {
  engine::NavMeshAgent* agent = GetCom(comHandle);
  Snap(position);
  Use(agent, comHandle, "SetPosition").Warp(position);
}

void NavMeshAgentToLua::SetNotAgentPos(int32_t objHandle, Vector3 position) {
  // With no agent to warp, the object is moved directly, even when the position is off the mesh.
  if (!Snap(position)) {
    engine::Debug::LogWarning(
        "NavMeshAgentToLua::SetNotAgentPos warning!!position has not sample to the navmesh,pos=" +
        PositionText(position));
  }
  GameObjectToLua::SetPosition(objHandle, position);
}

void NavMeshAgentToLua::StopMove(int32_t comHandle) {
  engine::NavMeshAgent& agent = Require(comHandle, "StopMove");
  // Clearing the path alone would leave the current velocity in place, so both are reset.
  agent.set_velocity(Vector3::zero);
  if (agent.hasPath()) agent.ResetPath();
}

int32_t NavMeshAgentToLua::IsMoving(int32_t comHandle) {
  const engine::NavMeshAgent& agent = Require(comHandle, "IsMoving");
  if (agent.pathPending()) return 1;
  // Written as a negated <= so that a NaN distance counts as moving; a plain > would be false for
  // it. A distance equal to the stopping distance passes on to the checks below.
  if (!(agent.remainingDistance() <= agent.stoppingDistance)) return 1;
  if (!agent.hasPath()) return 0;
  // Within the stopping distance an agent can still be gliding along its path, for instance with
  // 0.2 left of 0.3, so the velocity decides.
  return agent.velocity().sqrMagnitude() != 0.0f ? 1 : 0;
}

std::optional<std::vector<Vector3>> NavMeshAgentToLua::CalculatePath(int32_t comHandle, Vector3 targetPos) {
  // Comes before Require, so an unreachable target gives nil even for a handle that names no
  // agent.
  if (!Snap(targetPos)) return std::nullopt;
  engine::NavMeshAgent& agent = Require(comHandle, "CalculatePath");
  s_Path.ClearCorners();
  agent.CalculatePath(targetPos, s_Path);
  return CompleteCorners();
}

std::optional<std::vector<Vector3>> NavMeshAgentToLua::CalculatePathStartToTarget(Vector3 start,
                                                                                  Vector3 target) {
  // Needs no agent. If the start snaps to nothing, the target is not sampled at all.
  if (!Snap(start) || !Snap(target)) return std::nullopt;
  engine::NavMesh::CalculatePath(start, target, s_Path);
  return CompleteCorners();
}

void NavMeshAgentToLua::Register(luabind::ClassRegistry& registry) {
  using N = NavMeshAgentToLua;
  registry.StaticClass("BrumelFramework.NavMeshAgentToLua")
      .StaticProperty(
          "SampleRange", [] { return SampleRange; }, [](float value) { SampleRange = value; })
      .StaticProperty(
          "WarpEdgePrecision", [] { return WarpEdgePrecision; },
          [](float value) { WarpEdgePrecision = value; })
      .StaticProperty(
          "WarpPosOffset", [] { return WarpPosOffset; }, [](float value) { WarpPosOffset = value; })
      .Function("Init", &N::Init)
      .Function("SetSpeed", &N::SetSpeed)
      .Function("SetRadius", &N::SetRadius)
      .Function("SetAngularSpeed", &N::SetAngularSpeed)
      .Function("SetAcceleration", &N::SetAcceleration)
      .Function("SetStoppingDistance", &N::SetStoppingDistance)
      .Function("SetautoBraking", &N::SetautoBraking)
      .Function("SetHeight", &N::SetHeight)
      .Function("SetDestination", &N::SetDestination)
      .Function("SetDestinationAuto", &N::SetDestinationAuto)
      .Function("SetPosition", &N::SetPosition)
      .Function("SetNotAgentPos", &N::SetNotAgentPos)
      .Function("StopMove", &N::StopMove)
      .Function("IsMoving", &N::IsMoving)
      .Function("CalculatePath", &N::CalculatePath)
      .Function("CalculatePathStartToTarget", &N::CalculatePathStartToTarget);
}

namespace {

const bool registered = [] {
  NavMeshAgentToLua::Register(luabind::ClassRegistry::Instance());
  return true;
}();

}  // namespace

}  // namespace BrumelFramework
