#include "game/actions/front_cone_perception.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "game/actions/actor_hub_access.h"

namespace game {

namespace {
constexpr float kRayHeight = 0.5f;
constexpr int kSteps = 20;  // the fan's angle range is cut into this many steps
}  // namespace

FrontConePerception::FrontConePerception(IPlayerControl& playerControl) : _playerControl(playerControl) {
  _found.reserve(kRayCount);
}

const std::vector<engine::Collider*>* FrontConePerception::Tick() {
  const engine::Vector3 center = ActorHubAccess::BodyCenter(_playerControl);
  const engine::Vector3 forward = ActorHubAccess::BodyTransform(_playerControl).forward();
  engine::World& world = ActorHubAccess::WorldOf(_playerControl);
  _found.clear();
  _rayCount = 0;
  const engine::Vector3 origin{center.x, kRayHeight, center.z};
  const float step = 2.0f * _angle / kSteps;
  // Each angle from the start and its index (no running sum), so rounding cannot add
  // a ray; the arrays hold one spare slot all the same.
  for (int i = 0; i < kRayCount; ++i) {
    const float a = -_angle + step * static_cast<float>(i);
    if (!(a < _angle)) break;
    const engine::Vector3 direction = engine::Quaternion::angleAxis(a, engine::Vector3::up()) * forward;
    const auto hit = engine::Physics::raycast(world, origin, direction, _distance, _layerMask);
    engine::Collider* collider = hit ? hit->collider.get() : nullptr;
    if (collider) _found.push_back(collider);
    const float t = 1.0f - std::fabs(a) / _angle;
    _rays[i] = engine::Ray(origin, direction);
    _raysToDraw[i] = RayToDraw{origin, origin + _rays[i].direction * (_distance * std::sqrt(t * (2.0f - t))),
                               collider ? engine::Color::red() : engine::Color::white()};
    ++_rayCount;
  }
  std::reverse(_found.begin(), _found.end());  // the last found first, as a stack pops
  return &_found;
}

void FrontConePerception::OnDraw(std::vector<RayToDraw>& lines) const {
  lines.insert(lines.end(), _raysToDraw.begin(), _raysToDraw.begin() + _rayCount);
}

}  // namespace game
