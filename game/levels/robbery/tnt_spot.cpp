/*
 * Takes the first fitting charge that enters the trigger and tells listeners such as
 * RobberyPlaceStep.
 */
#include "game/levels/robbery/tnt_spot.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/objects/i_carriable.h"

namespace game {

void TNTSpot::SetAlpha(float alpha) {
  // Replaces the whole colour with white, not just the alpha; without a renderer or material
  // nothing happens.
  if (auto* renderer = object().getComponentInChildren<engine::Renderer>(true))
    if (auto material = renderer->material()) material->setColor(engine::Color{1, 1, 1, alpha});
}

void TNTSpot::onStart() { SetAlpha(0.2f); }

void TNTSpot::onTriggerEnter(engine::Collider& other) {
  if (ready) return;
  ICarriable* charge = other.object().getComponent<ICarriable>();
  // The match is case-sensitive and may fall anywhere in the name.
  if (!charge || charge->GetGameObject().name().find("TNT") == std::string::npos) return;
  // Set before the drop, so another trigger entry meanwhile is ignored.
  ready = true;
  charge->Drop();
  SetAlpha(1.0f);
  charge->GetGameObject().setActive(false);
  engine::Log::info("TNTSpot: " + object().name() + " took " + charge->GetGameObject().name());
  // Raised last, so listeners find the spot ready and the charge already hidden.
  OnTNTPlaced.raise();
}

}  // namespace game
