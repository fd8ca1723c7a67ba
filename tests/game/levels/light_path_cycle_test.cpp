// The light path's 12-second cycle on a real world with its tweens: the radius the two
// driven materials get over time, the stage events in order, the start events raised
// only when the looping cycle rewinds its stages, and the placements written each frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "game/levels/lightway/dissolver_controller.h"
#include "game/levels/lightway/shader_position.h"

namespace game {
namespace {

constexpr float kFrame = 0.01f;

class LightPathCycle : public ::testing::Test {
 protected:
  LightPathCycle() {
    engine::SceneObject& start = world.createObject("PathStart");
    engine::SceneObject& gem = world.createObject("Gem");
    gem.transform().setPosition({4.8f, 0.9f, 19.2f});
    dissolver = &world.createObject("Dissolver").addComponent<DissolverController>();
    dissolver->firstPosition = &start.transform();
    dissolver->secondPosition = &gem.transform();
    dissolver->thirdPosition = &start.transform();
    dissolver->firstMaterial = first;
    dissolver->secondMaterial = second;
    dissolver->thirdMaterial = third;
    auto record = [this](const char* name) { return [this, name] { events.push_back({name, Now()}); }; };
    hooks = {record("StartUnroll"), record("EndsUnroll"), record("StartRollBack"),
             record("EndsRollBack"), record("StartBlinking"), record("EndsBlinking")};
    engine::Event<>* raised[] = {&dissolver->OnStartUnroll,   &dissolver->OnEndsUnroll,    &dissolver->OnStartRollBack,
                                 &dissolver->OnEndsRollBack,  &dissolver->OnStartBlinking, &dissolver->OnEndsBlinking};
    for (size_t i = 0; i < hooks.size(); ++i) raised[i]->subscribe(&hooks[i], hooks[i]);
  }
  double Now() const { return world.time().time(); }
  // Runs frames until the game time reaches `t` and returns the first material's radius.
  float RadiusAt(double t) {
    while (Now() < t - 1e-6) world.runFrame(kFrame);
    return first->getFloat("_Radius");
  }
  std::vector<std::string> Names(double from, double to) const {
    std::vector<std::string> out;
    for (const auto& [name, at] : events)
      if (at >= from && at < to) out.push_back(name);
    return out;
  }
  double FirstAt(const std::string& name, double from = 0) const {
    for (const auto& [n, at] : events)
      if (n == name && at >= from) return at;
    return -1;
  }

  engine::World world{engine::WorldSettings{}};
  std::shared_ptr<engine::Material> first = std::make_shared<engine::Material>("LightPath");
  std::shared_ptr<engine::Material> second = std::make_shared<engine::Material>("LightPath");
  std::shared_ptr<engine::Material> third = std::make_shared<engine::Material>("LightPath");
  DissolverController* dissolver = nullptr;
  std::vector<std::function<void()>> hooks;
  std::vector<std::pair<std::string, double>> events;
};

TEST_F(LightPathCycle, TheRadiusUnrollsHoldsRollsBackAndBlinksEveryTwelveSeconds) {
  // Mid-stage values follow the tweens' ease; the stage ends are exact.
  const struct {
    double at;
    float radius;
    float tolerance;
  } samples[] = {
      {0.5, 26.5f, 23.0f},  // unrolling from 3 to 50
      {2.0, 50, 0.01f},     // shown
      {3.5, 25.5f, 24.0f},  // rolling back from 50 to 1
      {4.0, 1, 0.05f},      // rolled back; the blink starts
      {6.0, 3, 0.05f},      // first blink at its widest
      {8.0, 1, 0.05f},      // and back
      {10.0, 3, 0.05f},
      {11.99, 1, 0.05f},
      {12.5, 26.5f, 23.0f},  // the second cycle unrolls from 3 again
      {14.5, 50, 0.01f},
  };
  for (const auto& s : samples) {
    EXPECT_NEAR(RadiusAt(s.at), s.radius, s.tolerance) << "at " << s.at;
    EXPECT_FLOAT_EQ(second->getFloat("_Radius"), first->getFloat("_Radius"));
  }
  EXPECT_FALSE(third->hasProperty("_Radius")) << "the third material is not driven";
}

TEST_F(LightPathCycle, StagesAnnounceTheirEndsAndTheRewoundCycleAnnouncesTheStarts) {
  RadiusAt(24.5);
  // The first cycle raises only end events, in stage order.
  EXPECT_EQ(Names(0, 11.9), (std::vector<std::string>{"EndsUnroll", "EndsRollBack"}));
  EXPECT_NEAR(FirstAt("EndsUnroll"), 1.0, 2 * kFrame);
  EXPECT_NEAR(FirstAt("EndsRollBack"), 4.0, 2 * kFrame);
  EXPECT_NEAR(FirstAt("EndsBlinking"), 12.0, 2 * kFrame);
  // At each cycle boundary the looping cycle rewinds its stages: the three start events
  // together, then the new cycle's ends.
  EXPECT_NEAR(FirstAt("StartUnroll"), 12.0, 2 * kFrame);
  EXPECT_NEAR(FirstAt("StartRollBack"), FirstAt("StartUnroll"), 1e-9);
  EXPECT_NEAR(FirstAt("StartBlinking"), FirstAt("StartUnroll"), 1e-9);
  EXPECT_NEAR(FirstAt("EndsRollBack", 12.5), 16.0, 2 * kFrame);
  EXPECT_NEAR(FirstAt("StartUnroll", 12.5), 24.0, 2 * kFrame);
  const auto second = Names(12.5, 23.9);
  EXPECT_EQ(second, (std::vector<std::string>{"EndsUnroll", "EndsRollBack"}));
}

TEST_F(LightPathCycle, EachFrameTheMaterialsGetThePlacementsPositions) {
  world.runFrame(kFrame);
  for (const auto& material : {first, second}) {
    EXPECT_EQ(material->getVector("_Position1"), (engine::Vector4{0, 0, 0, 0}));
    EXPECT_EQ(material->getVector("_Position2"), (engine::Vector4{4.8f, 0.9f, 19.2f, 0}));
    EXPECT_EQ(material->getVector("_Position3"), (engine::Vector4{0, 0, 0, 0}));
  }
  dissolver->secondPosition->setPosition({1, 2, 3});
  // A ShaderPosition does the same for its one material.
  ShaderPosition& extra = world.createObject("Extra").addComponent<ShaderPosition>();
  extra.position2 = dissolver->secondPosition;
  extra._material = third;
  world.runFrame(kFrame);
  EXPECT_EQ(first->getVector("_Position2"), (engine::Vector4{1, 2, 3, 0}));
  EXPECT_EQ(third->getVector("_Position2"), (engine::Vector4{1, 2, 3, 0}));
  EXPECT_FALSE(third->hasProperty("_Position1")) << "an empty placement writes nothing";
}

TEST_F(LightPathCycle, TheCycleStopsWithItsController) {
  RadiusAt(0.5);
  const float radius = first->getFloat("_Radius");
  world.destroy(dissolver->object());
  RadiusAt(3.0);
  EXPECT_FLOAT_EQ(first->getFloat("_Radius"), radius);
  EXPECT_TRUE(Names(0.6, 3.1).empty());
}

}  // namespace
}  // namespace game
