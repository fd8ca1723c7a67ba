/*
 * Plans a path over the surface under the agent and moves a point along its corners. An update
 * reads where the agent is, drops the path if its surface is gone or disabled, re-plans if the
 * mesh version moved, steers, and then writes position and rotation back to the object where
 * enabled. steer must run before turn, which faces along the velocity it sets. baseOffset is
 * subtracted when the object is read and added when it is written.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"

namespace engine {
namespace {
constexpr float kArrived = 1e-3f;
}

Vector3 NavMeshAgent::currentPosition() const {
  // While the agent drives the object, the object's place is the truth (physics or
  // scripts may have moved it); otherwise the agent keeps its own point.
  if (updatePosition || !placed_) return transform().position() - Vector3::up() * baseOffset;
  // Reached only after onStart, plan, warp or update has set position_.
  return position_;
}

bool NavMeshAgent::calculatePath(const Vector3& target, NavPath& path) const {
  return Navigation::of(world()).calculatePath(currentPosition(), target, areaMask, path);
}

bool NavMeshAgent::plan(const Vector3& target) {
  const Vector3 from = currentPosition();
  NavMeshSurface* surface = Navigation::of(world()).surfaceAt(from, areaMask);
  if (!surface || !surface->navMesh().calculatePath(from, target, areaMask, path_) || path_.corners.empty()) {
    resetPath();
    return false;
  }
  surface_ = Ref<NavMeshSurface>(surface);
  meshVersion_ = surface->navMesh().version();
  position_ = path_.corners.front();
  placed_ = true;
  // Corner 0 is where the agent now stands, so walking starts at corner 1 unless the path has a
  // single corner.
  corner_ = path_.corners.size() > 1 ? 1 : 0;
  destination_ = path_.corners.back();
  hasPath_ = true;
  return true;
}

bool NavMeshAgent::setDestination(const Vector3& target) {
  // The requested point is kept rather than the path's end, so re-planning after a rebuild can get
  // past where a partial path stopped.
  target_ = target;
  return plan(target);
}

void NavMeshAgent::resetPath() {
  path_.clear();
  corner_ = 0;
  hasPath_ = false;
  surface_.reset();
  desiredVelocity_ = Vector3::zero();
}

bool NavMeshAgent::warp(const Vector3& position) {
  NavMeshHit hit;
  const Navigation& navigation = Navigation::of(world());
  NavMeshSurface* surface = navigation.surfaceAt(position, areaMask);
  if (!surface || !surface->navMesh().findNearest(position, areaMask, hit)) return false;
  // Reset only once a point is found, so a failed warp leaves path and position untouched.
  resetPath();
  position_ = hit.position;
  placed_ = true;
  velocity_ = Vector3::zero();
  currentSpeed_ = 0;
  transform().setPosition(position_ + Vector3::up() * baseOffset);
  return true;
}

float NavMeshAgent::remainingDistance() const {
  if (!hasPath_ || path_.corners.empty()) return 0;
  float total = distance(position_, path_.corners[corner_]);
  for (size_t i = corner_ + 1; i < path_.corners.size(); ++i) total += distance(path_.corners[i - 1], path_.corners[i]);
  return total;
}

Vector3 NavMeshAgent::steeringTarget() const {
  return hasPath_ && !path_.corners.empty() ? path_.corners[corner_] : position_;
}

bool NavMeshAgent::isOnNavMesh() const { return Navigation::of(world()).surfaceAt(currentPosition(), areaMask); }

void NavMeshAgent::onStart() {
  position_ = currentPosition();
  placed_ = true;
}

void NavMeshAgent::steer(float dt) {
  const Vector3 start = position_;
  desiredVelocity_ = Vector3::zero();
  const float remaining = remainingDistance();
  const float toGo = remaining - stoppingDistance;
  // Arrival stops the agent at once but keeps the path, so hasPath() stays true.
  if (!hasPath_ || toGo <= kArrived) {
    currentSpeed_ = 0;
    velocity_ = Vector3::zero();
    return;
  }
  float wanted = stopped_ ? 0.0f : speed;
  // The highest speed that can still brake to zero in the distance left: at 8 m/s^2, 0.25 m allows
  // 2 m/s, while 1 m allows 4, which a speed of 3.5 caps.
  if (autoBraking) wanted = std::min(wanted, std::sqrt(2.0f * acceleration * toGo));
  const Vector3 ahead = path_.corners[corner_] - position_;
  if (ahead.length() > kArrived) desiredVelocity_ = ahead * (wanted / ahead.length());
  currentSpeed_ = moveTowards(currentSpeed_, wanted, acceleration * dt);

  // Walk the polyline itself so corners are never cut and never overshot.
  float step = std::min(currentSpeed_ * dt, toGo);
  // One step can span several corners: with 0.5 m to walk and a corner 0.2 m ahead, the agent
  // lands on it and spends 0.3 m on the next leg.
  while (step > 0) {
    const Vector3 corner = path_.corners[corner_];
    const float d = distance(position_, corner);
    if (d <= step) {
      position_ = corner;
      step -= d;
      if (corner_ + 1 >= path_.corners.size()) break;
      ++corner_;
    } else {
      position_ += (corner - position_) * (step / d);
      step = 0;
    }
  }
  velocity_ = dt > 0 ? (position_ - start) / dt : Vector3::zero();
}

void NavMeshAgent::turn(float dt) {
  const Vector3 flat{velocity_.x, 0, velocity_.z};
  // Height is ignored, and a near-standstill gives no direction to face.
  if (flat.length() < 1e-3f) return;
  const Quaternion facing = Quaternion::lookRotation(flat);
  transform().setRotation(rotateTowards(transform().rotation(), facing, angularSpeed * dt));
}

void NavMeshAgent::update() {
  const float dt = world().time().deltaTime();
  position_ = currentPosition();
  placed_ = true;
  if (hasPath_) {
    NavMeshSurface* surface = surface_.get();
    if (!surface || !surface->isActiveAndEnabled()) resetPath();
    else if (surface->navMesh().version() != meshVersion_) plan(target_);
  }
  steer(dt);
  if (updatePosition) transform().setPosition(position_ + Vector3::up() * baseOffset);
  if (updateRotation) turn(dt);
}

}  // namespace engine
