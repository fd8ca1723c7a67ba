// The robbery guard's installer: the actor on the container's root, its processor over
// the bound graph, the six actor components and the guard behaviours' factories only.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/graph/graph.h"
#include "game/actions/actor.h"
#include "game/actions/actor_graph_processor.h"
#include "game/actions/i_actor_locomotion.h"
#include "game/actions/i_actor_navigation.h"
#include "game/actions/i_actor_vision.h"
#include "game/camera/camera_controller.h"
#include "game/composition/game_types.h"
#include "game/composition/players_manager.h"
#include "game/composition/robbery_mono_installer.h"

namespace {

TEST(RobberyMonoInstaller, BindsTheActorItsProcessorItsComponentsAndTheGuardBehaviours) {
  game::registerGameTypes();
  engine::World world;
  engine::SceneObject& guard = world.createObject("Guard");
  engine::Graph graph;
  // The level's services the guard behaviours take come from the scene above.
  engine::Container scene(world, nullptr, nullptr);
  scene.bind<game::PlayersManager>().fromInstance(&world.createObject("Players").addComponent<game::PlayersManager>());
  scene.bind<game::CameraController>().fromInstance(&world.createObject("Camera").addComponent<game::CameraController>());
  engine::Container c(world, &scene, &guard);
  c.bind<engine::Graph>().fromInstance(&graph);
  game::RobberyMonoInstaller().InstallBindings(c);
  c.build();

  EXPECT_EQ(&c.resolve<game::IActor>(), guard.getComponent<game::Actor>());
  EXPECT_EQ(c.resolve<game::ActorGraphProcessor>().GetGraph(), &graph);
  EXPECT_NE(&c.resolve<game::IActorLocomotion>(), nullptr);
  EXPECT_NE(&c.resolve<game::IActorVision>(), nullptr);
  EXPECT_NE(&c.resolve<game::IActorNavigation>(), nullptr);
  for (const char* name : {"ActorAction", "SaveTheVaultIntention", "SuspiciousBehaviour", "RegularBehaviour",
                           "WonderingAction", "BustedAction", "RelaxAction", "GuardAction", "ActorRobberyGameMode"})
    EXPECT_NE(c.tryFactoryFor(name), nullptr) << name;
  EXPECT_NE(c.tryFactoryFor(typeid(game::ActorGraphProcessor)), nullptr);
  // The level's own steps are not a guard's.
  for (const char* name : {"ActorRobberyGetGem", "ActorDieAndRespawn", "ActionsStateMachine"})
    EXPECT_EQ(c.tryFactoryFor(name), nullptr) << name;
}

}  // namespace
