// The temple's fog of war on a small scene: a fog plane over the ground, the fog
// component on a camera and fog-clearing units, with the camera controller handing the
// plane over. Alphas are read back from the plane's mesh, as the front end draws them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/camera/camera_controller.h"
#include "game/composition/game_types.h"
#include "game/levels/temple/fow_script.h"
#include "game/levels/temple/fow_script_2d.h"
#include "game/levels/temple/fow_unit.h"
#include "game/levels/temple/temple_fow_unit.h"

namespace game {
namespace {

// Checks fog held as vertex alpha, where 1 is full fog and 0 is clear, and where a unit's clearing
// grows with the squared distance divided by its squared radius. Tests place their units first,
// then switch the fog on through Start, which hands over the plane and runs the frame that
// computes the first alphas. Later frames recompute them from the units then enabled, which are
// kept in a static list. The last two tests leave this route: one moves a torch's follower, the
// other builds a second, side-view fog with its own plane copy.
constexpr float kPlaneY = 3;

// Holds one camera that carries the fog and also serves as the main camera. Vertices sit on whole
// metres, so whole-number positions hit one exactly and the expected alphas need no interpolation.
class TempleFogTest : public ::testing::Test {
 protected:
  TempleFogTest() {
    registerGameTypes();
    // A 20 x 20 plane in 1 m cells (21 x 21 vertices) at height 3, over x, z in -10..10.
    plane = &world.createObject("FogPlane");
    plane->setLayer(12);
    plane->transform().setPosition({0, kPlaneY, 0});
    renderer = &plane->addComponent<engine::MeshRenderer>();
    // This handle to the original mesh is kept so a test can show that the fog colours a copy and
    // leaves the original without colours.
    shared = engine::Mesh::createPlane(20, 20);
    renderer->setMesh(shared);
    engine::SceneObject& cameraObject = world.createObject("Main Camera");
    camera = &cameraObject.addComponent<engine::Camera>();
    fow = &cameraObject.addComponent<Fow_Script>();
    // Disabled until the plane is set, since a frame run earlier would start the fog without one.
    fow->setEnabled(false);
  }
  FowUnit& Unit(engine::Vector3 at, float radius = 10, float edge = 0) {
    engine::SceneObject& o = world.createObject("Unit");
    o.transform().setPosition(at);
    auto& unit = o.addComponent<FowUnit>();
    unit.radius = radius;
    unit.edgeSharpness = edge;
    return unit;
  }
  // The plane and the frequency go in before enabling, because the fog reads them when it starts.
  // A frequency of 0 recomputes on each frame.
  void Start(float frequency = 0) {
    fow->updateFrequency = frequency;
    fow->prefab_fowPlane = plane;
    fow->setEnabled(true);
    world.runFrame(0.02f);
  }
  // The alpha of the vertex nearest world (x, z).
  float AlphaAt(float x, float z) const {
    const auto& mesh = *renderer->mesh();
    size_t best = 0;
    float bestD = 1e9f;
    for (size_t i = 0; i < mesh.vertices().size(); ++i) {
      const engine::Vector3 p = plane->transform().transformPoint(mesh.vertices()[i]);
      const float d = (p.x - x) * (p.x - x) + (p.z - z) * (p.z - z);
      if (d < bestD) bestD = d, best = i;
    }
    return mesh.colors().at(best).a;
  }

  engine::World world;
  engine::SceneObject* plane = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  std::shared_ptr<engine::Mesh> shared;
  engine::Camera* camera = nullptr;
  Fow_Script* fow = nullptr;
};

TEST_F(TempleFogTest, WithoutUnitsTheWholePlaneIsFoggedAndTheSharedMeshIsLeftAlone) {
  Start();
  const auto& colors = renderer->mesh()->colors();
  ASSERT_EQ(colors.size(), 21u * 21u);
  for (const engine::Color& c : colors) EXPECT_EQ(c.a, 1.0f);
  EXPECT_NE(renderer->mesh(), shared) << "the plane draws its own copy";
  EXPECT_TRUE(shared->colors().empty());
  EXPECT_EQ(renderer->material()->getColor(Fow_Script::kTintColor), (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(fow->fogPlane.get(), plane);
  EXPECT_EQ(camera->depth, 1.0f) << "the fog camera draws after the main one (here they are one)";
}

TEST_F(TempleFogTest, AUnitClearsBySquaredDistanceOverRadiusSquaredIgnoringItsHeight) {
  // If height counted, the 2.5 between unit and plane would give 6.25 / 100 at the centre instead
  // of 0.
  Unit({0, 0.5f, 0}, 10);  // its height does not count: the plane's does
  Start();
  EXPECT_FLOAT_EQ(AlphaAt(0, 0), 0);
  // 3² + 4² is 25, over a squared radius of 100.
  EXPECT_FLOAT_EQ(AlphaAt(3, 4), 25.0f / 100);
  EXPECT_FLOAT_EQ(AlphaAt(6, 8), 1) << "alpha reaches 1 at the radius";
  // 10² + 10² is 200, which would give 2 without the cap.
  EXPECT_FLOAT_EQ(AlphaAt(10, 10), 1) << "and never rises above it";
}

TEST_F(TempleFogTest, EdgeSharpnessPushesTheAlphaBelowZeroAndTheValueIsKept) {
  Unit({0, 0, 0}, 10, 1);  // (d² − 50) / 100
  Start();
  // At the centre d² is 0, so the result is -50 / 100; the cap works at the top only and negative
  // values pass through.
  EXPECT_FLOAT_EQ(AlphaAt(0, 0), -0.5f);
  // 5² + 5² is 50, exactly where the alpha crosses zero.
  EXPECT_FLOAT_EQ(AlphaAt(5, 5), 0);
  EXPECT_FLOAT_EQ(AlphaAt(10, 0), 0.5f);
}

TEST_F(TempleFogTest, TheFogFollowsAMovingUnitWhileAStandingOneKeepsItsClearing) {
  // The units stand 6 apart with a radius of 3, so their clearings never overlap and each can be
  // checked alone.
  Unit({-6, 0, 0}, 3);
  FowUnit& walker = Unit({0, 0, 0}, 3);
  Start(0);  // every frame
  EXPECT_FLOAT_EQ(AlphaAt(0, 0), 0);
  walker.transform().setPosition({6, 0, 0});
  world.runFrame(0.02f);
  EXPECT_FLOAT_EQ(AlphaAt(6, 0), 0) << "cleared where the unit is now";
  // Both units are now 6 away from this vertex: 36 / 9 is 4, capped to 1.
  EXPECT_FLOAT_EQ(AlphaAt(0, 0), 1) << "fogged again where it was";
  EXPECT_FLOAT_EQ(AlphaAt(-6, 0), 0) << "the standing unit's clearing stays";
  walker.setEnabled(false);
  world.runFrame(0.02f);
  EXPECT_FLOAT_EQ(AlphaAt(6, 0), 1) << "a disabled unit clears nothing";
  // The list is static, so this count also depends on units of earlier tests having left it when
  // their worlds were destroyed.
  EXPECT_EQ(Fow_Script::fowUnits.size(), 1u);
}

TEST_F(TempleFogTest, TheFogIsRecomputedOnlyEveryUpdateFrequencySeconds) {
  FowUnit& unit = Unit({0, 0, 0}, 3);
  Start(0.5f);  // the first frame computes at once
  EXPECT_FLOAT_EQ(AlphaAt(0, 0), 0);
  unit.transform().setPosition({6, 0, 0});
  for (int i = 0; i < 20; ++i) world.runFrame(0.02f);  // 0.4 s
  EXPECT_FLOAT_EQ(AlphaAt(0, 0), 0) << "not yet recomputed";
  // Together with the 20 frames above this makes 0.52 s, just past the period.
  for (int i = 0; i < 6; ++i) world.runFrame(0.02f);  // past 0.5 s
  EXPECT_FLOAT_EQ(AlphaAt(0, 0), 1);
  EXPECT_FLOAT_EQ(AlphaAt(6, 0), 0);
}

TEST_F(TempleFogTest, APlaneOnLayerZeroIsReportedAndStillFogs) {
  // The capture must exist before Start, whose frame is the one that reports the layer.
  engine::ScopedLogCapture log;
  plane->setLayer(0);
  Unit({0, 0, 0}, 3);
  Start();
  EXPECT_TRUE(log->contains("Error: Fog plane is missing the FOW layer!"));
  EXPECT_FLOAT_EQ(AlphaAt(0, 0), 0);
  EXPECT_FLOAT_EQ(AlphaAt(9, 9), 1);
}

TEST_F(TempleFogTest, EnableFowHandsThePlaneToTheFogAndSwitchesItOn) {
  auto& controller = world.createObject("CameraController").addComponent<CameraController>();
  controller._fow = fow;
  Unit({2, 0, 2}, 4);
  // The controller gets a frame of its own first, which shows that holding a fog component does
  // not enable it.
  world.runFrame(0.02f);
  EXPECT_FALSE(fow->enabled());
  controller.EnableFow(plane);
  EXPECT_EQ(fow->prefab_fowPlane.get(), plane);
  EXPECT_TRUE(fow->enabled());
  world.runFrame(0.02f);
  EXPECT_EQ(fow->fogPlane.get(), plane) << "the fog started with the plane it was given";
  EXPECT_NEAR(AlphaAt(2, 2), 0, 1e-6f);

  // Without a fog component the call says so and changes nothing.
  engine::ScopedLogCapture log;
  auto& bare = world.createObject("BareController").addComponent<CameraController>();
  bare.EnableFow(plane);
  EXPECT_TRUE(log->contains("EnableFow without a fog component"));
}

TEST_F(TempleFogTest, TheTorchUnitFollowsTheTorchInXAndYAtItsOwnDepth) {
  engine::SceneObject& torch = world.createObject("Torch");
  torch.transform().setPosition({8, 2, 0});
  engine::SceneObject& follower = world.createObject("TorchFog");
  follower.transform().setPosition({8, 2.5f, 1});
  auto& unit = follower.addComponent<TempleFowUnit>();
  unit.torchlight = &torch;
  // This frame runs with the torch still in its first place, so the follower has started before
  // the torch moves.
  world.runFrame(0.02f);
  torch.transform().setPosition({12, 0.2f, 3});
  world.runFrame(0.02f);
  const engine::Vector3 at = follower.transform().position();
  EXPECT_FLOAT_EQ(at.x, 12);
  // The follower began 0.5 above the torch, and 0.2 + 0.5 keeps that gap.
  EXPECT_FLOAT_EQ(at.y, 0.7f);
  // The torch itself moved to z 3, so a follower copying all three axes would fail here.
  EXPECT_FLOAT_EQ(at.z, 1) << "its z stays where it started";
}

TEST_F(TempleFogTest, TheSideViewFogCopiesThePlaneInFrontOfItsCameraAndMeasuresInXAndY) {
  engine::SceneObject& parent = world.createObject("SideCamera");
  parent.transform().setPosition({4, 1, -10});
  auto& mainCamera = parent.addComponent<engine::Camera>();
  // The fog camera is set up without these values; the checks below expect it to take both from
  // the camera on its parent.
  mainCamera.orthographic = true;
  mainCamera.orthographicSize = 7;
  engine::SceneObject& child = world.createObject("FogCamera", &parent);
  auto& fogCamera = child.addComponent<engine::Camera>();
  // The plane to copy: the shared 10 x 10 primitive (11 x 11 vertices, 1 m apart).
  engine::SceneObject& standing = world.createObject("SidePlane");
  standing.setLayer(12);
  standing.addComponent<engine::MeshRenderer>().setMesh(engine::Mesh::builtin("plane"));
  auto& side = child.addComponent<Fow_Script2D>();
  side.prefab_fowPlane = &standing;
  side.planeOffset = {0, 0, 5};
  side.updateFrequency = 0;
  engine::SceneObject& unitObject = world.createObject("SideUnit");
  unitObject.transform().setPosition({4, 1, -3});  // its z does not count: the plane's does
  auto& unit = unitObject.addComponent<FowUnit>();
  unit.radius = 2;
  world.runFrame(0.02f);
  ASSERT_TRUE(side.fogPlane);
  EXPECT_NE(side.fogPlane.get(), &standing) << "the side view draws a copy";
  EXPECT_TRUE(fogCamera.orthographic);
  EXPECT_EQ(fogCamera.orthographicSize, 7);
  const engine::Vector3 placed = side.fogPlane->transform().position();
  EXPECT_FLOAT_EQ(placed.x, 4);
  EXPECT_FLOAT_EQ(placed.y, 1);
  // The x and y are the parent camera's plus a zero offset, but z is the offset's 5 itself, not
  // -10 + 5.
  EXPECT_FLOAT_EQ(placed.z, 5);
  // The copy is turned about x (upside down). Distances count x and y from the unit and
  // z from the plane: the vertex under the camera is clear, one 3 m off in x is fogged.
  ASSERT_TRUE(side.fogPlaneMesh);
  // Looks for a vertex at the exact spot and returns -1 if there is none, so a misplaced copy
  // fails the checks instead of quietly reading a neighbour.
  const auto alphaAt = [&](float x, float z) {
    const auto& mesh = *side.fogPlaneMesh;
    for (size_t i = 0; i < mesh.vertices().size(); ++i) {
      const engine::Vector3 p = side.fogPlane->transform().transformPoint(mesh.vertices()[i]);
      if (std::fabs(p.x - x) < 1e-3f && std::fabs(p.z - z) < 1e-3f) return mesh.colors().at(i).a;
    }
    return -1.0f;
  };
  const float alpha = alphaAt(4, 5);
  // 3² is 9, over a squared radius of 4, capped to 1.
  EXPECT_FLOAT_EQ(alphaAt(7, 5), 1);
  EXPECT_FLOAT_EQ(alphaAt(5, 6), 2.0f / 4) << "1 m off in x and 1 m off the plane's z";
  // The unit is 8 away from the plane in z; were that counted, 64 / 4 would leave this vertex
  // fully fogged.
  EXPECT_NEAR(alpha, 0, 1e-5f);
  // The side view keeps a static list of its own, and an ordinary FowUnit enters it too.
  EXPECT_EQ(Fow_Script2D::fowUnits.size(), 1u);
}

}  // namespace
}  // namespace game
