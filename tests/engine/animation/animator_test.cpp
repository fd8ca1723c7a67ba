// Clips sampled into bones, controller transitions and triggers, events by name.
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "harness/temp_dir.h"

namespace {

struct EventListener : engine::Component {
  std::vector<std::string> heard;
  bool onMessage(std::string_view name, const engine::MessageArg&) override {
    heard.emplace_back(name);
    return true;
  }
};

float angleAboutX(const engine::Transform& t) {
  const engine::Vector3 f = t.localRotation() * engine::Vector3::forward();
  return std::atan2(-f.y, f.z) * engine::kRad2Deg;
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    engine::registerAnimationTypes();
    content.write("Clips/Swing.json", R"({"length": 1, "loop": true,
      "curves": [{"bone": "Thigh", "keys": [[0, [0, 0, 0]], [1, [90, 0, 0]]]}],
      "events": [{"time": 0.5, "function": "KickLeftLegForward"}]})");
    content.write("Clips/Still.json", R"({"length": 2, "loop": false,
      "curves": [{"bone": "Thigh", "keys": [[0, [0, 0, 0]]]}],
      "events": [{"time": 2, "function": "Die"}]})");
    content.write("Body.json", R"({"parameters": [{"name": "Move", "type": "bool"}, {"name": "Hit", "type": "trigger"},
        {"name": "Velocity X", "type": "float"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": "Clips/Still.json"}, {"name": "Walk", "clip": "Clips/Swing.json"},
                   {"name": "Stagger", "clip": "Clips/Still.json"}],
        "transitions": [{"from": "Idle", "to": "Walk", "duration": 0, "conditions": [{"parameter": "Move", "mode": "if"}]},
                        {"from": "Walk", "to": "Idle", "duration": 0, "conditions": [{"parameter": "Move", "mode": "ifNot"}]},
                        {"from": "Any", "to": "Stagger", "duration": 0, "conditions": [{"parameter": "Hit", "mode": "if"}]},
                        {"from": "Stagger", "to": "Idle", "duration": 0, "hasExitTime": true, "exitTime": 0.5}]}]})");
    engine::WorldSettings s;
    s.contentDir = content.path();
    world = std::make_unique<engine::World>(s);
    engine::registerAnimationLoaders(world->assets());
    auto& root = world->createObject("Model");
    thigh = &world->createObject("Thigh", &root).transform();
    listener = &root.addComponent<EventListener>();
    animator = &root.addComponent<engine::Animator>();
    animator->controller = world->assets().load<engine::AnimatorController>("Body.json");
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->runFrame(0.1f);
  }
  testing_support::TempDir content{"marionette-anim"};
  std::unique_ptr<engine::World> world;
  engine::Transform* thigh = nullptr;
  EventListener* listener = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersDriveTransitionsAndClipsPoseTheBones) {
  frames(1);
  EXPECT_EQ(animator->getCurrentStateInfo(0).name, "Idle");
  animator->setBool("Move", true);
  frames(6);  // the transition is taken in the first frame, then 0.6 s of walking
  EXPECT_EQ(animator->getCurrentStateInfo(0).fullPath, "Base Layer.Walk");
  EXPECT_NEAR(animator->getCurrentStateInfo(0).normalizedTime, 0.6f, 1e-4);
  EXPECT_NEAR(angleAboutX(*thigh), 54, 0.5);
  EXPECT_EQ(std::count(listener->heard.begin(), listener->heard.end(), "KickLeftLegForward"), 1);
  frames(10);
  EXPECT_EQ(std::count(listener->heard.begin(), listener->heard.end(), "KickLeftLegForward"), 2);  // once per loop

  // A trigger is consumed by the transition that used it.
  animator->setTrigger("Hit");
  frames(1);
  EXPECT_EQ(animator->getCurrentStateInfo(0).name, "Stagger");
  EXPECT_FALSE(animator->getBool("Hit"));
  animator->setBool("Move", false);
  frames(12);  // exit time 0.5 of a 2 s clip
  EXPECT_EQ(animator->getCurrentStateInfo(0).name, "Idle");
}

TEST_F(AnimatorTest, PlayByPathAtATimeAndFreezeWhenDisabled) {
  ASSERT_TRUE(animator->play("Base Layer.Walk", -1, 0.5f));
  EXPECT_FALSE(animator->play("Base Layer.Fly"));
  EXPECT_FALSE(animator->play("Nowhere.Walk"));
  animator->setBool("Move", true);
  frames(1);
  EXPECT_NEAR(angleAboutX(*thigh), 54, 0.5);
  animator->setEnabled(false);
  frames(3);
  EXPECT_NEAR(angleAboutX(*thigh), 54, 0.5);  // the pose stays where it was
  EXPECT_NEAR(animator->getCurrentStateInfo(0).normalizedTime, 0.6f, 1e-4);
}

TEST_F(AnimatorTest, NonLoopingClipSendsItsEndMarkOnce) {
  animator->play("Idle", 0, 0);
  frames(25);
  EXPECT_EQ(std::count(listener->heard.begin(), listener->heard.end(), "Die"), 1);
  EXPECT_GT(animator->getCurrentStateInfo(0).normalizedTime, 1.0f);
}

TEST(AnimationContent, BadControllersNameTheFileAndPlace) {
  testing_support::TempDir content("marionette-anim-bad");
  content.write("Bad.json", R"({"layers": [{"name": "Base Layer", "states": [{"name": "Idle"}],
    "transitions": [{"from": "Idle", "to": "Run"}]}]})");
  content.write("Bad2.json", R"({"parameters": [], "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}],
    "transitions": [{"from": "Idle", "to": "Idle", "conditions": [{"parameter": "Move"}]}]}]})");
  engine::WorldSettings s;
  s.contentDir = content.path();
  engine::World world(s);
  engine::registerAnimationLoaders(world.assets());
  auto message = [&](const char* path) {
    try {
      world.assets().load<engine::AnimatorController>(path);
    } catch (const std::exception& ex) {
      return std::string(ex.what());
    }
    return std::string("loaded");
  };
  EXPECT_EQ(message("Bad.json"), "Bad.json: layer 'Base Layer': transition to unknown state 'Run'");
  EXPECT_EQ(message("Bad2.json"), "Bad2.json: layer 'Base Layer', transition Idle -> Idle: unknown parameter 'Move'");
}

}  // namespace
