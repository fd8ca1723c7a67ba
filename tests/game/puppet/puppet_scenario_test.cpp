// The puppet template in a real scene, spawned through the real hub: it stands, walks
// the wanted way, goes limp and gets up, staggers when hit hard, and dies in two steps.
// Every run uses a fixed frame time, so the same inputs give the same motion.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/puppet/animation_control.h"
#include "game/puppet/character_health.h"
#include "game/puppet/face_target.h"
#include "game/puppet/high_five_arm.h"
#include "game/puppet/high_five_movement_state.h"
#include "game/puppet/devez_oriz_ragdoll_control.h"
#include "game/puppet/collision_damager.h"
#include "game/puppet/hitting_damage.h"
#include "game/puppet/i_collision_control.h"
#include "game/puppet/i_damageable.h"
#include "puppet_scene.h"

using namespace puppet_test;

namespace {

// Standing, the head part's pivot (the base of the neck) is 1.37 m above the floor;
// anything above this counts as on its feet, a limp puppet lies far below it.
constexpr float kStandingHead = 1.25f;
constexpr float kLimpHead = 0.8f;

class PuppetScenario : public ::testing::Test {
 protected:
  PuppetScene scene;
  game::PlayerControl& hub = scene.Spawn();
  PuppetBody body{hub};

  void SetUp() override {
    hub.SetPhysicalState(scene.State("PuppetIdle"));
    scene.RunSeconds(1);
  }

  // The lowest head height over `seconds`, sampled every frame.
  float LowestHeadOver(double seconds) {
    float lowest = 1e9f;
    const int frames = static_cast<int>(std::lround(seconds / PuppetScene::kFrameTime));
    for (int i = 0; i < frames; ++i) {
      scene.RunFrames(1);
      lowest = std::min(lowest, body.HeadHeight());
    }
    return lowest;
  }
};

TEST_F(PuppetScenario, StandsOnItsFeetForAMinute) {
  const engine::Vector3 start = body.HipsPosition();
  EXPECT_GT(LowestHeadOver(60), kStandingHead);
  EXPECT_FALSE(body.physics->IsKnockedOut());
  const engine::Vector3 end = body.HipsPosition();
  // Contact jitter lets the feet creep a little (about 0.2 m a minute with this tuning).
  EXPECT_LT(std::hypot(end.x - start.x, end.z - start.z), 0.3f) << "standing, not wandering off";
  EXPECT_LT(body.Tilt(), 3);
}

TEST_F(PuppetScenario, WalksTheWantedWayAtASteadySpeedAndTurnsToFaceIt) {
  // Spawned facing +z; told to walk along +x.
  hub.SetPhysicalState(scene.State("PuppetWalk"));
  hub.SetMoveVector({1, 0});
  scene.RunSeconds(3);
  EXPECT_GT(engine::dot(body.Facing(), {1, 0, 0}), 0.95f);
  std::vector<float> speeds;
  float lowestHead = 1e9f, worstFacing = 1;
  for (int window = 0; window < 4; ++window) {
    const engine::Vector3 from = body.HipsPosition();
    for (int f = 0; f < 120; ++f) {
      scene.RunFrames(1);
      lowestHead = std::min(lowestHead, body.HeadHeight());
      worstFacing = std::min(worstFacing, engine::dot(body.Facing(), {1, 0, 0}));
    }
    const engine::Vector3 to = body.HipsPosition();
    speeds.push_back((to.x - from.x) / 2.0f);
    EXPECT_LT(std::fabs(to.z - from.z) / 2.0f, 0.15f) << "window " << window << " strays sideways";
  }
  float mean = 0;
  for (float s : speeds) mean += s / static_cast<float>(speeds.size());
  EXPECT_GT(mean, 0.8f);
  EXPECT_LT(mean, 2.0f);
  for (float s : speeds) EXPECT_NEAR(s, mean, 0.2f * mean) << "steady pace";
  EXPECT_GT(lowestHead, kStandingHead - 0.05f) << "walks upright";
  EXPECT_GT(worstFacing, 0.9f) << "keeps facing the way it walks (within about 25 degrees)";

  // Told to stop, it stands still where it is.
  hub.SetMoveVector({0, 0});
  hub.SetPhysicalState(scene.State("PuppetIdle"));
  scene.RunSeconds(2);
  const engine::Vector3 stopped = body.HipsPosition();
  EXPECT_GT(LowestHeadOver(3), kStandingHead);
  EXPECT_LT(std::hypot(body.HipsPosition().x - stopped.x, body.HipsPosition().z - stopped.z), 0.1f);
}

TEST_F(PuppetScenario, TurnsAroundToANewDirection) {
  hub.SetPhysicalState(scene.State("PuppetWalk"));
  hub.SetMoveVector({0, 1});
  scene.RunSeconds(2);
  hub.SetMoveVector({-1, -1});  // back and to the left
  scene.RunSeconds(3);
  const engine::Vector3 wanted = engine::Vector3{-1, 0, -1}.normalized();
  EXPECT_GT(engine::dot(body.Facing(), wanted), 0.93f);
  const engine::Vector3 from = body.HipsPosition();
  scene.RunSeconds(2);
  EXPECT_GT(engine::dot(body.HipsPosition() - from, wanted) / 2, 0.7f) << "walks the new way";
  EXPECT_GT(body.HeadHeight(), kStandingHead);
}

TEST_F(PuppetScenario, KnockOutMakesItLimpAndItStandsAgainWhenItEnds) {
  hub.KnockOut(2);
  EXPECT_TRUE(body.physics->IsKnockedOut());
  scene.RunSeconds(1.5);
  EXPECT_TRUE(body.physics->IsKnockedOut());
  EXPECT_LT(body.HeadHeight(), kLimpHead) << "limp on the floor";
  scene.RunSeconds(0.6);
  EXPECT_FALSE(body.physics->IsKnockedOut());
  scene.RunSeconds(2.5);
  EXPECT_GT(LowestHeadOver(5), kStandingHead) << "back on its feet and staying there";
}

TEST_F(PuppetScenario, GetUpEndsALongKnockOutAndTheBodyStandsAgain) {
  hub.KnockOut(100);
  scene.RunSeconds(3);
  EXPECT_LT(body.HeadHeight(), kLimpHead);
  hub.GetUp();
  EXPECT_FALSE(body.physics->IsKnockedOut());
  scene.RunSeconds(2.5);
  EXPECT_GT(LowestHeadOver(5), kStandingHead);
  EXPECT_LT(body.Tilt(), 5);
}

TEST_F(PuppetScenario, AHardHitByACollisionDamagerStaggersIt) {
  // A 6 kg block flying at the chest at 9 m/s, without gravity so it arrives level.
  engine::SceneObject& block = scene.world().createObject("Block");
  block.transform().setPosition(body.HipsPosition() + engine::Vector3{0, 0.35f, 1.2f});
  block.addComponent<engine::BoxCollider>().setSize({0.3f, 0.3f, 0.3f});
  auto& rb = block.addComponent<engine::Rigidbody>();
  rb.setMass(6);
  rb.setUseGravity(false);
  block.addComponent<game::CollisionDamager>();
  rb.setVelocity({0, 0, -9});
  auto* health = body.hips->getComponent<game::CharacterHealth>();
  ASSERT_NE(health, nullptr);
  ASSERT_EQ(health->health, 10);

  bool staggered = false;
  for (int f = 0; f < 30 && !staggered; ++f) {
    scene.RunFrames(1);
    staggered = body.physics->IsStaggered();
  }
  ASSERT_TRUE(staggered) << "the hit lands within half a second";
  EXPECT_EQ(health->health, 9);
  EXPECT_FLOAT_EQ(body.physics->drunkStrengthM, 0.06f);
  EXPECT_FALSE(body.physics->IsKnockedOut());
  // The stagger lasts 2 s; then the puppet finds its feet again.
  scene.RunSeconds(2.2);
  EXPECT_FALSE(body.physics->IsStaggered());
  scene.RunSeconds(2);
  EXPECT_GT(LowestHeadOver(3), kStandingHead);
}

TEST_F(PuppetScenario, ADamageStaggersTheBodyBeforeItsSpinePushSoThePushIsIgnored) {
  // The real chain: CharacterHealth staggers, then asks for the push, and a staggered
  // body takes no spine push.
  scene.RunSeconds(1);
  auto* health = body.hips->getComponent<game::CharacterHealth>();
  ASSERT_NE(health, nullptr);
  engine::SceneObject* spinePart = body.hips->findDeep("Spine1");
  ASSERT_NE(spinePart, nullptr);
  engine::Rigidbody* spine = spinePart->getComponent<engine::Rigidbody>();
  ASSERT_NE(spine, nullptr);
  ASSERT_FALSE(body.physics->IsStaggered());
  const engine::Vector3 before = spine->velocity();
  health->Damage(1, nullptr, engine::Collision{}, {0, 0, -90});
  EXPECT_TRUE(body.physics->IsStaggered());
  EXPECT_EQ(health->health, 9);
  EXPECT_EQ(spine->velocity(), before);
}

TEST_F(PuppetScenario, HealthAtZeroStartsDyingThenDiesWhenTheDyingClipEnds) {
  std::vector<std::string> events;
  double startedAt = -1, diedAt = -1;
  bool activeWhenDied = false;
  hub.PlayerStartDyingEvent.subscribe(this, [&](game::IPlayerControl*) {
    events.push_back("start dying");
    startedAt = scene.world().time().time();
  });
  hub.PlayerDiedEvent.subscribe(this, [&](game::IPlayerControl*) {
    events.push_back("died");
    diedAt = scene.world().time().time();
    activeWhenDied = hub.object().activeSelf();
  });
  auto* damageable = dynamic_cast<game::IDamageable*>(hub._collisionControl.get());
  ASSERT_NE(damageable, nullptr);
  damageable->RecieveDamage(game::HittingDamage(nullptr, 100, game::DamageSource::Weapon));

  ASSERT_EQ(events, std::vector<std::string>{"start dying"});
  EXPECT_TRUE(body.physics->IsKnockedOut()) << "dying goes limp at once";
  EXPECT_TRUE(std::isinf(body.physics->knockedOutTime));
  scene.RunSeconds(1.2);
  EXPECT_EQ(events.size(), 1u) << "still dying";
  scene.RunSeconds(1.0);
  ASSERT_EQ(events, (std::vector<std::string>{"start dying", "died"}));
  // The "Die" mark sits at the end of the 1.6 s dying clip.
  EXPECT_NEAR(diedAt - startedAt, 1.6, 0.1);
  EXPECT_TRUE(activeWhenDied);
  EXPECT_FALSE(hub.object().activeSelf());
}

// While staggered or knocked out the controller leaves the facing as it is; once the
// body is itself again it turns toward the wanted direction.
TEST_F(PuppetScenario, TheControllerIgnoresTheWantedDirectionWhileStaggeredOrKnockedOut) {
  struct Case {
    const char* what;
    std::function<void()> weaken;
  };
  const Case cases[] = {
      {"staggered", [&] { body.physics->Stagger(2); }},
      {"knocked out", [&] { hub.KnockOut(2); }},
  };
  game::FaceTarget* face = body.physics->GetFaceTarget();
  ASSERT_NE(face, nullptr);
  float way = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene.RunSeconds(1);
    const engine::Vector3 facing = face->direction;
    c.weaken();
    way = -way;
    body.controller->SetDirection({way, 0});  // sideways, a quarter turn away
    scene.RunSeconds(1);
    EXPECT_EQ(face->direction, facing);
    scene.RunSeconds(3);  // itself again
    EXPECT_GT(engine::dot(face->direction, {way, 0, 0}), 0.99f);
  }
}

// The high-five state pulls the left hand toward the nearest arm within reach, then
// hands over to its next state after its duration.
TEST_F(PuppetScenario, TheHighFiveStatePullsTheLeftHandToTheArmThenHandsOver) {
  scene.RunSeconds(1);
  engine::Rigidbody* hand = body.physics->GetLeftHand();
  ASSERT_NE(hand, nullptr);
  const engine::Vector3 start = hand->transform().position();
  engine::SceneObject& armObject = scene.world().createObject("Arm");
  armObject.transform().setPosition(start + engine::Vector3{0, 1.2f, 0.6f});
  armObject.addComponent<game::HighFiveArm>();
  auto state = std::make_shared<game::HighFiveMovementState>();
  state->highFivePullForce = 400;
  state->nextState = scene.State("PuppetIdle");
  hub.SetPhysicalState(state);
  const float before = engine::distance(start, armObject.transform().position());
  scene.RunSeconds(0.7);
  EXPECT_LT(engine::distance(hand->transform().position(), armObject.transform().position()), before - 0.3f);
  EXPECT_EQ(body.physics->CurrentMovementState(), state);
  scene.RunSeconds(1);
  EXPECT_EQ(body.physics->CurrentMovementState(), state->nextState) << "after its 1.4 s";
}

// A puppet spawned turned keeps that heading until it is told to walk elsewhere.
TEST(PuppetSpawn, KeepsTheSpawnersHeading) {
  PuppetScene scene;
  game::PlayerControl& hub = scene.Spawn({0, 0, 0}, 90);
  PuppetBody body(hub);
  hub.SetPhysicalState(scene.State("PuppetIdle"));
  scene.RunSeconds(3);
  EXPECT_GT(engine::dot(body.Facing(), {1, 0, 0}), 0.99f);
  EXPECT_GT(body.HeadHeight(), kStandingHead);
}

// A scene that binds an animation or ragdoll component of its own does not hand that
// one to its characters: each character's container binds its own.
TEST(PuppetSpawn, EachCharacterMakesItsOwnBodyComponentsInTheInstallersOrder) {
  PuppetScene scene(1, [](engine::Container& c) {
    c.bind<game::IAnimationControl>().to<game::AnimationControl>().fromNewComponentOnNewObject();
    c.bind<game::IRagdollControl>().to<game::DevezOrizRagdollControl>().fromNewComponentOnNewObject();
  });
  game::IAnimationControl* sceneAnimation = &scene.container().resolve<game::IAnimationControl>();
  game::IRagdollControl* sceneRagdoll = &scene.container().resolve<game::IRagdollControl>();
  game::PlayerControl& first = scene.Spawn({0, 0, 0});
  game::PlayerControl& second = scene.Spawn({3, 0, 0});
  for (game::PlayerControl* hub : {&first, &second}) {
    ASSERT_TRUE(hub->_animationControl);
    ASSERT_TRUE(hub->_ragdollControl);
    EXPECT_NE(hub->_animationControl.get(), sceneAnimation);
    EXPECT_NE(hub->_ragdollControl.get(), sceneRagdoll);
  }
  EXPECT_NE(first._animationControl.get(), second._animationControl.get());
  EXPECT_NE(first._ragdollControl.get(), second._ragdollControl.get());
  // Made in the installer's order.
  engine::SceneObject* controls = first.object().find("Controls");
  ASSERT_NE(controls, nullptr);
  std::vector<std::string> names;
  for (size_t i = 0; i < controls->childCount(); ++i) names.push_back(controls->child(i).name());
  EXPECT_EQ(names, (std::vector<std::string>{"AttributesControl", "AnimationControl", "ViewControl", "ServiceLocators",
                                             "DevezOrizRagdollControl", "AttachControl", "InteractionControl"}));
}

// Two runs of the same inputs on the same seed give bit-identical bodies.
TEST(PuppetDeterminism, SameInputsGiveTheSameMotion) {
  auto run = [] {
    PuppetScene scene(7);
    game::PlayerControl& hub = scene.Spawn({1, 0, 2}, 30);
    PuppetBody body(hub);
    std::vector<uint64_t> trace;
    hub.SetPhysicalState(scene.State("PuppetIdle"));
    scene.RunSeconds(1);
    hub.SetPhysicalState(scene.State("PuppetWalk"));
    hub.SetMoveVector({0.6f, -0.8f});
    for (int s = 0; s < 4; ++s) {
      scene.RunSeconds(1);
      trace.push_back(body.Hash());
    }
    hub.KnockOut(1);
    scene.RunSeconds(3);
    trace.push_back(body.Hash());
    return trace;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
