#pragma once
// An agent that walks its object along navigation paths: set a destination, and each
// frame it follows the path's corners at `speed`, accelerating and braking at
// `acceleration`, turning towards its motion at `angularSpeed`. It re-plans when the
// mesh under it is rebuilt. Paths are computed at once (never pending).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_area.h"
#include "engine/navigation/nav_path.h"

namespace engine {

class NavMeshSurface;

class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;           // m/s
  float angularSpeed = 120.0f;  // degrees/s
  float acceleration = 8.0f;    // m/s^2
  float stoppingDistance = 0.0f;
  float radius = 0.5f;
  float height = 2.0f;
  float baseOffset = 0.0f;      // the object sits this far above the agent's point on the mesh
  bool autoBraking = true;      // slow down to stop at the destination
  bool updatePosition = true;   // the agent moves the object
  bool updateRotation = true;   // the agent turns the object
  uint32_t areaMask = kNavAllAreas;

  // Plans a path to `target` and follows it. False (and no path) when either end is
  // off the mesh; a partial path is followed to its end.
  bool setDestination(const Vector3& target);
  // The end of the current path (the reachable point nearest the target).
  Vector3 destination() const { return destination_; }
  // A path from the agent's position, without following it.
  bool calculatePath(const Vector3& target, NavPath& path) const;
  // Moves the agent to the mesh point nearest `position`; drops the path.
  bool warp(const Vector3& position);
  void resetPath();

  bool isStopped() const { return stopped_; }
  void setStopped(bool stopped) { stopped_ = stopped; }
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return false; }
  NavPathStatus pathStatus() const { return path_.status; }
  const NavPath& path() const { return path_; }
  // Distance left along the path; 0 without one.
  float remainingDistance() const;
  Vector3 steeringTarget() const;
  Vector3 velocity() const { return velocity_; }
  Vector3 desiredVelocity() const { return desiredVelocity_; }
  // The agent's point on the mesh (its feet).
  Vector3 nextPosition() const { return position_; }
  bool isOnNavMesh() const;

  void onStart() override;
  void update() override;

  static void describe(TypeBuilder<NavMeshAgent>& t) {
    t.field("speed", &NavMeshAgent::speed);
    t.field("angularSpeed", &NavMeshAgent::angularSpeed);
    t.field("acceleration", &NavMeshAgent::acceleration);
    t.field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    t.field("radius", &NavMeshAgent::radius);
    t.field("height", &NavMeshAgent::height);
    t.field("baseOffset", &NavMeshAgent::baseOffset);
    t.field("autoBraking", &NavMeshAgent::autoBraking);
    t.field("updatePosition", &NavMeshAgent::updatePosition);
    t.field("updateRotation", &NavMeshAgent::updateRotation);
    t.field("areaMask", &NavMeshAgent::areaMask);
  }

 private:
  Vector3 currentPosition() const;
  bool plan(const Vector3& target);
  void steer(float dt);
  void turn(float dt);

  Vector3 destination_;
  Vector3 target_;  // what setDestination asked for, kept for re-planning
  Vector3 position_;
  Vector3 velocity_;
  Vector3 desiredVelocity_;
  float currentSpeed_ = 0;
  NavPath path_;
  size_t corner_ = 0;  // the corner being walked to
  bool hasPath_ = false;
  bool stopped_ = false;
  bool placed_ = false;
  Ref<NavMeshSurface> surface_;
  uint64_t meshVersion_ = 0;
};

}  // namespace engine
