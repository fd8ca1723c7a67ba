#pragma once
// A bare world for puppet benchmarks: the game's types and the shipped project settings,
// animation and physics, a fixed step, and a 200 m floor whose top is at y = 0. Puppets
// are added by the benchmark (from the shipped template or through their hub).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "game/composition/game_types.h"
#include "game/puppet/puppet_body_types.h"

namespace bench_support {

// `floorLayer` empty keeps the floor on the default layer.
inline std::unique_ptr<engine::World> MakePuppetWorld(float step, const std::string& floorLayer = "") {
  game::registerGameTypes();
  game::registerPuppetBodyTypes();
  const std::filesystem::path content = std::filesystem::path(MARIONETTE_SOURCE_DIR) / "content";
  engine::ProjectSettings settings = engine::loadProjectSettings(content);
  engine::Physics::resetSettings();
  engine::Physics::applyProjectSettings(settings.raw);
  engine::WorldSettings ws;
  ws.contentDir = content;
  ws.fixedDeltaTime = step;
  auto world = std::make_unique<engine::World>(ws);
  engine::animationOf(*world);
  engine::registerAnimationLoaders(world->assets());
  engine::installPhysics(*world);
  engine::SceneObject& floor = world->createObject("Floor");
  floor.transform().setPosition({0, -0.5f, 0});
  floor.addComponent<engine::BoxCollider>().setSize({200, 1, 200});
  if (!floorLayer.empty()) floor.setLayer(floorLayer);
  return world;
}

}  // namespace bench_support
