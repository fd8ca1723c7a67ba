/*
 * Samples the main player's body centre into a bounded history and, on Revive, searches it
 * backwards for a spot with ground below. The player comes from the registry, either at once or
 * through its registration event; until then both update and Revive do nothing.
 */
#include "game/levels/lightway/revive_contoller.h"

#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/composition/players_manager.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ReviveContoller::describe(engine::TypeBuilder<ReviveContoller>& t) {
  t.inject("_playersManager", &ReviveContoller::_playersManager);
}

void ReviveContoller::onCreate() {
  _playersManager->MainPlayerRegisteredEvent.subscribe(this, &ReviveContoller::OnMainPlayerRegistered);
  // The event does not cover a player registered earlier, so the current one is picked up here.
  if (!_playersManager->mainPlayer.empty()) _playerControl = _playersManager->mainPlayer.front();
}

void ReviveContoller::onDestroy() {
  if (_playersManager)
    _playersManager->MainPlayerRegisteredEvent.unsubscribe(this, &ReviveContoller::OnMainPlayerRegistered);
}

void ReviveContoller::update() {
  if (!_playerControl) return;
  t += world().time().deltaTime();
  if (t < kSampleSeconds) return;
  _positionHistory.push_back(_playerControl->GetBodyCenter());
  if (_positionHistory.size() > kHistoryLength) _positionHistory.pop_front();
  // The remainder is dropped: with frames of 0.05 s the samples fall 0.15 s apart.
  t = 0;
}

bool ReviveContoller::Revive() {
  if (!_playerControl) return false;
  const int ground = engine::Layers::nameToLayer("Ground");
  // A layer index of 8 gives the mask 256; a negative index cannot be shifted, so the default
  // layers are used.
  const uint32_t mask = ground >= 0 ? (1u << ground) : engine::Physics::kDefaultRaycastLayers;
  for (auto it = _positionHistory.rbegin(); it != _positionHistory.rend(); ++it) {
    auto hit = engine::Physics::raycast(world(), *it, engine::Vector3::down(), 10.0f, mask);
    if (!hit || !hit->collider) continue;
    // This is the hit object's own position, not the point the ray struck.
    const engine::Vector3 position = hit->collider->object().transform().position() + engine::Vector3::up() * 2.0f;
    _playerControl->SetRagdollActive(false);
    _playerControl->SetBodyCenter(position);
    _playerControl->SetRagdollActive(true);
    // A fall leaves the puppet knocked out for long after it lands: back on the
    // track it must stand and walk on.
    _playerControl->GetUp();
    OnRevived.raise();
    return true;
  }
  return false;
}

}  // namespace game
