// The small levels' steps that need no character, on plain objects of a small scene with
// real physics: the placeholder steps that never finish, the helping hand's wait for its
// object to go, and the fish's own hop.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/actions/done.h"
#include "game/levels/level_types.h"
#include "game/levels/small/actor_fish_fight.h"
#include "game/levels/small/actor_helping_hand.h"
#include "game/levels/small/actor_zombie_dance.h"
#include "game/levels/small/fish_event.h"

namespace game {
namespace {

class SmallLevelStepsTest : public ::testing::Test {
 protected:
  SmallLevelStepsTest() {
    registerLevelTypes();
    engine::installPhysics(world);
  }
  static bool IsDone(const TransitionPtr& t) { return t && dynamic_cast<const Done*>(t.get()); }
  // Ticks a started step for `frames` frames; true if it ever reported Done.
  bool EverDone(ActorAction& step, int frames) {
    for (int i = 0; i < frames; ++i) {
      world.runFrame(1.0f / 60);
      if (IsDone(step.Tick())) return true;
    }
    return false;
  }
  engine::World world;
};

TEST_F(SmallLevelStepsTest, ThePlaceholderStepsNeverFinishAndTheZombieDanceShowsItsObject) {
  engine::SceneObject& dancers = world.createObject("Dancers");
  dancers.setActive(false);
  ActorZombieDance dance;
  dance.inObject = &dancers;
  dance.OnStart();
  EXPECT_TRUE(dancers.activeSelf()) << "the zombie dance switches its object on";
  EXPECT_FALSE(EverDone(dance, 600));
  ActorFishFight fight;
  fight.OnStart();
  EXPECT_FALSE(EverDone(fight, 600));
}

TEST_F(SmallLevelStepsTest, TheHelpingHandWaitsForItsObjectToGoAndLogsEachTick) {
  engine::ScopedLogCapture log;
  engine::SceneObject& glove = world.createObject("Glove");
  ActorHelpingHand hand;
  hand.inObject = &glove;
  hand.OnStart();
  EXPECT_FALSE(EverDone(hand, 300)) << "an object never switched off: never done";
  size_t lines = 0;
  for (const auto& e : log->entries()) lines += e.text == "HELPINGHAND";
  EXPECT_EQ(lines, 300u);
  glove.setActive(false);
  TransitionPtr done = hand.Tick();
  ASSERT_TRUE(IsDone(done));
  EXPECT_EQ(done->reason, "done");
  ActorHelpingHand empty;  // no object: it runs its (no) children and waits for good
  empty.OnStart();
  EXPECT_FALSE(EverDone(empty, 60));
}

TEST_F(SmallLevelStepsTest, TheFishHopsOnlyWithinThreeUnitsOfTheSlapsCentre) {
  const auto hop = [&](engine::Vector3 at) {
    engine::SceneObject& fish = world.createObject("Fish");
    fish.transform().setPosition(at);
    auto& body = fish.addComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    fish.addComponent<engine::SphereCollider>();
    FishEvent& event = fish.addComponent<FishEvent>();
    world.runFrame(1.0f / 60);
    event.onMessage("FishHit", {});
    world.runFrame(1.0f / 60);
    return body.velocity();
  };
  const engine::Vector3 near = hop({0, 3, 0});
  EXPECT_GT(near.y, 0.1f) << "thrown up from 3 below the centre";
  const engine::Vector3 far = hop({10, 0, 0});
  EXPECT_LT(far.length(), 1e-4f) << "more than 3 from (0, 5, 0): no push";
}

}  // namespace
}  // namespace game
