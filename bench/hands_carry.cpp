// One frame with one physics step of a whole puppet character (spawned through its hub
// with every character component), standing empty-handed against standing with an
// item carried stretched forward in one hand (the arm held by its IK chain). Aim:
// carrying adds at most 10 %.
//
//   ./bench_hands_carry   -> BM_PuppetFrame/0 (empty hands), BM_PuppetFrame/1 (carrying),
//                            microseconds per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/puppet_world.h"
#include "engine/di/container.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/composition/player_mono_installer.h"
#include "game/composition/players_manager.h"
#include "game/objects/carriable.h"
#include "game/puppet/character_container.h"
#include "game/puppet/character_movement_state.h"
#include "game/puppet/player_control.h"

namespace {

// Times one world frame for a puppet that either stands empty-handed or holds a crate. The Stage
// constructor does all the untimed work: it builds the world and container, spawns the puppet
// through the pooled factory, lets it settle and, on request, has it take the crate. The benchmark
// then only calls runFrame on that stage. The same step length goes to the world's setup and to
// every frame, so settling and timed frames advance alike.
constexpr float kStep = 0.01f;

void InstallCharacter(engine::Container& c) { game::PlayerMonoInstaller::Install(c); }

struct Stage {
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::Container> container;
  // Not owned: the factory creates it during construction, and it must not be used once the
  // container and world are reset.
  game::PlayerControl* hub = nullptr;

  explicit Stage(bool carrying) : world(bench_support::MakePuppetWorld(kStep, "Ground")) {
    engine::SceneObject& root = world->createObject("Context");
    container = std::make_unique<engine::Container>(*world, nullptr, &root);
    container->bind<game::PlayersManager>().fromNewComponentOnRoot();
    auto binder = container->bindFactory<game::PlayerControl, game::CharacterContainer*, game::PlayerType>();
    binder.fromSubContainer("PlayerControl", "PlayerControls", &InstallCharacter);
    binder.fromSceneObjectPool(0);
    binder.onSpawn([](game::PlayerControl& h, game::CharacterContainer* source, game::PlayerType type,
                      game::PlayerControl::Factory::Pool&) { h.OnSpawned(source, type); });
    container->bind<game::PlayerControl::Factory>().asSingle();
    // The bindings above have to be in place before this call, and the factory is resolved only
    // after it.
    container->build();

    engine::SceneObject& description = world->createObject("Puppet");
    // Stays inactive throughout: the object only carries the character data that Create receives
    // as its source.
    description.setActive(false);
    auto& character = description.addComponent<game::CharacterContainer>();
    character.Mesh = world->assets().load<engine::ObjectTemplate>("Characters/Puppet/PuppetModel.json");
    character.AttributeModel = world->assets().load<engine::ObjectTemplate>("Characters/Puppet/PuppetAttributes.json");
    character.ServiceLocatorsModel = world->assets().load<engine::ObjectTemplate>("Characters/Puppet/PuppetLocators.json");
    hub = &container->resolve<game::PlayerControl::Factory>().Create(&character, game::PlayerType::MainPlayer);
    hub->EnableBumpObject(true);
    hub->SetPhysicalState(
        world->assets().load<game::CharacterMovementState>("Characters/Puppet/MovementStates/PuppetIdle.json"));
    // 100 frames of 0.01 s give the puppet one second to settle before a crate appears.
    Run(100);
    if (carrying) {
      engine::SceneObject& item = world->createObject("Crate");
      item.setActive(false);
      // Placed at the body centre so that the 0.3 trigger sphere overlaps the puppet as soon as
      // the crate is activated.
      item.transform().setPosition(hub->GetBodyCenter());
      item.addComponent<engine::Rigidbody>().setIsKinematic(true);
      auto& trigger = item.addComponent<engine::SphereCollider>();
      trigger.setRadius(0.3f);
      trigger.setIsTrigger(true);
      engine::SceneObject& solid = world->createObject("CrateSolid", &item);
      solid.setLayer("CarriedProp");
      solid.addComponent<engine::BoxCollider>().setSize({0.3f, 0.3f, 0.3f});
      auto& carriable = item.addComponent<game::Carriable>();
      carriable._trigger = trigger;
      carriable._carryMotionType = game::CarryMotionType::FullStretchedForward;
      carriable._canBeCarried = true;
      // Activated last, once the trigger, motion type and carry permission are set.
      item.setActive(true);
      Run(5);
      // Without this check a missed pickup would time empty hands under the carrying label.
      if (!carriable.IsCarried()) throw std::runtime_error("the puppet did not take the crate");
    }
    // Runs for both variants, so timing starts after 200 frames empty-handed or 205 carrying.
    Run(100);
  }
  ~Stage() {
    // The container was built on a reference to the world, so it goes first.
    container.reset();
    world.reset();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world->runFrame(kStep);
  }
};

void BM_PuppetFrame(benchmark::State& state) {
  Stage stage(state.range(0) != 0);
  for (auto _ : state) stage.world->runFrame(kStep);
  state.SetLabel(state.range(0) ? "carrying" : "empty hands");
}
BENCHMARK(BM_PuppetFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
