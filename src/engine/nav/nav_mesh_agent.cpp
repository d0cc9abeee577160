/*
 * Moves the enabled agents once a frame, in the Navigation phase, where RunPass calls Step on
 * each. SetDestination only notes a target; the next Step makes the path, then Steer follows its
 * corners, or Coast slows the agent down when there is none. The position is kept in the transform
 * alone and read back through nextPosition, so a move made elsewhere counts from the next read.
 * The path, its next corner and the hasPath_ flag belong together: SetPath and ResetPath set all
 * three.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_geometry.h"

namespace engine {
namespace {

void DescribeNavMeshAgent(TypeBuilder<NavMeshAgent>& type) {
  type.Field("speed", &NavMeshAgent::speed)
      .Field("angularSpeed", &NavMeshAgent::angularSpeed)
      .Field("acceleration", &NavMeshAgent::acceleration)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .Field("autoBraking", &NavMeshAgent::autoBraking)
      .Field("radius", &NavMeshAgent::radius)
      .Field("height", &NavMeshAgent::height);
}

// The enabled agents, in the order they were enabled.
std::vector<NavMeshAgent*>& Agents() {
  static std::vector<NavMeshAgent*> agents;
  return agents;
}

}  // namespace

ENGINE_DEFINE_TYPE(NavMeshAgent, "engine.NavMeshAgent", &DescribeNavMeshAgent)

NavMeshAgent::~NavMeshAgent() { std::erase(Agents(), this); }

void NavMeshAgent::OnEnable() {
  // The static's initialiser runs once, at the first agent enabled, so one hook serves all agents;
  // a hook for each would step everyone several times a frame.
  static const bool passAdded = [] {
    Engine::Instance().AddPhaseHook(FramePhase::Navigation, &NavMeshAgent::RunPass);
    return true;
  }();
  (void)passAdded;
  Agents().push_back(this);
}

void NavMeshAgent::OnDisable() { std::erase(Agents(), this); }

void NavMeshAgent::RunPass() {
  const float deltaTime = Time::deltaTime();
  // Works on a copy, so the list may change during the pass. An agent enabled meanwhile waits for
  // the next pass, and one destroyed or disabled is skipped below.
  std::vector<Ref<NavMeshAgent>> agents(Agents().begin(), Agents().end());
  for (const Ref<NavMeshAgent>& entry : agents) {
    NavMeshAgent* agent = entry.get();
    if (!agent || !agent->isActiveAndEnabled()) continue;
    try {
      agent->Step(deltaTime);
    } catch (...) {
      // An exception ends only this agent's step; the rest still move.
      Debug::LogException(std::current_exception(), agent);
    }
  }
}

// True means the agent is on a mesh, not that the target can be reached. An earlier path stays in
// force until the next Step.
bool NavMeshAgent::SetDestination(Vector3 target) {
  if (!isOnNavMesh()) return false;
  destination_ = target;
  pathPending_ = true;
  return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
  if (path.corners().empty() || path.status() == NavMeshPathStatus::PathInvalid) return false;
  path_ = path;
  // Corner 0 is the start of the path, so the agent heads for corner 1; a path with a single
  // corner keeps 0.
  nextCorner_ = std::min<std::size_t>(1, path_.corners().size() - 1);
  // For a partial path this is where the path ends, which replaces the target asked for.
  destination_ = path_.corners().back();
  hasPath_ = true;
  pathPending_ = false;
  return true;
}

// The velocity is left alone, so a moving agent coasts to a halt; Warp clears it as well.
void NavMeshAgent::ResetPath() {
  path_.ClearCorners();
  nextCorner_ = 0;
  hasPath_ = false;
  pathPending_ = false;
}

// A target off the mesh is reached only as far as the mesh point nearest to it: partly.
bool NavMeshAgent::MakePath(Vector3 target, NavMeshPath& path) const {
  if (NavMesh::OnMesh(target)) return NavMesh::CalculatePath(nextPosition(), target, path);
  NavMeshHit nearest;
  if (!NavMesh::SamplePosition(target, nearest, std::numeric_limits<float>::infinity()) ||
      !NavMesh::CalculatePath(nextPosition(), nearest.position, path)) {
    path.ClearCorners();
    return false;
  }
  // Marked partial even when the path reaches the nearest point, since the target itself stays out
  // of reach.
  path.Set(path.corners(), NavMeshPathStatus::PathPartial);
  return true;
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const { return MakePath(target, path); }

float NavMeshAgent::remainingDistance() const {
  const std::vector<Vector3>& corners = path_.corners();
  if (!hasPath_ || nextCorner_ >= corners.size()) return 0.0f;
  // The straight way to the next corner plus the legs after it: 3 to the corner and one more leg
  // of 4 make 7.
  float distance = (corners[nextCorner_] - nextPosition()).magnitude();
  for (std::size_t i = nextCorner_ + 1; i < corners.size(); ++i)
    distance += (corners[i] - corners[i - 1]).magnitude();
  return distance;
}

Vector3 NavMeshAgent::nextPosition() const { return transform()->position(); }

bool NavMeshAgent::Raycast(Vector3 target, NavMeshHit& hit) const {
  return NavMesh::Raycast(nextPosition(), target, hit);
}

bool NavMeshAgent::Warp(Vector3 position) {
  transform()->set_position(position);
  ResetPath();
  velocity_ = Vector3::zero;
  return isOnNavMesh();
}

void NavMeshAgent::Move(Vector3 offset) {
  if (!isOnNavMesh()) return;
  transform()->set_position(NavMesh::MoveAlongSurface(nextPosition(), offset));
}

bool NavMeshAgent::isOnNavMesh() const { return NavMesh::OnMesh(nextPosition()); }

void NavMeshAgent::Step(float deltaTime) {
  if (pathPending_) {
    NavMeshPath made;
    // Cleared before the attempt, so a target that gives no path is not tried again each frame.
    pathPending_ = false;
    if (!MakePath(destination_, made) || !SetPath(made)) {
      const Vector3 asked = destination_;
      ResetPath();
      destination_ = asked;
    }
  }
  // Comes after the path is made, so a pending path is settled even in a frame where no time
  // passes.
  if (deltaTime <= 0.0f) return;
  if (hasPath_) {
    Steer(deltaTime);
  } else {
    Coast(deltaTime);
  }
}

void NavMeshAgent::Steer(float deltaTime) {
  const float remaining = remainingDistance();
  if (remaining <= stoppingDistance) {
    velocity_ = Vector3::zero;
    return;
  }
  float wanted = speed;
  // The highest speed from which the agent can still brake to zero in the distance left: with
  // acceleration 8 and 1 unit to go, sqrt(16) = 4. The return above keeps that distance positive.
  if (autoBraking) wanted = std::min(wanted, std::sqrt(2.0f * acceleration * (remaining - stoppingDistance)));
  const float newSpeed = Mathf::MoveTowards(velocity_.magnitude(), wanted, acceleration * deltaTime);
  const std::vector<Vector3>& corners = path_.corners();
  Vector3 position = nextPosition();
  Vector3 direction = velocity_.normalized();
  // One frame's movement may pass several corners: with a step of 1 and a corner 0.4 away, 0.6 is
  // left for the next leg.
  for (float step = newSpeed * deltaTime; step > 0.0f && nextCorner_ < corners.size();) {
    const Vector3 toCorner = corners[nextCorner_] - position;
    const float distance = toCorner.magnitude();
    // On a corner already reached the last direction stays, which avoids dividing by zero.
    if (distance > 0.0f) direction = toCorner / distance;
    if (distance > step) {
      position += direction * step;
      break;
    }
    position = corners[nextCorner_++];
    step -= distance;
  }
  Vector3 surface;
  // The line between corners can run above or below the ground, so the height is taken from the
  // surface when one is in reach.
  if (NavMesh::OnMesh(position, &surface)) position = surface;
  transform()->set_position(position);
  // Measured again from the transform, so the new position has to be set first.
  velocity_ = remainingDistance() <= stoppingDistance ? Vector3::zero : direction * newSpeed;
  Turn(direction, deltaTime);
}

void NavMeshAgent::Coast(float deltaTime) {
  const float current = velocity_.magnitude();
  if (current == 0.0f) return;
  transform()->set_position(NavMesh::MoveAlongSurface(nextPosition(), velocity_ * deltaTime));
  const Vector3 direction = velocity_ / current;
  // The lower bound of zero keeps braking from turning into backward movement.
  velocity_ = direction * std::max(0.0f, current - acceleration * deltaTime);
  Turn(direction, deltaTime);
}

void NavMeshAgent::Turn(Vector3 direction, float deltaTime) {
  const Vector3 flat = nav_geometry::Flat(direction);
  // A direction that is zero or straight up has no heading to turn to.
  if (flat.sqrMagnitude() < 1e-12f) return;
  Transform* own = transform();
  own->set_rotation(
      Quaternion::RotateTowards(own->rotation(), Quaternion::LookRotation(flat), angularSpeed * deltaTime));
}

}  // namespace engine
