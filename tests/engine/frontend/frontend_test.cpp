// The desktop front end, offscreen: a tiny scene drawn and read back as PNG, the UI
// pass, and window events handed to the sink. Skipped when no GL context can be made.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/frontend/frontend.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/render_types.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "harness/temp_dir.h"

using namespace engine;

namespace {

// A decoded screenshot with three bytes per pixel and its rows running from the top down. at()
// checks no bounds, so it needs a successful read and a point within the picture.
struct Png {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  // (x, y) in engine screen coordinates: y up from the bottom row.
  const unsigned char* at(float x, float y) const {
    // The file's first row is the top one, so y is flipped: in a picture 120 high, y = 10 is row
    // 119 - 10 = 109. Fractions are cut off, so projected points can be passed as they are.
    const int px = static_cast<int>(x), py = height - 1 - static_cast<int>(y);
    // Points at the red byte, with green and blue after it, and stays valid as long as this Png
    // does. For (20, 10) in a 160 x 120 picture the index is (109 * 160 + 20) * 3 = 52380.
    return &rgb[(static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) * 3];
  }
};

Png readPng(const std::string& path) {
  Png png;
  int channels = 0;
  // The final 3 forces RGB whatever the file holds, which at() relies on for its step of 3. A file
  // that cannot be decoded gives null and leaves rgb empty.
  unsigned char* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 3);
  if (data) {
    png.rgb.assign(data, data + static_cast<size_t>(png.width) * static_cast<size_t>(png.height) * 3);
    stbi_image_free(data);
  }
  return png;
}

// Each test gets its own offscreen window and its own world. A test fills the world, calls
// drawAndRead() and checks pixels; SetUp and TearDown bracket it, even when it is skipped.
class FrontendTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160, kHeight = 120;
  void SetUp() override {
    registerRenderTypes();
    // The skip returns from SetUp at once and the test body is not run, but TearDown still is, so
    // it must cope with a null world and a window that did not open.
    if (!frontend.open(kWidth, kHeight, "frontend test", /*offscreen*/ true))
      GTEST_SKIP() << "no OpenGL context offscreen: " << frontend.lastError();
    std::printf("[ frontend ] %s\n", frontend.glDescription().c_str());
    world = std::make_unique<World>();
    // The size belongs to this world's input, so a test that replaces the world has to set it
    // again.
    inputOf(*world).setScreenSize(kWidth, kHeight);
  }
  void TearDown() override {
    // The world goes while the window is still open. The screen size is static state shared
    // between tests, so it is reset last to keep 160 x 120 from leaking into the next one.
    world.reset();
    frontend.close();
    Screen::reset();
  }
  // Steps the world by one frame, draws it, and passes the picture through a real PNG file. Every
  // call overwrites shot.png, but the returned Png holds its own pixels, so earlier pictures stay
  // comparable.
  Png drawAndRead() {
    world->runFrame(0.02f);
    frontend.draw(*world);
    const auto file = (dir.path() / "shot.png").string();
    // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(frontend.saveScreenshot(file)) << frontend.lastError();
    // Set KEEP_SHOT=file.png to keep the first picture of a test for a look.
    if (getenv("KEEP_SHOT") && !std::filesystem::exists(getenv("KEEP_SHOT"))) frontend.saveScreenshot(getenv("KEEP_SHOT"));
    return readPng(file);
  }
  Frontend frontend;
  std::unique_ptr<World> world;
  // Holds the screenshots and the pictures that tests write. Tests that load pictures pass this
  // path to a new world as its contentDir.
  testing_support::TempDir dir{"marionette-frontend"};
};

TEST_F(FrontendTest, DrawsARedBoxOnAGreyFloorAndSavesThePng) {
  // The screen size is already known after open(), before any frame has been run or drawn.
  EXPECT_EQ(Screen::width(), kWidth);
  SceneObject& camObject = world->createObject("Main Camera");
  camObject.setTag("MainCamera");
  camObject.transform().setPosition({0, 3, -6});
  camObject.transform().lookAt({0, 0.5f, 0});
  Camera& camera = camObject.addComponent<Camera>();
  camera.backgroundColor = {0, 0, 0.6f, 1};

  SceneObject& sun = world->createObject("Sun");
  sun.transform().setEulerAngles({50, 30, 0});
  sun.addComponent<Light>();

  SceneObject& floor = world->createObject("Floor");
  auto& floorRenderer = floor.addComponent<MeshRenderer>();
  floorRenderer.setMesh(Mesh::builtin("plane"));
  floorRenderer.material()->setColor({0.5f, 0.5f, 0.5f, 1});

  SceneObject& box = world->createObject("Box");
  box.transform().setPosition({0, 0.5f, 0});
  auto& boxRenderer = box.addComponent<MeshRenderer>();
  boxRenderer.setMesh(Mesh::builtin("box"));
  boxRenderer.material()->setColor(Color::red());

  const Png png = drawAndRead();
  ASSERT_EQ(png.width, kWidth);
  ASSERT_EQ(png.height, kHeight);

  // Projects the world point into pixels with y up, the form at() takes. The centre lies inside
  // the box, so this pixel shows the box's surface in front of it.
  const Vector3 boxCentre = camera.worldToScreenPoint({0, 0.5f, 0});
  const unsigned char* red = png.at(boxCentre.x, boxCentre.y);
  // Lighting scales the colour by an amount the test does not fix, so it asks for a strong red and
  // nearly no green or blue instead of exact values.
  EXPECT_GT(red[0], 120) << "box pixel " << int(red[0]) << "," << int(red[1]) << "," << int(red[2]);
  EXPECT_LT(red[1], 40);
  EXPECT_LT(red[2], 40);

  const Vector3 floorPoint = camera.worldToScreenPoint({3, 0, 1});
  const unsigned char* grey = png.at(floorPoint.x, floorPoint.y);
  EXPECT_GT(grey[0], 40) << "floor pixel " << int(grey[0]) << "," << int(grey[1]) << "," << int(grey[2]);
  // Light may dim the grey floor but must not tint it, so the three channels have to stay within 3
  // of each other.
  EXPECT_NEAR(grey[0], grey[1], 3);
  EXPECT_NEAR(grey[1], grey[2], 3);

  const unsigned char* sky = png.at(kWidth / 2.0f, kHeight - 2.0f);  // above the horizon
  EXPECT_LT(sky[0], 10);
  // The background is not lit: its blue of 0.6 comes out as 0.6 * 255 = 153.
  EXPECT_NEAR(sky[2], 153, 3);

  // A disabled renderer is not drawn: the floor shows through where the box was.
  boxRenderer.setEnabled(false);
  const Png after = drawAndRead();
  // The line of sight from (0, 3, -6) through (0, 0.5, 0) falls 2.5 over 6 units, so without the
  // box it goes on to meet the floor at z = 1.2.
  const unsigned char* behind = after.at(boxCentre.x, boxCentre.y);
  EXPECT_NEAR(behind[0], behind[1], 3);
}

TEST_F(FrontendTest, AFogPlaneCoversByItsVertexAlphaAndAGlowingLineShinesOverTheDark) {
  SceneObject& camObject = world->createObject("Main Camera");
  camObject.setTag("MainCamera");
  camObject.transform().setPosition({0, 8, 0});
  // Looking straight down, the view direction is parallel to the usual up vector and would leave
  // the camera's roll undefined. Forward is given as up instead.
  camObject.transform().lookAt({0, 0, 0}, Vector3::forward());
  Camera& camera = camObject.addComponent<Camera>();
  camera.backgroundColor = {0, 0, 0, 1};
  // With shadows off the fog plane cannot shade the floor, so the darkness measured below comes
  // from the fog's alpha.
  world->createObject("Sun").addComponent<Light>().shadows = false;

  SceneObject& floor = world->createObject("Floor");
  auto& floorRenderer = floor.addComponent<MeshRenderer>();
  floorRenderer.setMesh(Mesh::builtin("plane"));
  floorRenderer.material()->setColor({0.8f, 0.8f, 0.8f, 1});

  // The fog 2 m up: opaque over x < -1, clear over x > 1 (alphas below 0 count as 0).
  SceneObject& fog = world->createObject("FogPlane");
  fog.transform().setPosition({0, 2, 0});
  auto& fogRenderer = fog.addComponent<MeshRenderer>();
  auto mesh = Mesh::createPlane(10, 10);
  std::vector<Color> colours;
  // One colour per vertex, in vertex order. Alpha is blended between the columns on either side of
  // the edge, running from 1 to -0.5 and reaching 0 two thirds of the way across; the samples
  // below keep clear of that strip.
  for (const Vector3& v : mesh->vertices()) colours.push_back({0, 0, 0, v.x < 0 ? 1.0f : -0.5f});
  mesh->setColors(colours);
  fogRenderer.setMesh(mesh);
  auto material = std::make_shared<Material>("FogOfWar");
  material->setColor("_TintColor", Color{0, 0, 0, 1});
  fogRenderer.setSharedMaterial(material);

  const Png fogged = drawAndRead();
  // The points are on the floor but are seen through the fog. From a height of 8, the line to x =
  // -3 crosses the fog at height 2 at x = -3 * 6 / 8 = -2.25, well inside the opaque side, and its
  // mirror image at 2.25 is inside the clear one.
  const Vector3 covered = camera.worldToScreenPoint({-3, 0, 0});
  const Vector3 clear = camera.worldToScreenPoint({3, 0, 0});
  EXPECT_LT(fogged.at(covered.x, covered.y)[0], 12) << "the floor under the fog is dark";
  EXPECT_GT(fogged.at(clear.x, clear.y)[0], 50) << "the floor under the clear part shows";

  // A glowing line over the fogged floor: its core bright, its halo beside it fainter
  // but brighter than the dark around.
  fog.setActive(false);
  // With both planes off, the line stands before the black background, and what is measured is its
  // own light.
  floor.setActive(false);
  SceneObject& beam = world->createObject("Beam");
  auto& line = beam.addComponent<LineRenderer>();
  line.positions = {{-4, 1, 0}, {4, 1, 0}};
  line.width = 0.1f;
  line.glow = 4;
  line.color = {1, 0.8f, 0.2f, 1};
  const Png lit = drawAndRead();
  const Vector3 core = camera.worldToScreenPoint({0, 1, 0});
  // The line runs along x with a width of 0.1, so its core ends 0.05 from the axis. A point 0.2
  // away is outside the core but still in the glow, and one 1.5 away is beyond it.
  const Vector3 halo = camera.worldToScreenPoint({0, 1, 0.2f});
  const Vector3 dark = camera.worldToScreenPoint({0, 1, 1.5f});
  const int coreRed = lit.at(core.x, core.y)[0], haloRed = lit.at(halo.x, halo.y)[0], darkRed = lit.at(dark.x, dark.y)[0];
  EXPECT_GT(coreRed, 200);
  EXPECT_GT(haloRed, darkRed + 20);
  EXPECT_LT(haloRed, coreRed);
}

TEST_F(FrontendTest, DrawsImagesWithTheirFillAndTexts) {
  SceneObject& canvasObject = world->createObject("Canvas");
  canvasObject.addComponent<Canvas>();
  canvasObject.addComponent<RectTransform>();

  SceneObject& bar = world->createObject("Bar", &canvasObject);
  auto& barRect = bar.addComponent<RectTransform>();
  // The anchors span the full width at the bottom edge and sizeDelta is added to that span: 160 +
  // 0 wide and 0 + 20 high.
  barRect.anchorMin = {0, 0};
  barRect.anchorMax = {1, 0};
  barRect.pivot = {0, 0};
  barRect.sizeDelta = {0, 20};  // the bottom 20 pixels, full width
  auto& image = bar.addComponent<Image>();
  image.color = Color::green();
  image.type = ImageType::Filled;
  image.fillMethod = FillMethod::Horizontal;
  // Half of the 160 pixels are filled from the left, so green ends at x = 80. The checks at x = 20
  // and x = 140 sit well to either side.
  image.fillAmount = 0.5f;

  SceneObject& label = world->createObject("Label", &canvasObject);
  auto& labelRect = label.addComponent<RectTransform>();
  labelRect.sizeDelta = {140, 50};  // centred
  auto& text = label.addComponent<Text>();
  text.text = "WIN";
  text.fontSize = 40;
  text.color = Color::white();

  const Png png = drawAndRead();
  ASSERT_EQ(png.width, kWidth);
  const unsigned char* filled = png.at(20, 10);
  EXPECT_GT(filled[1], 200);
  EXPECT_LT(filled[0], 30);
  const unsigned char* empty = png.at(140, 10);
  EXPECT_LT(empty[1], 30);

  int lit = 0;
  // The label is 140 x 50 in the middle of 160 x 120, which gives x from 10 to 150 and y from 35
  // to 85. The bar below ends at y = 20 and is green, so it adds nothing to this count of red
  // values.
  for (int y = 35; y < 85; ++y)
    for (int x = 10; x < 150; ++x) lit += png.at(static_cast<float>(x), static_cast<float>(y))[0] > 128 ? 1 : 0;
  // The block has 7000 pixels, so 150 is a low mark that tells text from no text without depending
  // on the exact shape of the letters.
  EXPECT_GT(lit, 150) << "the text was not drawn";
  // Nothing is drawn outside the text's block.
  for (int x = 0; x < kWidth; ++x) EXPECT_LT(png.at(static_cast<float>(x), 100)[0], 30);

  label.setActive(false);
  const Png hidden = drawAndRead();
  int litAfter = 0;
  for (int y = 35; y < 85; ++y)
    for (int x = 10; x < 150; ++x) litAfter += hidden.at(static_cast<float>(x), static_cast<float>(y))[0] > 128 ? 1 : 0;
  EXPECT_EQ(litAfter, 0);
}

TEST_F(FrontendTest, DrawsASpritePictureTintedByTheImageColourAndWarnsOnceForAMissingOne) {
  // A 2 x 2 picture: red on the left, blue on the right (rows from the top).
  const unsigned char pixels[16] = {255, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 255, 255};
  // The last argument is the length of a row in bytes: 2 pixels of 4 bytes each. The file has to
  // exist before the frame that draws it.
  ASSERT_TRUE(stbi_write_png((dir.path() / "pic.png").string().c_str(), 2, 2, 4, pixels, 8));
  WorldSettings settings;
  settings.contentDir = dir.path();
  // The content folder is handed over when a world is built, so the one from SetUp is replaced.
  // The screen size set there is lost with it and is set again.
  world = std::make_unique<World>(settings);
  inputOf(*world).setScreenSize(kWidth, kHeight);
  SceneObject& canvasObject = world->createObject("Canvas");
  canvasObject.addComponent<Canvas>();
  canvasObject.addComponent<RectTransform>();
  // Adds a 60 x 40 image under the canvas. With anchors and pivot all at zero, the position is the
  // image's lower left corner, counted from the lower left of the screen.
  auto add = [&](const char* name, Vector2 position, const std::string& sprite, Color colour) -> Image& {
    SceneObject& o = world->createObject(name, &canvasObject);
    auto& r = o.addComponent<RectTransform>();
    r.anchorMin = r.anchorMax = r.pivot = {0, 0};
    r.anchoredPosition = position;
    r.sizeDelta = {60, 40};
    auto& image = o.addComponent<Image>();
    image.sprite = sprite;
    image.color = colour;
    return image;
  };
  add("Picture", {10, 10}, "pic.png", Color::white());
  add("Tinted", {90, 10}, "pic.png", {0.5f, 0.5f, 0.5f, 1});
  add("Missing", {10, 70}, "nothere.png", Color::green());
  // The capture has to be in place before the first draw, as that is when the missing picture is
  // noticed.
  ScopedLogCapture log;
  const Png png = drawAndRead();
  // A second frame with the same missing picture, to show that the warning is not repeated.
  drawAndRead();
  // The picture spans x from 10 to 70, so x = 20 is a sixth of the way across and x = 60 five
  // sixths. Both lie outside the two texel centres at a quarter and three quarters, where
  // smoothing would start to mix red and blue.
  const unsigned char* left = png.at(20, 30);
  const unsigned char* right = png.at(60, 30);
  EXPECT_GT(left[0], 200);
  EXPECT_LT(left[2], 60);
  EXPECT_GT(right[2], 200);
  EXPECT_LT(right[0], 60);
  EXPECT_NEAR(png.at(100, 30)[0], 128, 25);  // red at half strength
  // A picture that cannot be read is drawn as the plain rectangle, with one warning.
  EXPECT_GT(png.at(40, 90)[1], 200);
  // Counts the lines that name this file, so other warnings would not disturb the result.
  size_t warnings = 0;
  for (const auto& line : log->lines(LogLevel::Warning)) warnings += line.find("nothere.png") != std::string::npos ? 1 : 0;
  EXPECT_EQ(warnings, 1u);
}

// A box floating over a floor, lit from the side: its shadow falls on the floor beside
// it (darker than the open floor), and goes with the light's `shadows` switch. The
// floor's texture tints it.
TEST_F(FrontendTest, TheMainLightCastsAShadowAndATextureTintsItsSurface) {
  const unsigned char red[4] = {255, 0, 0, 255};
  ASSERT_TRUE(stbi_write_png((dir.path() / "red.png").string().c_str(), 1, 1, 4, red, 4));
  WorldSettings settings;
  settings.contentDir = dir.path();
  world = std::make_unique<World>(settings);
  inputOf(*world).setScreenSize(kWidth, kHeight);
  SceneObject& camObject = world->createObject("Main Camera");
  camObject.transform().setPosition({0.5f, 9, -5});
  camObject.transform().lookAt({0.5f, 0, 0});
  Camera& camera = camObject.addComponent<Camera>();
  SceneObject& sun = world->createObject("Sun");
  sun.transform().setEulerAngles({45, 90, 0});  // down and toward +x
  Light& light = sun.addComponent<Light>();
  SceneObject& floor = world->createObject("Floor");
  auto& floorRenderer = floor.addComponent<MeshRenderer>();
  floorRenderer.setMesh(Mesh::builtin("plane"));
  floorRenderer.material()->setColor({0.8f, 0.8f, 0.8f, 1});
  SceneObject& box = world->createObject("Box");
  box.transform().setPosition({0, 1.5f, 0});
  box.addComponent<MeshRenderer>().setMesh(Mesh::builtin("box"));

  // Adds up the three channels, 0 to 765, at a point of the world. The parameter hides the
  // fixture's world inside the lambda.
  const auto brightness = [&](const Png& png, Vector3 world) {
    const Vector3 p = camera.worldToScreenPoint(world);
    const unsigned char* c = png.at(p.x, p.y);
    return int(c[0]) + int(c[1]) + int(c[2]);
  };
  // The box's centre is 1.5 up and the light comes down at 45 degrees toward +x, so the middle of
  // the shadow lands 1.5 to the right. The open point is on the side the light comes from.
  const Vector3 shaded{1.5f, 0, 0}, open{-2.5f, 0, 0};
  const Png lit = drawAndRead();
  // 120 in the sum is 40 per channel. With the light's shadows off, the same two points on the
  // flat floor must agree within 30, or 10 per channel.
  EXPECT_LT(brightness(lit, shaded) + 120, brightness(lit, open)) << "no shadow beside the box";
  light.shadows = false;
  const Png plain = drawAndRead();
  EXPECT_NEAR(brightness(plain, shaded), brightness(plain, open), 30);

  floorRenderer.texture = "red.png";
  const Png tinted = drawAndRead();
  const Vector3 p = camera.worldToScreenPoint(open);
  // The texture is multiplied by the floor's grey of 0.8. Its green is 0, so green stays at 0
  // however bright the light is, while red remains.
  EXPECT_GT(tinted.at(p.x, p.y)[0], 100);
  EXPECT_LT(tinted.at(p.x, p.y)[1], 20);
}

// A camera with a target texture is drawn on the CPU (the same pixels headless); the
// window shows that image wherever a material uses it as its main texture, and shows it
// again when it changes.
TEST_F(FrontendTest, AMaterialShowsARenderTextureDrawnByItsCameraAndFollowsItsChanges) {
  // Only this test installs the render system, because only here does a camera draw into a
  // texture.
  RenderSystem::install(*world);
  constexpr int kHidden = 16;
  SceneObject& eyeObject = world->createObject("TextureCamera");
  eyeObject.transform().setPosition({0, 10, 0});
  eyeObject.transform().setEulerAngles({90, 0, 0});
  Camera& eye = eyeObject.addComponent<Camera>();
  eye.orthographic = true;
  // The size is half the height of the view, so 4 units fill the 32 pixels, 8 pixels to the unit.
  eye.orthographicSize = 2;
  eye.backgroundColor = Color::black();
  // This camera sees layer 16 alone and the main camera sees everything but that layer. The mark
  // can therefore reach the window only through the texture, and the screen box never shows up in
  // its own picture.
  eye.cullingMask = 1 << kHidden;
  eye.targetTexture = std::make_shared<RenderTexture>(32, 32, 16);
  SceneObject& mark = world->createObject("Mark");
  mark.setLayer(kHidden);
  mark.transform().setPosition({-1, 0, 0});
  // Two units wide around x = -1 and 4 deep, the mark covers x from -2 to 0, exactly the left half
  // of the texture camera's view.
  mark.transform().setLocalScale({2, 0.1f, 4});
  auto& markRenderer = mark.addComponent<MeshRenderer>();
  markRenderer.setMesh(Mesh::builtin("box"));

  SceneObject& camObject = world->createObject("Main Camera");
  // The small step back in z keeps the view from being exactly vertical, so lookAt can work with
  // its default up vector.
  camObject.transform().setPosition({0, 6, -0.01f});
  camObject.transform().lookAt({0, 0, 0});
  Camera& camera = camObject.addComponent<Camera>();
  camera.cullingMask = ~(1 << kHidden);
  SceneObject& screen = world->createObject("Screen");
  screen.transform().setLocalScale({4, 0.01f, 4});
  auto& screenRenderer = screen.addComponent<MeshRenderer>();
  screenRenderer.setMesh(Mesh::builtin("box"));
  // The material and the camera share one texture object, so later drawing by the camera changes
  // what the material shows without setting it again.
  screenRenderer.material()->setMainTexture(eye.targetTexture);

  const auto brightness = [&](const Png& png, Vector3 at) {
    const Vector3 p = camera.worldToScreenPoint(at);
    const unsigned char* c = png.at(p.x, p.y);
    return int(c[0]) + int(c[1]) + int(c[2]);
  };
  const Vector3 left{-1, 0, 0}, right{1, 0, 0};
  const Png first = drawAndRead();
  EXPECT_GT(brightness(first, left), brightness(first, right) + 150) << "the marked left half shows light";
  // Pixel 8 of 32 is x = 8 / 8 - 2 = -1, inside the mark, and pixel 24 is x = 1, on the black
  // background.
  EXPECT_EQ(eye.targetTexture->getPixel32(8, 16), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(eye.targetTexture->getPixel32(24, 16), (Color32{0, 0, 0, 255}));

  // The texture object stays the same and only its pixels change, so a picture kept from the first
  // frame would fail the next check.
  mark.transform().setPosition({1, 0, 0});
  const Png second = drawAndRead();
  EXPECT_GT(brightness(second, right), brightness(second, left) + 150) << "the image was shown again after it changed";
}

// A sliced sprite keeps its border at its size and stretches only the middle; a text too
// wide for its rectangle shrinks to fit inside it.
TEST_F(FrontendTest, SlicedSpritesKeepTheirBorderAndLongTextsShrinkToFit) {
  // 8 x 8: a 2-pixel red border around green.
  std::vector<unsigned char> pixels(8 * 8 * 4);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // Columns and rows 0, 1, 6 and 7 are red, which leaves a 4 x 4 green middle.
      const bool border = x < 2 || y < 2 || x > 5 || y > 5;
      unsigned char* px = &pixels[static_cast<size_t>(y * 8 + x) * 4];
      px[0] = border ? 255 : 0;
      px[1] = border ? 0 : 255;
      px[2] = 0;
      px[3] = 255;
    }
  ASSERT_TRUE(stbi_write_png((dir.path() / "frame.png").string().c_str(), 8, 8, 4, pixels.data(), 32));
  WorldSettings settings;
  settings.contentDir = dir.path();
  world = std::make_unique<World>(settings);
  inputOf(*world).setScreenSize(kWidth, kHeight);
  SceneObject& canvasObject = world->createObject("Canvas");
  canvasObject.addComponent<Canvas>();
  canvasObject.addComponent<RectTransform>();
  SceneObject& panel = world->createObject("Panel", &canvasObject);
  auto& r = panel.addComponent<RectTransform>();
  r.anchorMin = r.anchorMax = r.pivot = {0, 0};
  r.anchoredPosition = {10, 10};
  r.sizeDelta = {120, 40};
  auto& image = panel.addComponent<Image>();
  image.sprite = "frame.png";
  image.border = 4;  // 4 texture pixels = 4 canvas units: half red, half green at the edge
  SceneObject& label = world->createObject("Label", &canvasObject);
  auto& labelRect = label.addComponent<RectTransform>();
  labelRect.anchorMin = labelRect.anchorMax = labelRect.pivot = {0, 0};
  labelRect.anchoredPosition = {40, 70};
  labelRect.sizeDelta = {80, 40};
  auto& text = label.addComponent<Text>();
  // Twenty characters in 80 units leave 4 units for each, far too little at font size 30.
  text.text = "A LINE MUCH TOO LONG";
  text.fontSize = 30;
  text.color = Color::white();

  const Png png = drawAndRead();
  // Were the whole picture stretched, each of its 8 columns would take 120 / 8 = 15 units, and red
  // would reach from x = 10 to x = 40.
  EXPECT_GT(png.at(11, 30)[0], 200);  // the border, one unit in
  EXPECT_GT(png.at(18, 30)[1], 200);  // green already 8 units in (stretched whole: still red)
  EXPECT_GT(png.at(70, 30)[1], 200);
  int inside = 0, outside = 0;
  // Starts at 60, above the panel that ends at y = 50, because its red border would count as
  // bright. The text's rectangle spans x from 40 to 120, and the range below allows a pixel or two
  // of slack at its sides.
  for (int y = 60; y < 120; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const bool bright = png.at(static_cast<float>(x), static_cast<float>(y))[0] > 128;
      if (!bright) continue;
      (x >= 39 && x <= 122 ? inside : outside) += 1;
    }
  EXPECT_GT(inside, 40) << "the text was not drawn";
  EXPECT_EQ(outside, 0) << "the text runs out of its rectangle";
}

// Writes every callback down as a line of text with whole-number coordinates, so a single
// comparison checks the kind, the values and the order of the events.
struct RecordingSink : FrontendInputSink {
  std::vector<std::string> events;
  void pointerDown(Vector2 p) override { events.push_back("down " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y))); }
  void pointerUp(Vector2 p) override { events.push_back("up " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y))); }
  void touchDown(int id, Vector2 p) override { touch("finger down", id, p); }
  void touchMove(int id, Vector2 p) override { touch("finger move", id, p); }
  void touchUp(int id, Vector2 p) override { touch("finger up", id, p); }
  void touch(const std::string& what, int id, Vector2 p) {
    events.push_back(what + " " + std::to_string(id) + " " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y)));
  }
  void keyDown(const std::string& key) override { events.push_back("key " + key); }
  void keyUp(const std::string& key) override { events.push_back("release " + key); }
  void quit() override { events.push_back("quit"); }
};

TEST_F(FrontendTest, WindowEventsReachTheSinkInEngineScreenCoordinates) {
  RecordingSink sink;
  frontend.pumpEvents(sink);  // whatever the window made on opening
  sink.events.clear();
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 20;  // from the top
  SDL_PushEvent(&e);
  // SDL copies an event when it is pushed, so the same struct can be changed and pushed again. The
  // position set for the press is still in it.
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
  e.button.which = SDL_TOUCH_MOUSEID;  // a touch's mouse echo is left out
  SDL_PushEvent(&e);
  SDL_Event finger{};
  finger.tfinger.fingerId = 2;
  finger.tfinger.x = 0.25f;  // fractions of the window, y from the top
  finger.tfinger.y = 0.25f;
  for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP}) {
    finger.type = type;
    SDL_PushEvent(&finger);
    // The press is at a quarter of the width and the later two at half: 0.25 * 160 = 40, then 80.
    // The height stays at (1 - 0.25) * 120 = 90.
    finger.tfinger.x = 0.5f;
  }
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_e;
  SDL_PushEvent(&key);
  key.key.keysym.sym = SDLK_SPACE;
  key.type = SDL_KEYUP;
  SDL_PushEvent(&key);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  frontend.pumpEvents(sink);
  // The mouse was 20 from the top, which is 120 - 20 = 100 from the bottom. The list has a single
  // mouse release although two were pushed.
  EXPECT_EQ(sink.events, (std::vector<std::string>{"down 10 100", "up 10 100", "finger down 2 40 90", "finger move 2 80 90",
                                                   "finger up 2 80 90", "key E", "release Space", "quit"}));
}

// A virtual X display (Xvfb) for as long as it lives, when the machine has none. The
// server picks a free display number itself (-displayfd), so tests running side by side
// never race for one. DISPLAY points at it until it is gone.
class VirtualDisplay {
 public:
  // Starts the server and waits until it reports its display number. On failure display() stays
  // empty, which callers have to check.
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets the pipe's write end as descriptor 3, the number named in the arguments after
    // -displayfd.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char arg0[] = "Xvfb", arg1[] = "-displayfd", arg2[] = "3", arg3[] = "-screen", arg4[] = "0", arg5[] = "320x240x24",
         arg6[] = "-nolisten", arg7[] = "tcp";
    char* argv[] = {arg0, arg1, arg2, arg3, arg4, arg5, arg6, arg7, nullptr};
    const bool started = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end before reading. Otherwise a server that dies without
    // an answer would never end the pipe, and the read would wait forever.
    close(fds[1]);
    std::string number;
    char c = 0;
    while (started && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    // A failed spawn leaves the id unspecified, so it is cleared to keep the destructor from
    // signalling a foreign process. When the server started but gave no number, the id is kept and
    // the process is still stopped.
    if (!started) pid_ = 0;
    if (number.empty()) return;
    display_ = ":" + number;
    setenv("DISPLAY", display_.c_str(), 1);
  }
  // Clears DISPLAY only if the constructor set it, then stops the server and waits for it, so that
  // no zombie process is left.
  ~VirtualDisplay() {
    if (!display_.empty()) unsetenv("DISPLAY");
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  // A copy would stop the same process a second time.
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

// A real window (on the desktop's display, else on a virtual one) draws the same way.
TEST(FrontendWindow, DrawsIntoAVisibleWindow) {
  // Declared before the frontend so that it is destroyed after it: the display has to outlive the
  // window on it.
  std::unique_ptr<VirtualDisplay> virtualDisplay;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    virtualDisplay = std::make_unique<VirtualDisplay>();
    if (virtualDisplay->display().empty()) GTEST_SKIP() << "no display, and Xvfb (package xvfb) cannot start";
  }
  registerRenderTypes();
  Frontend frontend;
  if (!frontend.open(64, 48, "frontend window test", /*offscreen*/ false))
    GTEST_SKIP() << "no window on this display: " << frontend.lastError();
  World world;
  Camera& camera = world.createObject("Cam").addComponent<Camera>();
  camera.backgroundColor = Color::green();
  frontend.draw(world);
  testing_support::TempDir dir{"marionette-frontend"};
  const auto file = (dir.path() / "window.png").string();
  ASSERT_TRUE(frontend.saveScreenshot(file)) << frontend.lastError();
  const Png png = readPng(file);
  // Compared with the size the frontend reports and not with 64, since a real desktop may give the
  // window another size.
  ASSERT_EQ(png.width, frontend.width());
  EXPECT_GT(png.at(1, 1)[1], 250);
  frontend.close();
  Screen::reset();
}

// Needs no display, so it runs outside the fixture and is not skipped. A Frontend that was never
// opened must refuse with a reason.
TEST(FrontendHeadless, ScreenshotsNeedAnOpenWindowAndAFrame) {
  Frontend frontend;
  EXPECT_FALSE(frontend.isOpen());
  EXPECT_FALSE(frontend.saveScreenshot("never.png"));
  EXPECT_EQ(frontend.lastError(), "no window is open");
}

}  // namespace
