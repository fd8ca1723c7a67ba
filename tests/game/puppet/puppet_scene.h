#pragma once
// A real world on the shipped content: the flat test scene (content/Scenes/Tests/
// PuppetFloor.json: a floor and the puppet's character description; scenes load by
// name from Scenes/, so the world reads a temporary content folder that links the
// shipped one with the test scenes beside the game's), physics and animation installed, and
// a small DI container with the players registry and the character factory. Characters
// are spawned through the real hub: the factory's pool makes each hub in its own
// sub-container (PlayerMonoInstaller), and OnSpawned builds the
// model from the character description.
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/math/math.h"
#include "game/puppet/character_container.h"
#include "game/puppet/character_controller.h"
#include "game/puppet/character_movement_state.h"
#include "game/puppet/character_physics.h"
#include "game/puppet/player_control.h"
#include "harness/temp_dir.h"

namespace puppet_test {

class PuppetScene {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  // `sceneBindings` adds bindings to the scene container before it is built.
  explicit PuppetScene(uint64_t seed = 1, const std::function<void(engine::Container&)>& sceneBindings = {});
  ~PuppetScene();

  engine::World& world() { return *world_; }
  engine::Container& container() { return *container_; }

  // A new character from the scene's character description, its root placed at
  // `position` turned `yawDegrees` about world up.
  game::PlayerControl& Spawn(engine::Vector3 position = {}, float yawDegrees = 0);

  void RunFrames(int frames);
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameTime))); }

  std::shared_ptr<game::CharacterMovementState> State(const std::string& name);

 private:
  testing_support::TempDir content_{"marionette-puppet-content"};
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::Container> container_;
};

// The puppet's parts and the helpers the scenario tests read it by.
struct PuppetBody {
  explicit PuppetBody(game::PlayerControl& hub);

  game::PlayerControl* hub;
  engine::SceneObject* model;
  engine::SceneObject* hips;
  engine::SceneObject* head;
  engine::SceneObject* leftFoot;
  engine::SceneObject* rightFoot;
  game::CharacterPhysics* physics;
  game::CharacterController* controller;

  float HeadHeight() const { return head->transform().position().y; }
  engine::Vector3 HipsPosition() const { return hips->transform().position(); }
  // The way the torso faces, flattened and unit length.
  engine::Vector3 Facing() const;
  // Angle (degrees) between the torso's up axis and world up.
  float Tilt() const;
  // Bit-exact hash of every body part's placement.
  uint64_t Hash() const;
};

}  // namespace puppet_test
