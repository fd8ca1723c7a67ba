/*
 * Builds a real game world over a temporary folder of links, spawns puppets through the character
 * factory and measures their bodies. The constructor has to finish first, since Spawn needs both
 * the loaded scene's character description and the built container. Tests then steer the returned
 * hub, advance the world with RunFrames and read the result through a PuppetBody made from that
 * hub.
 */
#include "puppet_scene.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/composition/game_types.h"
#include "game/composition/player_mono_installer.h"
#include "game/composition/player_spawn_actor.h"
#include "game/composition/players_manager.h"
#include "game/puppet/puppet_body_types.h"

namespace puppet_test {

namespace {
// Links every entry of the shipped content into `into`, with the scenes of
// Scenes/Tests/ beside those of Scenes/.
void LinkContent(const std::filesystem::path& shipped, const std::filesystem::path& into) {
  namespace fs = std::filesystem;
  // Scenes is made as a real folder instead of a link, because files from two folders are merged
  // into it. Adding entries through a link would write into the shipped content.
  for (const fs::directory_entry& e : fs::directory_iterator(shipped))
    if (e.path().filename() != "Scenes") fs::create_symlink(e.path(), into / e.path().filename());
  fs::create_directories(into / "Scenes");
  // Scenes/Tests/PuppetFloor.json ends up as Scenes/PuppetFloor.json, which is how it loads by
  // bare name. File names must differ between the two folders: create_symlink throws if the target
  // exists.
  for (const fs::path& folder : {shipped / "Scenes", shipped / "Scenes" / "Tests"})
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".json") fs::create_symlink(e.path(), into / "Scenes" / e.path().filename());
}

void InstallCharacter(engine::Container& c) { game::PlayerMonoInstaller::Install(c); }
}  // namespace

PuppetScene::PuppetScene(uint64_t seed, const std::function<void(engine::Container&)>& sceneBindings) {
  game::registerGameTypes();
  game::registerPuppetBodyTypes();
  const std::filesystem::path shipped = std::filesystem::path(MARIONETTE_SOURCE_DIR) / "content";
  LinkContent(shipped, content_.path());
  const std::filesystem::path content = content_.path();
  engine::ProjectSettings settings = engine::loadProjectSettings(content);
  // Physics settings are static and outlive a world, so values left by an earlier test are cleared
  // before the project's own are applied.
  engine::Physics::resetSettings();
  engine::Physics::applyProjectSettings(settings.raw);
  engine::WorldSettings ws;
  ws.contentDir = content;
  ws.fixedDeltaTime = settings.fixedDeltaTime;
  ws.seed = seed;
  world_ = std::make_unique<engine::World>(ws);
  // Animation and physics are installed before the scene loads, so its objects are created in a
  // world that already has both.
  engine::animationOf(*world_);
  engine::registerAnimationLoaders(world_->assets());
  engine::installPhysics(*world_);
  world_->scenes().loadScene("PuppetFloor", engine::LoadSceneMode::Single);

  engine::SceneObject& root = world_->createObject("PuppetTestContext");
  container_ = std::make_unique<engine::Container>(*world_, nullptr, &root);
  container_->bind<game::PlayersManager>().fromNewComponentOnRoot();
  auto binder = container_->bindFactory<game::PlayerControl, game::CharacterContainer*, game::PlayerType>();
  binder.fromSubContainer("PlayerControl", "PlayerControls", &InstallCharacter);
  binder.fromSceneObjectPool(0);
  // The two arguments given to Create arrive here and go on to OnSpawned, so the hub has its model
  // by the time Create returns.
  binder.onSpawn([](game::PlayerControl& hub, game::CharacterContainer* source, game::PlayerType type,
                    game::PlayerControl::Factory::Pool&) { hub.OnSpawned(source, type); });
  container_->bind<game::PlayerControl::Factory>().asSingle();
  // Extra bindings must come before build. The default is an empty function, and calling that
  // would throw.
  if (sceneBindings) sceneBindings(*container_);
  container_->build();
}

// The container works on objects in the world, so it goes first. The content folder is a member
// and is removed after both.
PuppetScene::~PuppetScene() {
  container_.reset();
  world_.reset();
}

game::PlayerControl& PuppetScene::Spawn(engine::Vector3 position, float yawDegrees) {
  game::CharacterContainer* description = world_->findFirst<game::CharacterContainer>(true);
  if (!description) throw std::runtime_error("the test scene has no character description");
  game::PlayerControl& hub = container_->resolve<game::PlayerControl::Factory>().Create(description, game::PlayerType::MainPlayer);
  hub.transform().setPosition(position);
  // Yaw 0 faces +z and 90 faces +x.
  hub.transform().setRotation(engine::Quaternion::angleAxis(yawDegrees, engine::Vector3::up()));
  hub.EnableBumpObject(true);
  return hub;
}

void PuppetScene::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) world_->runFrame(kFrameTime);
}

std::shared_ptr<game::CharacterMovementState> PuppetScene::State(const std::string& name) {
  return world_->assets().load<game::CharacterMovementState>("Characters/Puppet/MovementStates/" + name + ".json");
}

PuppetBody::PuppetBody(game::PlayerControl& h) : hub(&h) {
  controller = dynamic_cast<game::CharacterController*>(h.devezOrizController.get());
  physics = dynamic_cast<game::CharacterPhysics*>(h.devezOrizPhysics.get());
  if (!controller || !physics) throw std::runtime_error("the character has no body physics or controller");
  model = &controller->object();
  hips = &physics->object();
  head = hips->findDeep("Head");
  leftFoot = hips->findDeep("LeftFoot");
  rightFoot = hips->findDeep("RightFoot");
  if (!head || !leftFoot || !rightFoot) throw std::runtime_error("the body lacks a head or feet");
}

engine::Vector3 PuppetBody::Facing() const {
  engine::Vector3 f = hips->transform().forward();
  f.y = 0;
  return f.normalized();
}

float PuppetBody::Tilt() const { return engine::angle(hips->transform().up(), engine::Vector3::up()); }

// Xor followed by an odd multiplication is reversible, so a change in any single value changes the
// result. Raw bits are used rather than float comparison, so even 0.0 and -0.0 count as different.
// The result also depends on the order in which the bodies are visited.
uint64_t PuppetBody::Hash() const {
  uint64_t h = 1469598103934665603ull;
  for (engine::Rigidbody* body : model->getComponentsInChildren<engine::Rigidbody>(true)) {
    const engine::Vector3 p = body->transform().position();
    const engine::Quaternion q = body->transform().rotation();
    const float values[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
    for (float v : values) {
      uint32_t bits;
      std::memcpy(&bits, &v, 4);
      h = (h ^ bits) * 1099511628211ull;
    }
  }
  return h;
}

}  // namespace puppet_test
