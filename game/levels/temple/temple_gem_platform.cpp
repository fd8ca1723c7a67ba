/*
 * Raises a platform with a tween, then accepts a gem from a character who enters its trigger. The
 * flag lifted joins the two halves: the tween's completion sets it and onTriggerEnter does nothing
 * before that.
 */
#include "game/levels/temple/temple_gem_platform.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_helpers.h"
#include "game/levels/temple/socket_placement.h"
#include "game/objects/i_carriable.h"
#include "game/puppet/i_player_control.h"

namespace game {

void TempleGemPlatform::onCreate() { transform().setLocalPosition(initialPosition); }

void TempleGemPlatform::update() {
  if (engine::inputOf(world()).getKeyDown("A")) LiftUp();
}

void TempleGemPlatform::LiftUp() {
  // The callback runs after the tween, when the platform may be gone, so it holds a Ref and checks
  // it instead of capturing this.
  engine::Ref<TempleGemPlatform> self(this);
  engine::tween::localMoveTo(transform(), liftPosition, kLiftSeconds).onComplete([self] {
    TempleGemPlatform* platform = self.get();
    if (!platform) return;
    platform->lifted = true;
    platform->OnLifted.raise();
  });
}

void TempleGemPlatform::onTriggerEnter(engine::Collider& other) {
  // A gem brought in too early is ignored, and the end of the lift does not look again; another
  // enter event is needed.
  if (!lifted) return;
  IPlayerControl* character = CharacterOf(other);
  ICarriable* gem = character ? character->IsCarrying(kGemName) : nullptr;
  if (!gem) return;
  gem->Drop();
  if (engine::Collider* trigger = gem->TriggerCollider()) trigger->setEnabled(false);
  gem->SetEnabled(false);
  PlaceInSocket(gem->GetGameObject(), _socket.get());
  if (_shieldBeam) _shieldBeam->setActive(true);
  if (_laserBeam) _laserBeam->setActive(true);
  OnSocketInstalled.raise();
}

}  // namespace game
