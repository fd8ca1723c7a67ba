// The robbery level's props and steps on a real world with physics: the dynamite spots
// (which charges they take), the vault's blasts in either order, the placing and
// pick-up steps, and the guards' navigation rebuild schedule.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/project_settings.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_types.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/actions/done.h"
#include "game/composition/game_types.h"
#include "game/levels/robbery/actor_robbery_get_second_tnt.h"
#include "game/levels/robbery/actor_robbery_place_first_tnt.h"
#include "game/levels/robbery/robbery_path_navigator.h"
#include "game/levels/robbery/robbery_vault.h"
#include "game/levels/robbery/tnt_spot.h"
#include "game/levels/robbery/vision_cone.h"
#include "game/objects/carriable.h"

namespace {

// Builds a world from the project's own settings, after clearing whatever physics settings an
// earlier test left behind. The fixture sets two trigger spots at x -3 and 3 and makes carriable
// items that wait at z 10 until a test moves one onto a spot and runs a few frames. Spot events
// are collected by name in one shared list, while the markers' opacity is read from their
// materials. Steps are driven by hand instead: OnStart first, then Tick, which gives null until
// the awaited event has been raised.
engine::WorldSettings Settings() {
  game::registerGameTypes();
  engine::Physics::resetSettings();
  engine::WorldSettings s;
  s.contentDir = std::string(MARIONETTE_SOURCE_DIR) + "/content";
  engine::loadProjectSettings(s.contentDir);
  return s;
}

class RobberyPropsTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  // The world is declared before the physics reference, so it is fully built, settings included,
  // by the time physics is installed into it; swapping the two members would break this.
  RobberyPropsTest() : world(Settings()), physics(engine::installPhysics(world)) {
    spot1 = &Spot("TNTSpot1", {-3, 0, 0});
    spot2 = &Spot("TNTSpot2", {3, 0, 0});
    // The spot pointer is captured by value, so each handler goes on naming its own spot after the
    // loop variable is gone.
    for (game::TNTSpot* spot : {spot1, spot2})
      spot->OnTNTPlaced.subscribe(this, [this, spot] { placed.push_back(spot->object().name()); });
  }
  // Physics settings are static and outlive the world, so they are put back here to keep the
  // loaded values out of the next test.
  ~RobberyPropsTest() override { engine::Physics::resetSettings(); }

  // The marker child carries the mesh renderer that Alpha looks up later, so a spot built without
  // it would give Alpha a null renderer.
  game::TNTSpot& Spot(const std::string& name, engine::Vector3 at) {
    engine::SceneObject& o = world.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<engine::BoxCollider>().setIsTrigger(true);
    auto& spot = o.addComponent<game::TNTSpot>();
    world.createObject("Marker", &o).addComponent<engine::MeshRenderer>();
    return spot;
  }
  // A kinematic carriable with its trigger, parked well away from the spots.
  game::Carriable& Item(const std::string& name) {
    engine::SceneObject& o = world.createObject(name);
    o.transform().setPosition({0, 0, 10});
    auto& body = o.addComponent<engine::Rigidbody>();
    // A kinematic body ignores gravity, so the item stays exactly where setPosition puts it.
    body.setIsKinematic(true);
    auto& trigger = o.addComponent<engine::BoxCollider>();
    trigger.setIsTrigger(true);
    trigger.setSize({0.5f, 0.5f, 0.5f});
    auto& item = o.addComponent<game::Carriable>();
    item._trigger = &trigger;
    return item;
  }
  // The item jumps straight to the spot's centre; the three frames give physics time to notice the
  // overlap and the spot time to react to it.
  void MoveInto(game::Carriable& item, game::TNTSpot& spot) {
    item.transform().setPosition(spot.transform().position());
    Run(3 * kFrame);
  }
  void Run(float seconds) {
    // The small slack stops float rounding in the sum from adding a frame: for 3 * kFrame the loop
    // runs at t of 0, 1/60 and 2/60, then stops near 0.05.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.runFrame(kFrame);
  }
  float Alpha(game::TNTSpot& spot) {
    return spot.object().getComponentInChildren<engine::MeshRenderer>()->material()->color().a;
  }

  engine::World world;
  engine::PhysicsWorld& physics;
  game::TNTSpot* spot1 = nullptr;
  game::TNTSpot* spot2 = nullptr;
  std::vector<std::string> placed;
};

TEST_F(RobberyPropsTest, ASpotTakesOneChargeAndIgnoresEverythingElse) {
  // The three items are built alike apart from their names, so the name is what sets a charge
  // apart from a crate here.
  game::Carriable& crate = Item("Crate");
  game::Carriable& first = Item("TNT_1");
  game::Carriable& second = Item("TNT_2");
  Run(kFrame);
  EXPECT_NEAR(Alpha(*spot1), 0.2f, 1e-4f) << "a faint marker before the first frame";

  MoveInto(crate, *spot1);
  EXPECT_FALSE(spot1->ready) << "not a charge";
  EXPECT_TRUE(crate.object().activeSelf());

  // The crate was never moved away, so this charge is accepted while something else still lies in
  // the trigger.
  MoveInto(first, *spot1);
  EXPECT_TRUE(spot1->ready);
  EXPECT_FALSE(first.object().activeSelf()) << "the charge lies on the spot (it vanishes)";
  EXPECT_NEAR(Alpha(*spot1), 1.0f, 1e-4f);

  MoveInto(second, *spot1);
  EXPECT_TRUE(second.object().activeSelf()) << "a second charge on a ready spot is ignored";
  EXPECT_EQ(placed, (std::vector<std::string>{"TNTSpot1"}));
}

// A guard's cone sees characters' colliders in its fan and range, not through walls,
// and reports each once; triggers never block it.
TEST_F(RobberyPropsTest, TheConeSeesInItsFanUpToTheFirstWall) {
  auto ball = [&](const std::string& name, engine::Vector3 at, int layer, bool trigger) -> engine::Collider& {
    engine::SceneObject& o = world.createObject(name);
    o.setLayer(layer);
    o.transform().setPosition(at);
    auto& collider = o.addComponent<engine::SphereCollider>();
    collider.setRadius(0.4f);
    collider.setIsTrigger(trigger);
    return collider;
  };
  engine::Collider& ahead = ball("Ahead", {0, 0.5f, 3}, 8, true);
  engine::Collider& solid = ball("SolidAhead", {-0.8f, 0.5f, 3}, 8, false);
  // It is within the 6 unit range, but its near side at z 5.1 lies beyond the wall's face at 4.4.
  ball("BehindTheWall", {0, 0.5f, 5.5f}, 8, true);
  ball("Behind", {0, 0.5f, -3}, 8, true);
  ball("Aside", {4, 0.5f, 1}, 8, true);  // 76 degrees off the axis
  // The distance is about 7.16, so even the near side, 0.4 closer, is outside the range of 6.
  ball("TooFar", {1.5f, 0.5f, 7}, 8, true);
  ball("ADefaultTrigger", {0.3f, 0.5f, 2}, 0, true);  // a trigger on a wall layer: no cut
  engine::SceneObject& wall = world.createObject("Wall");
  wall.transform().setPosition({0, 1, 4.5f});
  // The box is 0.2 deep around z 4.5, so its near face is at 4.4; it spans x from -1.5 to 1.5 and
  // leaves the sides of the fan open.
  wall.addComponent<engine::BoxCollider>().setSize({3, 2, 0.2f});

  engine::SceneObject& o = world.createObject("Cone");
  o.transform().setPosition({0, 0.5f, 0});
  auto& cone = o.addComponent<game::VisionCone>();
  // Both fields are bit masks: bit 0 for the layer that cuts rays, bit 8 for the characters'
  // layer.
  cone.obstacleLayers = 1u << 0;
  cone.searchLayers = 1u << 8;
  world.runFrame(kFrame);

  const std::vector<engine::Collider*> seen = cone.Tick();
  // The solid ball at x -0.8 comes before the one at x 0, so the rays sweep from -x to +x. Each
  // ball is wide enough for several rays, hence the check that none is listed twice.
  EXPECT_EQ(seen, (std::vector<engine::Collider*>{&solid, &ahead}))  // in ray order, each once
      << "the watch, not the cone, tells triggers from solid parts";
  ASSERT_EQ(cone.RayLengths().size(), 30u);
  // A middle ray need not lie exactly on the axis; the tolerance allows a slant of about 8 degrees
  // before 4.4 grows past 4.45.
  EXPECT_NEAR(cone.RayLengths()[15], 4.4f, 0.05f) << "cut at the wall's face";
  // The wall's edge is about 19 degrees off the axis (1.5 across at 4.4 ahead), so a ray further
  // out than that runs its full length.
  EXPECT_FLOAT_EQ(cone.RayLengths()[0], 6.0f) << "the outer rays pass the wall";
}

// The vault waits for both spots, whichever is filled first, then blasts at 1 s and
// 1.5 s and loses its door after 2 s.
class RobberyVaultOrder : public RobberyPropsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RobberyVaultOrder, TheVaultOpensOnlyOnceBothSpotsAreReady) {
  engine::SceneObject& door = world.createObject("VaultDoor");
  engine::SceneObject& blast1 = world.createObject("Explosion1");
  engine::SceneObject& blast2 = world.createObject("Explosion2");
  blast1.setActive(false);
  blast2.setActive(false);
  auto& vault = world.createObject("Vault").addComponent<game::RobberyVault>();
  vault._tntSpot1 = spot1;
  vault._tntSpot2 = spot2;
  vault._explosion1 = &blast1;
  vault._explosion2 = &blast2;
  vault.vaultDoor = &door;
  // The parameter picks the filling order only; the vault's own fields keep spot 1 and spot 2 in
  // place, so the blasts must come in the same order both times.
  game::TNTSpot& firstFilled = GetParam() ? *spot1 : *spot2;
  game::TNTSpot& secondFilled = GetParam() ? *spot2 : *spot1;

  MoveInto(Item("TNT_1"), firstFilled);
  // Three seconds is longer than the whole 2 s sequence, so a clock started by one charge would
  // already have removed the door.
  Run(3);
  EXPECT_TRUE(door.activeSelf()) << "one charge opens nothing";
  EXPECT_FALSE(blast1.activeSelf());
  EXPECT_EQ(vault.t, 0);

  // MoveInto takes 0.05 s itself, so the checks below fall at about 0.80 to 0.85 s, then 1.15 to
  // 1.20, 1.65 to 1.70 and 2.05 to 2.10 on the vault's clock, each clear of the moment it tests.
  MoveInto(Item("TNT_2"), secondFilled);  // the vault's clock starts in these frames
  Run(0.8f);
  EXPECT_TRUE(spot1->object().activeSelf());
  EXPECT_FALSE(blast1.activeSelf());
  Run(0.35f);  // past 1 s
  EXPECT_FALSE(spot1->object().activeSelf());
  EXPECT_TRUE(blast1.activeSelf());
  EXPECT_TRUE(spot2->object().activeSelf());
  EXPECT_FALSE(blast2.activeSelf());
  Run(0.5f);  // past 1.5 s
  EXPECT_FALSE(spot2->object().activeSelf());
  EXPECT_TRUE(blast2.activeSelf());
  EXPECT_TRUE(door.activeSelf());
  Run(0.4f);  // past 2 s
  EXPECT_FALSE(door.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(EitherSpotFirst, RobberyVaultOrder, ::testing::Bool());

TEST_F(RobberyPropsTest, ThePlacingStepIsDoneByAChargeOnEitherSpot) {
  for (game::TNTSpot* spot : {spot2, spot1}) {
    game::ActorRobberyPlaceFirstTNT step;
    step.TNTSpot1 = &spot1->object();
    step.TNTSpot2 = &spot2->object();
    step.OnStart();
    EXPECT_EQ(step.Tick(), nullptr);
    // The event is raised directly, with no charge moved, so the step is shown to depend on the
    // event alone.
    spot->OnTNTPlaced.raise();
    // The cast gives null both for no transition and for one of another type, so one check covers
    // both.
    EXPECT_NE(std::dynamic_pointer_cast<game::Done>(step.Tick()), nullptr) << spot->object().name();
  }
}

TEST_F(RobberyPropsTest, ThePickUpStepAllowsTheCarryAndIsDoneOnTheLoadUp) {
  game::Carriable& charge = Item("TNT_2");
  game::ActorRobberyGetSecondTNT step;
  step.SecondTNT = &charge.object();
  EXPECT_FALSE(charge.GetCanBeCarried());
  // Starting the step is what unlocks the charge; before that it refuses to be carried.
  step.OnStart();
  EXPECT_TRUE(charge.GetCanBeCarried());
  EXPECT_EQ(step.Tick(), nullptr);
  charge.OnLoadUp.raise();
  EXPECT_NE(std::dynamic_pointer_cast<game::Done>(step.Tick()), nullptr);
}

// Before the first frame the navigator builds its surface; then it rebuilds once a
// period of game time, catching up one rebuild a frame after a late start.
TEST_F(RobberyPropsTest, TheNavigatorRebuildsOncePerPeriodAndCatchesUpAfterALateStart) {
  engine::installNavigation(world);
  engine::SceneObject& floor = world.createObject("Floor");
  floor.transform().setPosition({0, -0.5f, 0});
  floor.addComponent<engine::BoxCollider>().setSize({10, 1, 10});
  Run(5);  // the navigator comes late: game time is 5 s on

  engine::SceneObject& o = world.createObject("GuardNavigation");
  // The object stays inactive until both components are on it and buildOnStart is off, so the
  // surface cannot build by itself and the version check below credits the navigator.
  o.setActive(false);
  auto& surface = o.addComponent<engine::NavMeshSurface>();
  surface.buildOnStart = false;
  auto& navigator = o.addComponent<game::RobberyPathNavigator>();
  o.setActive(true);
  world.runFrame(kFrame);
  EXPECT_GT(surface.navMesh().version(), 0u) << "built before the first frame";
  EXPECT_EQ(navigator.rebuilds, 1);
  for (int frame = 0; frame < 4; ++frame) world.runFrame(kFrame);
  EXPECT_EQ(navigator.rebuilds, 5) << "one a frame while behind";
  Run(0.5f);
  // Rebuilds fall due at 0, 1, 2, 3, 4 and 5 s. Five frames made five of them, the next frame made
  // the sixth, and at about 5.6 s the one for 6 s is not yet due.
  EXPECT_EQ(navigator.rebuilds, 6) << "caught up: times 0 to 5 s";
  Run(1.0f);
  // Now at about 6.6 s, past the rebuild due at 6 s but short of the one at 7 s.
  EXPECT_EQ(navigator.rebuilds, 7);
}

}  // namespace
