// The pinball table's props on a real world with physics: the flippers' throw and which
// half of the screen swings which flipper, one swing at a time; the bumper's push and
// flash; the hidden bumper; the camera distance by height.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/content_error.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/graph/graph_asset.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/composition/game_types.h"
#include "game/levels/pinball/camera_actor_pinball.h"
#include "game/levels/runner/subway_serfer_run_action.h"
#include "harness/temp_dir.h"
#include "game/levels/pinball/invisible_pin_controller.h"
#include "game/levels/pinball/pin_controller.h"
#include "game/levels/pinball/pin_passive_controller.h"

namespace game {
namespace {

// A real physics world is stepped 0.01 s at a time, so forces, swings and flashes can be worked
// out by hand and compared. Each table test builds its props from the fixture's helpers, wires
// their fields while the owning object is inactive where activation needs them, then feeds input
// or a moving ball and runs frames. Physics settings are shared by the whole process, so they are
// reset before the project's settings are loaded and again when a fixture ends. The last two tests
// need no table: one checks a plain function, the other a graph loaded from a temporary folder.
engine::WorldSettings Settings() {
  engine::Physics::resetSettings();
  engine::WorldSettings s;
  s.contentDir = std::string(MARIONETTE_SOURCE_DIR) + "/content";
  engine::loadProjectSettings(s.contentDir);  // the layer names
  s.seed = 3;
  return s;
}

class PinballTableTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.01f;  // one physics step a frame
  // The world is declared before the physics reference and so is built first; installing physics
  // needs it. Swapping the two members would use a world that does not exist yet.
  PinballTableTest() : world(Settings()), physics(engine::installPhysics(world)) {
    registerGameTypes();
    // With the physics step as long as the frame, a force set for one frame acts for exactly one
    // step.
    world.time().setFixedDeltaTime(kFrame);
  }
  ~PinballTableTest() override { engine::Physics::resetSettings(); }

  // A free ball (no gravity) on the "Character" layer.
  engine::Rigidbody& Ball(engine::Vector3 at, float mass = 2) {
    engine::SceneObject& o = world.createObject("Ball");
    o.setLayer("Character");
    o.transform().setPosition(at);
    o.addComponent<engine::SphereCollider>().setRadius(0.2f);
    auto& body = o.addComponent<engine::Rigidbody>();
    // The mass divides the throw's force, so the expected speeds below depend on the default of 2.
    body.setMass(mass);
    body.setUseGravity(false);
    return body;
  }
  engine::SceneObject& Flipper(const std::string& name, engine::Vector3 at) {
    engine::SceneObject& o = world.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<engine::Rigidbody>().setIsKinematic(true);
    return o;
  }
  PinController& Table() {
    engine::SceneObject& o = world.createObject("Flippers");
    // Kept inactive until the pins and rotations are set, so the controller does not come alive
    // with empty fields. The frame at the end lets it get going before a test uses it.
    o.setActive(false);
    auto& pins = o.addComponent<PinController>();
    pins._leftPin = &Flipper("Left", {-1.5f, 0, 0});
    pins._rightPin = &Flipper("Right", {1.5f, 0, 0});
    pins._leftRotation = engine::Quaternion::fromEuler(0, 0, 30);
    pins._rightRotation = engine::Quaternion::fromEuler(0, 0, -30);
    o.setActive(true);
    world.runFrame(kFrame);
    return pins;
  }
  engine::World world;
  engine::PhysicsWorld& physics;
};

TEST_F(PinballTableTest, AFlipperThrowsNearbyBodiesUpWithThePartsForce) {
  PinController& pins = Table();
  engine::Rigidbody& ball = Ball({0.3f, 0.5f, 0});
  engine::Rigidbody& far = Ball({0, 4.5f, 0});
  world.runFrame(kFrame);
  // The throw's centre moves along x by the table's next random number.
  engine::Random next = world.random();
  const float r = next.range(-PinController::kRandomX, PinController::kRandomX);
  const engine::Vector3 center{r, 0, 0};
  // The strength falls off in a straight line, from full at the centre to nothing at kRadius.
  const float falloff = 1 - engine::distance(ball.worldCenterOfMass(), center) / PinController::kRadius;
  // The direction is taken from a point 4 below the centre, while the falloff uses the centre
  // itself. That tilts the throw upwards: with r = 0 the ball at (0.3, 0.5) is pushed along (0.3,
  // 4.5), almost straight up.
  const engine::Vector3 direction = (ball.worldCenterOfMass() - (center - engine::Vector3{0, 4, 0})).normalized();
  pins.UpHero();
  world.runFrame(kFrame);
  // A force of 500 N for one 0.01 s step on 2 kg.
  const engine::Vector3 expected = direction * (500 * std::max(falloff, 0.0f) * kFrame / 2);
  EXPECT_NEAR(ball.velocity().x, expected.x, 1e-3f);
  EXPECT_NEAR(ball.velocity().y, expected.y, 1e-3f);
  EXPECT_GT(ball.velocity().y, 0.0f) << "thrown upwards";
  EXPECT_EQ(far.velocity(), engine::Vector3::zero()) << "4 units away is out of reach";
}

TEST_F(PinballTableTest, TheScreenHalfPicksTheFlipperTheCentreIsRightAndOneSwingsAtATime) {
  PinController& pins = Table();
  EXPECT_EQ(pins._screenCenter, 640);
  engine::Input& input = engine::inputOf(world);
  const engine::Quaternion leftRest = pins._leftPin->transform().rotation();
  const engine::Quaternion rightRest = pins._rightPin->transform().rotation();
  // The pointer stays down until the release further on, so a new swing can start as soon as the
  // last one ends.
  input.queuePointerDown({640, 300});  // exactly the centre
  world.runFrame(kFrame);
  world.runFrame(0.1f);
  EXPECT_TRUE(pins.Swinging());
  EXPECT_NE(pins._rightPin->transform().rotation(), rightRest) << "the centre belongs to the right half";
  EXPECT_EQ(pins._leftPin->transform().rotation(), leftRest);
  // The other half while the swing runs: nothing.
  input.queuePointerMove({100, 300});
  world.runFrame(0.1f);
  EXPECT_EQ(pins._leftPin->transform().rotation(), leftRest);
  // Out and back in 0.4 s; held on the left, the left flipper swings next.
  for (int i = 0; i < 30; ++i) world.runFrame(kFrame);
  EXPECT_NE(pins._leftPin->transform().rotation(), leftRest);
  // Released first, so that no further swing follows; the 0.5 s after it are enough for the
  // current one to come back.
  input.queuePointerUp({100, 300});
  for (int i = 0; i < 50; ++i) world.runFrame(kFrame);
  EXPECT_FALSE(pins.Swinging());
  EXPECT_LT(engine::angle(pins._leftPin->transform().rotation(), leftRest), 0.1f) << "back at rest";
  // The arrow keys swing them too.
  input.queueKeyDown("Left");
  world.runFrame(kFrame);
  EXPECT_TRUE(pins.Swinging());
}

TEST_F(PinballTableTest, ABumperPushesACharacterAwayAndFlashesARingOnlyPushes) {
  engine::SceneObject& o = world.createObject("Bumper");
  o.setActive(false);
  o.addComponent<engine::SphereCollider>().setRadius(0.5f);
  engine::SceneObject& cap = world.createObject("Cap", &o);
  auto& renderer = cap.addComponent<engine::MeshRenderer>();
  // A colour other than white, so both the flash and the return to the old colour can be seen.
  renderer.material()->setColor(engine::Material::kColorProperty, engine::Color{1, 0.5f, 0, 1});
  engine::SceneObject& glow = world.createObject("Glow", &o);
  glow.setActive(false);
  auto& bumper = o.addComponent<PinPassiveController>();
  bumper._pin = &cap;
  bumper._pinGlow = &glow;
  o.setActive(true);
  world.runFrame(kFrame);
  engine::Rigidbody& ball = Ball({0, 1.2f, 0});
  // The surfaces touch when the centres are 0.7 apart, so the ball has 0.5 to cover. At speed 3
  // that takes about 17 frames, within the 30 allowed.
  ball.setVelocity({0, -3, 0});
  // Stops in the very frame of the hit, while the flash is still on.
  for (int i = 0; i < 30 && bumper.Hits() == 0; ++i) world.runFrame(kFrame);
  ASSERT_EQ(bumper.Hits(), 1);
  EXPECT_TRUE(glow.activeSelf());
  EXPECT_EQ(renderer.material()->color(), engine::Color::white());
  // The push shows in the ball's velocity once another physics step has run.
  world.runFrame(kFrame);
  EXPECT_GT(ball.velocity().y, 0.0f) << "pushed away from the bumper";
  for (int i = 0; i < 15; ++i) world.runFrame(kFrame);
  EXPECT_FALSE(glow.activeSelf()) << "0.1 s later the flash is over";
  EXPECT_EQ(renderer.material()->color(), (engine::Color{1, 0.5f, 0, 1}));

  // A disabled bumper (a hidden one before it is found) does nothing; activated, it pushes.
  engine::SceneObject& hidden = world.createObject("Hidden");
  hidden.transform().setPosition({5, 0, 0});
  hidden.addComponent<engine::SphereCollider>().setRadius(0.5f);
  auto& quiet = hidden.addComponent<PinPassiveController>();
  quiet.isRing = true;
  quiet.setEnabled(false);
  engine::SceneObject& mesh = world.createObject("Mesh", &hidden);
  mesh.setActive(false);
  auto& controller = hidden.addComponent<InvisiblePinController>();
  controller.mesh1 = &mesh;
  controller._passiveController = &quiet;
  engine::Rigidbody& second = Ball({5, 1.2f, 0});
  second.setVelocity({0, -3, 0});
  // 0.4 s is more than twice the time the ball needs to arrive, so no hits means the bumper
  // ignored the contact and not that the ball fell short.
  for (int i = 0; i < 40; ++i) world.runFrame(kFrame);
  EXPECT_EQ(quiet.Hits(), 0);
  // One call both shows the mesh and enables the bumper's controller.
  controller.Activate();
  EXPECT_TRUE(mesh.activeSelf());
  EXPECT_TRUE(quiet.enabled());
}

TEST(CameraActorPinball, TheDistanceFollowsTheBallsHeight) {
  struct Case {
    float y, current, distance;
  };
  // At height 2 the result is the distance passed in, 20 or 10, so the camera does not flip back
  // and forth there. The other heights each give a fixed distance, and 3.5 still belongs to the 15
  // band.
  for (const Case c : {Case{1.0f, 20, 10}, Case{2.0f, 20, 20}, Case{2.0f, 10, 10}, Case{2.5f, 10, 15},
                       Case{3.5f, 10, 15}, Case{3.6f, 10, 20}})
    EXPECT_EQ(CameraActorPinball::DistanceFor(c.y, c.current), c.distance) << "height " << c.y;
}

// CircleRadians hands the i-th edge the i-th number; more edges than numbers fail the
// graph naming the node and the field.
TEST(CircleRadians, EachEdgeGetsItsOwnNumberInEdgeOrder) {
  registerGameTypes();
  testing_support::TempDir content("marionette-radians");
  const auto graph = [&](const std::string& values) {
    std::filesystem::create_directories(content.path() / "Graphs");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded. A second call overwrites the first graph.
    std::ofstream(content.path() / "Graphs/Radians.json") << R"({"nodes": [
        {"id": "angles", "type": "CircleRadians", "fields": {"outputRadians": )" + values + R"(}},
        {"id": "a", "type": "SubwaySerferRunAction"}, {"id": "b", "type": "SubwaySerferRunAction"}],
      "edges": [{"from": "angles", "output": "outputRadians", "to": "a", "input": "speed"},
                {"from": "angles", "output": "outputRadians", "to": "b", "input": "speed"}]})";
  };
  engine::WorldSettings settings;
  settings.contentDir = content.path();
  engine::World world(settings);
  engine::installGraphs(world);
  // Three numbers for two edges: the spare one is left unused and is no error.
  graph("[0, 1.57, 3.14]");
  engine::Graph g = world.assets().load<engine::GraphAsset>("Graphs/Radians.json")->instantiate();
  g.processAll();
  EXPECT_FLOAT_EQ(g.nodeAs<SubwaySerferRunAction>("a")->speed, 0.0f);
  EXPECT_FLOAT_EQ(g.nodeAs<SubwaySerferRunAction>("b")->speed, 1.57f);

  graph("[0.5]");
  // The path is the same as before, so without this the load could return the first graph from the
  // cache.
  world.assets().clearCache();
  engine::Graph short_ = world.assets().load<engine::GraphAsset>("Graphs/Radians.json")->instantiate();
  try {
    // The mismatch comes up while processing; loading and instantiating the graph succeed, which
    // is why they stand outside the try block.
    short_.processAll();
    ADD_FAILURE() << "two edges, one number";
  } catch (const engine::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("node 'angles' (CircleRadians), field 'outputRadians': 2 edges but 1 values"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace game
