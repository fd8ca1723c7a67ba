/*
 * Turns a character's first step into a one-way timed removal. onStart caches the renderer,
 * onTriggerEnter starts the routine, and the routine recolours the tile, waits and deactivates the
 * object.
 */
#include "game/levels/tiles/destroyed_tile.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void DestroyedTile::describe(engine::TypeBuilder<DestroyedTile>& t) {
  t.field("_destroyDelay", &DestroyedTile::_destroyDelay);
  t.field("_neighboringTile", &DestroyedTile::_neighboringTile);
}

void DestroyedTile::onStart() {
  _meshRenderer = object().getComponentInChildren<engine::MeshRenderer>(true);
  if (engine::MeshRenderer* r = _meshRenderer.get()) _color = r->mainColor();
  tilePosition = transform().position();
}

void DestroyedTile::onTriggerEnter(engine::Collider& other) {
  // The routine handle doubles as the guard: another character entering during the delay does not
  // restart the countdown.
  if (other.object().layer() != kCharacterLayer || _destroyRoutine) return;
  _destroyRoutine = startRoutine(DestroyRoutine());
}

engine::Routine DestroyedTile::DestroyRoutine() {
  // A tile without a renderer skips the colour change but still vanishes after the delay.
  if (engine::MeshRenderer* r = _meshRenderer.get()) r->material()->setColor(engine::Material::kColorProperty, engine::Color::white());
  co_await engine::seconds(_destroyDelay);
  object().setActive(false);
}

}  // namespace game
