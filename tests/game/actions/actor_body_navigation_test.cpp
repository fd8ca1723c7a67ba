// ActorBody forwards animation parameters to the character and reads and seeks the
// clip on its animation controller; ActorNavigation forwards to a real agent on a
// navigation mesh generated from a small floor.
#include <gtest/gtest.h>

#include <memory>

#include "actor_test_hub.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/nav_path.h"
#include "engine/navigation/navigation_types.h"
#include "game/actions/actor_body.h"
#include "game/actions/actor_navigation.h"

namespace game::test {
namespace {

// Parameters are checked against the maps the hub records, and clip reading against a real
// animator that the hub hands out only from the second half on.
TEST(ActorBodyTest, ParametersGoToTheHubAndTheClipIsReadAndSought) {
  ActorRig rig;
  TestHub hub(rig);
  ActorBody& body = rig.world.createObject("Body").addComponent<ActorBody>();
  EXPECT_EQ(body.GetAnimator(), nullptr);
  EXPECT_EQ(body.ClipTime(), 0);  // no controller: nothing to read
  body.SetPlayerControl(&hub);
  body.SetBool("Move", true);
  body.SetFloat("Velocity Z", 3);
  body.SetInteger("Pose", 2);
  body.SetTrigger("Hit");
  EXPECT_TRUE(hub.bools["Move"]);
  EXPECT_EQ(hub.floats["Velocity Z"], 3);
  EXPECT_EQ(hub.integers["Pose"], 2);
  EXPECT_EQ(hub.triggers, std::vector<std::string>{"Hit"});

  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "Walk";
  clip->length = 2;
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorLayer base;
  base.name = "Base Layer";
  base.states.push_back({"Idle", nullptr, 1});
  base.states.push_back({"Walk", clip, 1});
  // Index 1 is Walk, so evaluation starts in the state that has a clip; Idle has none whose time
  // could be read.
  base.defaultState = 1;
  engine::AnimatorLayer upper;
  upper.name = "Upper";
  upper.weight = 0;
  upper.states.push_back({"Aim", nullptr, 1});
  controller->layers = {base, upper};
  engine::Animator& animator = rig.hero->addComponent<engine::Animator>();
  animator.controller = controller;
  // The body finds its animator through the hub, so this line is what makes GetAnimator() return
  // it; the body itself is not told.
  hub.animatorOverride = &animator;
  // Advances the animator by half a second directly, so no world frame is needed.
  animator.evaluate(0.5f);
  EXPECT_EQ(body.GetAnimator(), &animator);
  EXPECT_NEAR(body.ClipTime(), 0.5f, 1e-4f);
  // The argument is a fraction of the clip while ClipTime() answers in seconds: 0.75 of a length
  // of 2 is 1.5.
  body.SeekToClipTime(0.75f);
  EXPECT_EQ(animator.getCurrentStateInfo(0).fullPath, "Base Layer.Walk");
  EXPECT_NEAR(body.ClipTime(), 1.5f, 1e-4f);
  body.SetLayerWeight(1, 0.25f);
  EXPECT_FLOAT_EQ(animator.getLayerWeight(1), 0.25f);
}

// The hub is built from the rig, so rig must stay declared before it.
class ActorNavigationTest : public ::testing::Test {
 protected:
  ActorNavigationTest() : hub(rig) {
    engine::registerNavigationTypes();
    rig.Floor(0, -10, 10);
    // The surface is only created here; a test that needs a mesh calls buildNavMesh() itself,
    // after the floor exists.
    surface = &rig.world.createObject("Navigation").addComponent<engine::NavMeshSurface>();
    navigation = &rig.world.createObject("ActorNavigation").addComponent<ActorNavigation>();
    navigation->SetPlayerControl(&hub);
    // Targets in the tests lie at x = 5, ten units from this start.
    rig.hero->transform().setPosition({-5, 0, 0});
  }

  ActorRig rig;
  TestHub hub;
  engine::NavMeshSurface* surface = nullptr;
  ActorNavigation* navigation = nullptr;
  engine::NavPath path;
};

TEST_F(ActorNavigationTest, WithoutAnAgentThereIsNoPathAndNoMove) {
  // A leftover corner shows that a failed request clears the caller's path instead of leaving old
  // data in it.
  path.corners.push_back({1, 2, 3});
  EXPECT_FALSE(navigation->CalculatePath({5, 0, 0}, path));
  EXPECT_EQ(path.status, engine::NavPathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty());
  EXPECT_NO_THROW(navigation->NavigateTo({5, 0, 0}));
  EXPECT_EQ(navigation->GetPlayerControl(), &hub);
}

TEST_F(ActorNavigationTest, ForwardsPathsAndDestinationsToTheAgent) {
  ASSERT_TRUE(surface->buildNavMesh());
  engine::NavMeshAgent& agent = rig.hero->addComponent<engine::NavMeshAgent>();
  navigation->SetAgent(&agent);
  navigation->SetnavMeshAgent(nullptr);  // the accessor's set does nothing
  EXPECT_EQ(navigation->GetnavMeshAgent(), &agent);
  EXPECT_FALSE(agent.updatePosition);  // auto-navigation is off until switched on

  // The target is one unit higher than the one given to NavigateTo below, and the path to it must
  // still be complete.
  ASSERT_TRUE(navigation->CalculatePath({5, 1, 0}, path));
  EXPECT_EQ(path.status, engine::NavPathStatus::Complete);
  // Fatal on failure, because back() on an empty list would be undefined.
  ASSERT_GE(path.corners.size(), 2u);
  EXPECT_NEAR(path.corners.back().x, 5, 0.3f);

  navigation->SetAutoNavigation(true);
  EXPECT_TRUE(agent.updatePosition);
  navigation->NavigateTo({5, 0, 0});
  // 300 frames of 0.02 are 6 seconds, so the agent must average a little over 1.6 units per second
  // to come within 0.3 of the target.
  for (int i = 0; i < 300; ++i) rig.world.runFrame(0.02f);
  EXPECT_NEAR(rig.hero->transform().position().x, 5, 0.3f);
}

}  // namespace
}  // namespace game::test
