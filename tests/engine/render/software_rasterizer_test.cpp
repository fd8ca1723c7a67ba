// Cameras with a target texture draw their view on the CPU: what lands in the pixels is
// checked against shapes of known area seen by a top-down orthographic camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "render_test_support.h"

using namespace engine;

namespace {

constexpr int kChalkLayer = 16;

class SoftwareRasterizerTest : public ::testing::Test {
 protected:
  SoftwareRasterizerTest() : world(render_test::settings()) {
    RenderSystem::install(world);
    // Looks straight down on a 4 x 4 m square around the origin, 32 x 32 pixels.
    SceneObject& eye = world.createObject("ChalkCamera");
    eye.transform().setPosition({0, 10, 0});
    eye.transform().setEulerAngles({90, 0, 0});
    camera = &eye.addComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 2;
    camera->backgroundColor = Color::black();
    camera->cullingMask = 1 << kChalkLayer;
    camera->targetTexture = std::make_shared<RenderTexture>(32, 32, 16);
  }

  MeshRenderer& shape(const char* mesh, Vector3 position, Vector3 scale, Color colour, int layer = kChalkLayer) {
    SceneObject& o = world.createObject(mesh);
    o.setLayer(layer);
    o.transform().setPosition(position);
    o.transform().setLocalScale(scale);
    auto& r = o.addComponent<MeshRenderer>();
    r.setMesh(Mesh::builtin(mesh));
    r.material()->setColor(colour);
    return r;
  }

  int lit() const {
    int n = 0;
    for (const Color32& p : camera->targetTexture->pixels()) n += (p.r + p.g + p.b) > 0;
    return n;
  }

  World world;
  Camera* camera = nullptr;
};

TEST_F(SoftwareRasterizerTest, ABoxOverHalfTheViewFillsExactlyHalfThePixels) {
  // x from -2 to 0 is the left half of the view; pixel centres never sit on its edges.
  shape("box", {-1, 0, 0}, {2, 0.1f, 8}, Color::white());
  world.runFrame(0.02f);
  EXPECT_EQ(lit(), 512);
  EXPECT_EQ(camera->targetTexture->getPixel32(3, 16), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(camera->targetTexture->getPixel32(28, 16), (Color32{0, 0, 0, 255}));
}

TEST_F(SoftwareRasterizerTest, ADiscCoversItsAreaGiveOrTakeTheEdgePixels) {
  // A disc 2 m across on a 4 m view: radius 8 pixels, pi * 64 = 201 pixels.
  shape("cylinder", {0, 0, 0}, {2, 0.01f, 2}, Color::white());
  world.runFrame(0.02f);
  const float expected = kPi * 64.0f;
  const float perimeter = 2.0f * kPi * 8.0f;
  EXPECT_NEAR(static_cast<float>(lit()), expected, perimeter * 0.5f);
  // Off-centre: the disc moves across the image with the object.
  shape("cylinder", {1.5f, 0, 1.5f}, {0.5f, 0.01f, 0.5f}, Color::white());
  world.runFrame(0.02f);
  EXPECT_GT(camera->targetTexture->getPixel32(28, 28).r, 0) << "+x is right, +z is up in a top-down view";
}

TEST_F(SoftwareRasterizerTest, OnlyTheCullingMaskIsDrawnAndTheNearestSurfaceWins) {
  shape("box", {0, 0, 0}, {8, 0.1f, 8}, Color::white(), 0);  // Default layer: left out
  world.runFrame(0.02f);
  EXPECT_EQ(lit(), 0);
  shape("box", {0, 0, 0}, {8, 0.1f, 8}, Color::red());
  shape("box", {0, 1, 0}, {1, 0.1f, 1}, Color::green());  // above it, nearer the eye
  world.runFrame(0.02f);
  EXPECT_EQ(camera->targetTexture->getPixel32(16, 16), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(camera->targetTexture->getPixel32(2, 2), (Color32{255, 0, 0, 255}));
}

TEST_F(SoftwareRasterizerTest, DisabledRenderersAndInactiveObjectsAreNotDrawnAndTheImageClearsEachFrame) {
  MeshRenderer& brush = shape("box", {0, 0, 0}, {8, 0.1f, 8}, Color::white());
  world.runFrame(0.02f);
  EXPECT_EQ(lit(), 1024);
  brush.setEnabled(false);
  world.runFrame(0.02f);
  EXPECT_EQ(lit(), 0) << "without image effects the target shows this frame only";
  brush.setEnabled(true);
  brush.object().setActive(false);
  world.runFrame(0.02f);
  EXPECT_EQ(lit(), 0);
}

TEST_F(SoftwareRasterizerTest, ImageEffectsGetTheDrawnImageAndOwnTheTarget) {
  shape("box", {-1, 0, 0}, {2, 0.1f, 8}, Color::white());
  int seen = -1;
  camera->renderImage.subscribe(camera, [&seen](RenderTexture& source, RenderTexture* destination) {
    seen = 0;
    for (const Color32& p : source.pixels()) seen += p.r > 0;
    EXPECT_NE(destination, nullptr);
  });
  world.runFrame(0.02f);
  EXPECT_EQ(seen, 512);
  EXPECT_EQ(lit(), 0) << "a handler that writes nothing leaves the target as it was";
}

}  // namespace
