#pragma once

#include <cstddef>

#include "engine/core/behaviour.h"
#include "engine/core/math/vector3.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_path.h"

namespace engine {

// An agent that walks the navigation meshes in use. Its path to a destination is made in the next
// navigation pass of the frame (pending until then); each pass then steers it along the path's
// corners: it speeds up at its acceleration to its speed, brakes near the end when automatic braking
// is on, turns towards where it goes at its angular speed, and stops within the stopping distance with
// velocity zero, keeping the path. Without a path it slows to a stop. The agent is where its transform
// is; it moves the transform.
class NavMeshAgent : public Behaviour {
  ENGINE_OBJECT(NavMeshAgent, Behaviour)
  ~NavMeshAgent() override;

  // Saved fields.
  float speed = 3.5f;             // units a second at most
  float angularSpeed = 120.0f;    // degrees a second
  float acceleration = 8.0f;      // units a second, each second
  float stoppingDistance = 0.0f;  // from the path's end
  bool autoBraking = true;
  float radius = 0.5f;  // kept; paths do not use it
  float height = 2.0f;  // kept; paths do not use it

  const Vector3& destination() const { return destination_; }
  // Asks for a path to the target in the next navigation pass; to a target off the mesh, a partial
  // path to the mesh point nearest it. False, and nothing asked, when the agent is not on a mesh.
  bool SetDestination(Vector3 target);
  bool pathPending() const { return pathPending_; }
  // Whether it has a path to follow (complete or partial).
  bool hasPath() const { return hasPath_; }
  NavMeshPathStatus pathStatus() const { return path_.status(); }
  const NavMeshPath& path() const { return path_; }
  // Follows the path from now on; false, leaving the agent as it was, for a path without corners.
  bool SetPath(const NavMeshPath& path);
  // Forgets the path and any pending one.
  void ResetPath();
  // A path from the agent to the target as SetDestination makes it, made at once; true when complete
  // or partial.
  bool CalculatePath(Vector3 target, NavMeshPath& path) const;
  // Along the corners still ahead; 0 without a path.
  float remainingDistance() const;

  const Vector3& velocity() const { return velocity_; }
  void set_velocity(Vector3 velocity) { velocity_ = velocity; }
  // Where the agent's simulation stands: its transform's position.
  Vector3 nextPosition() const;
  // The mesh ray from the agent to the target (NavMesh::Raycast).
  bool Raycast(Vector3 target, NavMeshHit& hit) const;
  // Puts the agent at the position at once, without a path and at rest; true when that is on a mesh.
  bool Warp(Vector3 position);
  // Moves the agent by offset over the surface, sliding along the boundary; nothing when it is not on
  // a mesh.
  void Move(Vector3 offset);
  bool isOnNavMesh() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The navigation pass: each agent enabled on an active object, in the order they were enabled.
  static void RunPass();
  void Step(float deltaTime);
  void Steer(float deltaTime);
  void Coast(float deltaTime);
  void Turn(Vector3 direction, float deltaTime);
  bool MakePath(Vector3 target, NavMeshPath& path) const;

  Vector3 destination_;
  Vector3 velocity_;
  NavMeshPath path_;
  std::size_t nextCorner_ = 0;
  bool hasPath_ = false;
  bool pathPending_ = false;
};

}  // namespace engine
