// The render phase runs camera events headless, in depth order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "render_test_support.h"

using namespace engine;

namespace {

// Runs the render phase without a window and records which camera events fire, in what order and
// with which images. Cameras are handled by rising depth, and each raises its image event before
// its post-render event. RenderSystem keeps the image of each rendered camera for imageOf(), also
// after the frame. A camera without an image handler still raises its post event, and its image
// can be fetched afterwards.
TEST(RenderSystem, RaisesEachCamerasImageAndPostRenderEventsInDepthOrder) {
  World world{render_test::settings()};
  RenderSystem& system = RenderSystem::install(world);
  EXPECT_EQ(&RenderSystem::install(world), &system);  // once per world

  std::vector<std::string> seen;
  auto makeCamera = [&](const char* name, float depth) -> Camera& {
    Camera& c = world.createObject(name).addComponent<Camera>();
    c.depth = depth;
    c.renderImage.subscribe(&c, [&seen, name](RenderTexture&, RenderTexture*) { seen.push_back(std::string(name) + ".image"); });
    c.postRender.subscribe(&c, [&seen, name](Camera&) { seen.push_back(std::string(name) + ".post"); });
    return c;
  };
  Camera& front = makeCamera("Front", 2);
  Camera& back = makeCamera("Back", -1);
  Camera& off = makeCamera("Off", 0);
  // Its depth of 0 would put it between the other two, so any event of its own would show in the
  // middle of seen.
  off.setEnabled(false);
  back.targetTexture = std::make_shared<RenderTexture>(32, 32, 16);
  back.backgroundColor = Color::red();

  RenderTexture* destination = nullptr;
  RenderTexture* source = nullptr;
  back.renderImage.subscribe(&world, [&](RenderTexture& s, RenderTexture* d) {
    source = &s;
    destination = d;
  });
  world.runFrame(0.02f);
  EXPECT_EQ(seen, (std::vector<std::string>{"Back.image", "Back.post", "Front.image", "Front.post"}));
  // The destination is the camera's own target texture; the source is a separate image of the same
  // size.
  EXPECT_EQ(destination, back.targetTexture.get());
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->width(), 32);  // the camera's image has its target's size ...
  EXPECT_EQ(source->getPixel32(5, 5), (Color32{255, 0, 0, 255}));  // ... and its clear colour
  EXPECT_EQ(system.imageOf(back), source);
  // Front has no target texture, so its image takes the screen's width.
  EXPECT_EQ(system.imageOf(front)->width(), 1280);
  EXPECT_EQ(system.imageOf(off), nullptr);  // disabled: never rendered

  // A handler may destroy its own camera.
  front.renderImage.subscribe(&world, [&](RenderTexture&, RenderTexture*) { world.destroy(front.object()); });
  seen.clear();
  world.runFrame(0.02f);
  world.runFrame(0.02f);
  // Destruction waits until the camera is done: Front still raises its post event in the first
  // frame and is gone in the second.
  EXPECT_EQ(seen, (std::vector<std::string>{"Back.image", "Back.post", "Front.image", "Front.post", "Back.image",
                                            "Back.post"}));
}

TEST(RenderSystem, ACameraNobodyWatchesGetsItsImageWhenItIsRead) {
  World world{render_test::settings()};
  RenderSystem& system = RenderSystem::install(world);
  Camera& plain = world.createObject("Plain").addComponent<Camera>();
  plain.backgroundColor = Color::green();
  int posts = 0;
  plain.postRender.subscribe(&plain, [&posts](Camera&) { ++posts; });
  // There is nothing to return until a frame has run, even though the camera exists and is
  // enabled.
  EXPECT_EQ(system.imageOf(plain), nullptr);  // before its first render phase
  world.runFrame(0.02f);
  world.runFrame(0.02f);
  EXPECT_EQ(posts, 2);
  RenderTexture* image = system.imageOf(plain);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), 1280);
  EXPECT_EQ(image->height(), 720);
  // The scene is empty, so the centre pixel shows the clear colour.
  EXPECT_EQ(image->getPixel32(640, 360), (Color32{0, 255, 0, 255}));
  // Reading again returns the same texture instead of a new one.
  EXPECT_EQ(system.imageOf(plain), image);
  world.destroy(plain.object());
  world.runFrame(0.02f);
  EXPECT_EQ(system.imageOf(plain), nullptr);
}

}  // namespace
