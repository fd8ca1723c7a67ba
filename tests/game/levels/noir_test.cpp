// The Noir level's measuring and props on small scenes: the chalk count at the 90 %
// line, the chalk camera's accumulating trail (a real camera, brush and image effect),
// the sign's wait, the picture frame and the safe, the mugshot panel and the frog.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/content_error.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "game/actions/done.h"
#include "game/actions/wait_for_seconds.h"
#include "game/levels/level_types.h"
#include "game/levels/noir/dont_clear_blit.h"
#include "game/levels/noir/frog.h"
#include "game/levels/noir/mugshot.h"
#include "game/levels/noir/noir_actor_crime_scene.h"
#include "game/levels/noir/noir_actor_frame_and_safe.h"
#include "game/levels/noir/noir_actor_killer_sign.h"
#include "game/levels/noir/noir_frame.h"
#include "game/objects/carriable.h"

namespace game {
namespace {

// Small scenes are built in code and advanced frame by frame, so cameras, colliders and timed
// turns run as they would in play. The level's steps are not run by a state machine: each test
// calls OnStart, Tick or CheckReferences itself and looks at the transition that comes back. In
// the chalk tests one render texture links everything: the camera draws the brush into it, the
// image effect keeps the earlier frames in it, and the step counts its lit pixels. A frame must
// therefore run before the Tick that is to see its result.
constexpr int kChalkLayer = 16;
constexpr float kFrame = 1.0f / 60;

class NoirTest : public ::testing::Test {
 protected:
  NoirTest() {
    registerLevelTypes();
    engine::installPhysics(world);
    engine::RenderSystem::install(world);
  }
  // A null transition gives false, and so does one of another type, such as the sign's wait. Only
  // a Done object counts as finished.
  static bool IsDone(const TransitionPtr& t) { return t && dynamic_cast<const Done*>(t.get()); }
  // Runs whole frames until the time is covered, so 0.04 s takes three frames of 1/60 s. Rounding
  // in the running sum can add one frame, so timed checks need some slack.
  void runSeconds(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.runFrame(kFrame);
  }
  // Lights the first `count` pixels of a 32 x 32 texture (in dark grey: any colour counts).
  static std::shared_ptr<engine::RenderTexture> Covered(int count) {
    auto rt = std::make_shared<engine::RenderTexture>(32, 32, 16);
    rt->fill(engine::Color::black());
    // Fills row by row: pixel i lies in column i % 32 of row i / 32. For 921 that is 28 full rows
    // (896 pixels) and 25 pixels of the next. The count must not exceed 1024, the size of the
    // texture.
    for (int i = 0; i < count; ++i) rt->setPixel(i % 32, i / 32, engine::Color{0.01f, 0, 0, 1});
    return rt;
  }

  // The level's chalk rig: a top-down orthographic camera over a 4 x 4 m square, its
  // 32 x 32 target, the accumulating image effect and a brush disc 1.2 m across.
  struct ChalkRig {
    // These pointers do not own anything; the objects belong to the world and are usable only
    // while it lives.
    engine::Camera* camera;
    DontClearBlit* blit;
    engine::SceneObject* brush;
  };
  ChalkRig MakeChalkRig() {
    engine::SceneObject& eye = world.createObject("ChalkCamera");
    eye.transform().setPosition({0, 10, 0});
    eye.transform().setEulerAngles({90, 0, 0});
    auto& camera = eye.addComponent<engine::Camera>();
    camera.orthographic = true;
    // Half the height of the view, so 2 shows 4 m. On 32 pixels that makes 8 pixels to the metre,
    // the scale behind the expected disc sizes.
    camera.orthographicSize = 2;
    camera.backgroundColor = engine::Color::black();
    // The camera draws this one layer, so the brush has to be put on it below or the texture would
    // stay black.
    camera.cullingMask = 1 << kChalkLayer;
    camera.targetTexture = std::make_shared<engine::RenderTexture>(32, 32, 16);
    auto& blit = eye.addComponent<DontClearBlit>();
    // The effect works on the very texture the camera draws into. A separate one would split the
    // trail from what the step counts.
    blit._renderTexture = camera.targetTexture;
    blit._addBlitMaterial = std::make_shared<engine::Material>(DontClearBlit::kAccumulateShader);
    blit._chalkMaterial = std::make_shared<engine::Material>(DontClearBlit::kShowShader);
    engine::SceneObject& brush = world.createObject("Brush");
    brush.setLayer(kChalkLayer);
    brush.transform().setLocalScale({1.2f, 0.01f, 1.2f});
    brush.addComponent<engine::MeshRenderer>().setMesh(engine::Mesh::builtin("cylinder"));
    return {&camera, &blit, &brush};
  }

  engine::World world;
};

TEST_F(NoirTest, TheCrimeSceneIsDoneFromNineHundredTwentyTwoCoveredPixels) {
  struct Case {
    int covered;
    bool done;
  };
  // The two middle cases sit on either side of the line: 921 of 1024 is 89.94 %, 922 is 90.04 %.
  // The outer two cover the empty and the full texture.
  for (const Case& c : {Case{0, false}, Case{921, false}, Case{922, true}, Case{1024, true}}) {
    NoirActorCrimeScene step;
    step._renderTexture = Covered(c.covered);
    // The count afterwards still equals the pixels painted above, so starting the step does not
    // wipe the texture.
    step.OnStart();
    const TransitionPtr result = step.Tick();
    EXPECT_EQ(step.filled, c.covered);
    EXPECT_NEAR(step.res, c.covered * 100.0f / 1024.0f, 1e-4f);
    EXPECT_EQ(IsDone(result), c.done) << c.covered << " pixels";
    if (c.done) {
      EXPECT_EQ(result->reason, "Because");
    }
  }
}

TEST_F(NoirTest, TheCrimeSceneNeedsItsThirtyTwoByThirtyTwoChalkTexture) {
  NoirActorCrimeScene step;
  try {
    step.CheckReferences();
    // Reached only when the check returns without throwing. The try block is used instead of a
    // plain throw check because the message text is compared as well.
    ADD_FAILURE() << "no texture passed the check";
  } catch (const engine::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("field '_renderTexture': no render texture is set"), std::string::npos) << e.what();
  }
  step._renderTexture = std::make_shared<engine::RenderTexture>(64, 64);
  try {
    step.CheckReferences();
    ADD_FAILURE() << "a 64 x 64 texture passed the check";
  } catch (const engine::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("64 x 64, it must be 32 x 32"), std::string::npos) << e.what();
  }
  step._renderTexture = Covered(0);
  EXPECT_NO_THROW(step.CheckReferences());
}

TEST_F(NoirTest, TheChalkCameraCountsTheBrushDiscAndKeepsEveryEarlierFrame) {
  ChalkRig rig = MakeChalkRig();
  // If this old trail survived, all 1024 pixels would be counted and the first disc check below
  // would fail.
  rig.camera->targetTexture->fill(engine::Color::white());  // the last play's trail, left in the asset
  NoirActorCrimeScene step;
  step._renderTexture = rig.camera->targetTexture;
  step.OnStart();
  world.runFrame(kFrame);
  step.Tick();
  // A fresh start; a disc 1.2 m across on a 4 m view is 9.6 pixels across:
  // pi * 4.8^2 = 72 pixels, give or take the pixels its edge passes through.
  const float disc = engine::kPi * 4.8f * 4.8f;
  // The tolerance is half the disc's circumference in pixels, about 15, so roughly 57 to 87 pixels
  // pass.
  EXPECT_NEAR(static_cast<float>(step.filled), disc, engine::kPi * 9.6f * 0.5f);
  const int first = step.filled;

  // Moved away, the first disc stays and a second one joins it.
  rig.brush->transform().setPosition({1.2f, 0, 1.2f});
  world.runFrame(kFrame);
  step.Tick();
  // The centres are 1.2 * sqrt(2) = 1.7 m apart, more than one disc's width, so the discs do not
  // overlap and their areas simply add up. The tolerance doubles with the number of edges.
  EXPECT_NEAR(static_cast<float>(step.filled), 2 * disc, engine::kPi * 9.6f);
  EXPECT_GT(step.filled, first + first / 2);
  // Pixel (16, 16) is at the middle of the view, where the brush stood first. The second disc
  // reaches only 0.6 m from its own centre and cannot have lit it.
  EXPECT_GT(rig.camera->targetTexture->getPixel32(16, 16).r, 0) << "the first frame's disc is kept";
  EXPECT_EQ(rig.blit->PastFrame()->getPixel32(16, 16), rig.camera->targetTexture->getPixel32(16, 16));

  // Sweeping the whole square row by row covers it: the step is done.
  TransitionPtr result;
  // Ten positions a row and ten rows, 0.4 m apart, so the 1.2 m discs overlap without gaps. The
  // bound 1.81 lets the last position in despite rounding in the float sum. Both loops stop at the
  // first Done, which keeps that result from being overwritten.
  for (float z = -1.8f; z <= 1.81f && !IsDone(result); z += 0.4f)
    for (float x = -1.8f; x <= 1.81f && !IsDone(result); x += 0.4f) {
      rig.brush->transform().setPosition({x, 0, z});
      world.runFrame(kFrame);
      result = step.Tick();
    }
  EXPECT_TRUE(IsDone(result));
  EXPECT_GT(step.filled, 921);
}

TEST_F(NoirTest, TheKillerSignWaitsFourSecondsOnceAndThenPutsTheLampAway) {
  engine::SceneObject& lamp = world.createObject("UFLamp");
  auto& carriable = lamp.addComponent<Carriable>();
  carriable._canBeCarried = true;
  NoirActorKillerSign step;
  step.UFLamp = &lamp;
  // Until completed is set the step returns a null transition, so no wait has begun.
  EXPECT_EQ(step.Tick(), nullptr) << "the sign is not revealed yet";
  step.completed = true;  // what walking into the sign does
  for (int i = 0; i < 3; ++i) {
    TransitionPtr wait = step.Tick();
    EXPECT_EQ(wait, step._waitForSeconds) << "the same wait every tick";
    // Tick only hands out the wait; time passes in it through WaitTick. Three calls make 3 s, one
    // short of the four needed.
    step._waitForSeconds->WaitTick(1.0f);  // what the machine above does
  }
  EXPECT_TRUE(lamp.activeSelf()) << "3 s: still lit";
  step._waitForSeconds->WaitTick(1.0f);
  // The tick after the wait has run out does everything at once: it returns Done, switches the
  // lamp off and stops it from being carried.
  TransitionPtr done = step.Tick();
  ASSERT_TRUE(IsDone(done));
  EXPECT_EQ(done->reason, "Test");
  EXPECT_FALSE(lamp.activeSelf());
  EXPECT_FALSE(carriable._canBeCarried);
  // A second run in the same level: the wait is not renewed.
  lamp.setActive(true);
  EXPECT_TRUE(IsDone(step.Tick()));
}

TEST_F(NoirTest, ThePhotoInTheEnabledFrameTurnsItAsideAndTheSafeOpens) {
  engine::SceneObject& frameObject = world.createObject("PictureFrame");
  auto& trigger = frameObject.addComponent<engine::BoxCollider>();
  trigger.setIsTrigger(true);
  // The box reaches 0.75 from the frame's centre and the carried spheres 0.3, so an object 3 away
  // is well outside.
  trigger.setSize({1.5f, 1.5f, 1.5f});
  engine::SceneObject& picture = world.createObject("PictureInFrame");
  picture.transform().setParent(&frameObject.transform(), false);
  picture.setActive(false);
  auto& frame = frameObject.addComponent<NoirFrame>();
  frame._pictureInFrame = &picture;
  frame.carriableName = "Photo";
  frame.setEnabled(false);
  engine::SceneObject& safe = world.createObject("SafeDoor");

  NoirActorFrameAndSafe step;
  step._pictureFrame = &frameObject;
  step._safe = &safe;
  EXPECT_NO_THROW(step.CheckReferences());
  step.OnStart();

  // A kinematic carriable with a trigger: the photo and, first, a look-alike of another name.
  auto carried = [&](const char* name, engine::Vector3 at) -> engine::SceneObject& {
    engine::SceneObject& o = world.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& sphere = o.addComponent<engine::SphereCollider>();
    sphere.setIsTrigger(true);
    sphere.setRadius(0.3f);
    // The carriable is told which collider is its trigger; it is the same sphere that enters the
    // frame's box.
    o.addComponent<Carriable>()._trigger = &sphere;
    return o;
  };
  engine::SceneObject& photo = carried("Photo", {0, 0, 3});
  engine::SceneObject& other = carried("Letter", {0, 0, 3});
  world.runFrame(kFrame);
  photo.transform().setPosition({0, 0, 0});
  runSeconds(0.2f);
  EXPECT_TRUE(photo.activeSelf()) << "a disabled frame takes nothing";
  // Taken out again while the frame is still disabled, so that the later move is a new entry and
  // not an overlap already under way.
  photo.transform().setPosition({0, 0, 3});
  runSeconds(0.1f);

  frame.setEnabled(true);
  other.transform().setPosition({0, 0, 0});
  runSeconds(0.2f);
  EXPECT_TRUE(other.activeSelf()) << "only the object named Photo belongs in the frame";
  photo.transform().setPosition({0, 0, 0});
  runSeconds(0.1f);
  EXPECT_FALSE(photo.activeSelf()) << "the photo went into the frame";
  EXPECT_TRUE(picture.activeSelf());
  runSeconds(0.4f);
  // About 0.5 s have passed since the photo entered, 0.1 and then 0.4. The step has not been
  // ticked yet, so the frame's wait and turn run on world frames alone.
  EXPECT_NEAR(frameObject.transform().localEulerAngles().y, 0.0f, 1e-3f) << "the frame waits half a second";
  runSeconds(2.0f);
  // Euler angles are read back in the range 0 to 360, so -90 appears as 270 and the door's -120 as
  // 240.
  EXPECT_NEAR(frameObject.transform().localEulerAngles().y, 270.0f, 0.5f) << "turned to -90";
  EXPECT_FALSE(IsDone(step.Tick())) << "the safe is still turning";
  runSeconds(2.1f);
  EXPECT_NEAR(safe.transform().localEulerAngles().y, 240.0f, 0.5f) << "the safe's door at -120";
  TransitionPtr done = step.Tick();
  ASSERT_TRUE(IsDone(done));
  EXPECT_EQ(done->reason, "");
}

TEST_F(NoirTest, TheMugshotShowsOneShotAtATimeAndHidesOnCloseOrE) {
  auto shot = [&](const char* name) {
    engine::SceneObject& o = world.createObject(name);
    o.setActive(false);
    return &o;
  };
  engine::SceneObject* background = shot("Background");
  engine::SceneObject* left = shot("Left");
  engine::SceneObject* right = shot("Right");
  engine::SceneObject* both = shot("Both");
  engine::SceneObject& closeObject = *shot("Close");
  auto& close = closeObject.addComponent<engine::Button>();
  auto& mugshot = world.createObject("Mugshot").addComponent<Mugshot>();
  mugshot.background = background;
  mugshot.leftShot = left;
  mugshot.rightShot = right;
  mugshot.bothShot = both;
  mugshot.close = &close;
  world.runFrame(kFrame);

  const auto shown = [&] {
    // The order is background, left, right, both, close button, and the lists below are read the
    // same way.
    return std::vector<bool>{background->activeSelf(), left->activeSelf(), right->activeSelf(), both->activeSelf(),
                             closeObject.activeSelf()};
  };
  mugshot.ShowLeft();
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false, true}));
  // Called with the left shot still showing: the new shot replaces it, with no hide in between.
  mugshot.ShowRight();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, false, true}));
  EXPECT_TRUE(close.press());
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, false}));
  mugshot.ShowBoth();
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, true, true}));
  // A queued key takes effect in the next frame, so one has to run before the check. The button's
  // press above hides the panel at once.
  engine::inputOf(world).queueKeyDown("E");
  world.runFrame(kFrame);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, false}));
}

TEST_F(NoirTest, AFrogFacingAWallNeverHopsButItsSphereStillGrowsToTwo) {
  engine::SceneObject& wall = world.createObject("Wall");
  wall.transform().setPosition({0, 0, 1});
  // The wall is 0.2 thick around z = 1, so its near face is at 0.9, inside the frog's ray length
  // of 2.
  wall.addComponent<engine::BoxCollider>().setSize({4, 4, 0.2f});
  engine::SceneObject& frogObject = world.createObject("Frog");
  // Without gravity the frog does not fall, so a change in its position comes from a hop.
  frogObject.addComponent<engine::Rigidbody>().setUseGravity(false);
  auto& sphere = frogObject.addComponent<engine::SphereCollider>();
  sphere.setIsTrigger(true);
  sphere.setRadius(0.2f);
  auto& frog = frogObject.addComponent<Frog>();
  frog.distance = 2;
  frog.raycast = {0, 0, 1};
  frog._sphereCollider = &sphere;
  runSeconds(3.0f);
  EXPECT_TRUE(frog.hit);
  EXPECT_FALSE(frog.founded);
  EXPECT_NEAR(frogObject.transform().position().z, 0.0f, 1e-4f) << "no hop against the wall";
  // Exactly 2 after 3 s: the growth from 0.2 stops there and does not overshoot.
  EXPECT_FLOAT_EQ(sphere.radius(), 2.0f);

  // With the wall gone the way is clear: it hops along its direction.
  world.destroy(wall);
  runSeconds(1.5f);
  EXPECT_TRUE(frog.founded);
  EXPECT_GT(frogObject.transform().position().z, 0.01f);
}

}  // namespace
}  // namespace game
