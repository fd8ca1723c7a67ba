// Images: render textures read into 2D textures, blits through registered shaders.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

using namespace engine;

namespace {

// Moves pixels between images: from the active render texture into a 2D texture, and from one
// render texture to another through a blit. readPixels takes its source from static state, so
// setActive must come first, and the rectangle must fit both source and destination. A blit
// without a material copies and stretches; with one it runs the function registered under the
// material's shader name.
TEST(Texture, ReadPixelsCopiesFromTheActiveRenderTexture) {
  RenderTexture target(32, 32, 16);
  target.fill(Color::black());
  // 922 lit pixels: the first 28 rows and 26 pixels of the next.
  for (int i = 0; i < 922; ++i) target.setPixel(i % 32, i / 32, {1, 1, 1, 1});
  Texture2D tex(32, 32, TextureFormat::kRGB24, false);
  RenderTexture::setActive(&target);
  ASSERT_TRUE(tex.readPixels({0, 0, 32, 32}, 0, 0));
  tex.apply();
  int lit = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const Color c = tex.getPixel(x, y);
      lit += c.r + c.g + c.b > 0 ? 1 : 0;
    }
  // 28 * 32 + 26 = 922: the count matches only if rows and columns keep their places and no pixel
  // is lost.
  EXPECT_EQ(lit, 922);
  EXPECT_EQ(tex.getPixel32(0, 0), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(tex.getPixel32(31, 31), (Color32{0, 0, 0, 255}));
  RenderTexture::setActive(nullptr);
}

TEST(Texture, ReadPixelsRefusesRectanglesThatDoNotFit) {
  ScopedLogCapture log;
  Texture2D tex(32, 32, TextureFormat::kRGB24, false);
  tex.setPixel(0, 0, Color::red());
  EXPECT_FALSE(tex.readPixels({0, 0, 32, 32}, 0, 0));  // nothing active
  {
    RenderTexture big(64, 64);
    big.fill(Color::white());
    RenderTexture::setActive(&big);
    EXPECT_FALSE(tex.readPixels({0, 0, 64, 64}, 0, 0));  // larger than the texture
    // 32 x 32 would fit the texture, but 40 + 32 = 72 runs past the source's 64.
    EXPECT_FALSE(tex.readPixels({40, 40, 32, 32}, 0, 0));  // outside the source
    EXPECT_FALSE(tex.readPixels({0, 0, 16, 16}, 20, 0));   // spills over the right edge
    // The one call that fits: it fills columns and rows 16 to 31, which is why pixel 31, 31 is
    // white below.
    EXPECT_TRUE(tex.readPixels({0, 0, 16, 16}, 16, 16));
  }
  EXPECT_EQ(RenderTexture::active(), nullptr);  // a destroyed target is no longer active
  EXPECT_EQ(tex.getPixel32(0, 0), (Color32{255, 0, 0, 255}));  // failures copy nothing
  EXPECT_EQ(tex.getPixel32(31, 31), (Color32{255, 255, 255, 255}));
  // One error for each of the four refused calls.
  EXPECT_EQ(log->lines(LogLevel::Error).size(), 4u);
}

TEST(Graphics, BlitCopiesOrRunsTheShaderOfTheMaterial) {
  RenderTexture source(2, 2), destination(4, 4);
  source.setPixel(1, 1, Color::red());
  Graphics::blit(&source, &destination);
  // Each source pixel covers a 2 x 2 block, so pixel 1, 1 fills 2 to 3 on both axes.
  EXPECT_EQ(destination.getPixel32(3, 3), (Color32{255, 0, 0, 255}));  // stretched
  EXPECT_EQ(destination.getPixel32(2, 2), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(destination.getPixel32(1, 1), (Color32{0, 0, 0, 0}));

  // An accumulating shader: keep what is lit in either image.
  Graphics::registerBlitShader("Test/Max", [](const Texture& src, RenderTexture& dst, const Material& m) {
    const auto previous = std::dynamic_pointer_cast<Texture>(m.getTexture("_PrevFrame"));
    for (int y = 0; y < dst.height(); ++y)
      for (int x = 0; x < dst.width(); ++x) {
        // Without a previous image the second colour is clear, and the maximum leaves the source's
        // colour as it is.
        const Color a = src.getPixel(x, y), b = previous ? previous->getPixel(x, y) : Color::clear();
        dst.setPixel(x, y, {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b), 1});
      }
  });
  Material add("Test/Max");
  auto past = std::make_shared<RenderTexture>(4, 4);
  past->setPixel(0, 0, Color::blue());
  add.setTexture("_PrevFrame", past);
  // Source and destination are the same texture. This works because the shader reads each pixel
  // before it writes that same pixel and looks at no neighbours.
  Graphics::blit(&destination, &destination, &add);
  // Blue comes from past, red from the image itself; the shader sets alpha to 1, so the
  // transparent pixel becomes opaque.
  EXPECT_EQ(destination.getPixel32(0, 0), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(destination.getPixel32(3, 3), (Color32{255, 0, 0, 255}));
  // The shader table is static, so the entry would otherwise stay for later tests.
  Graphics::clearBlitShaders();
}

}  // namespace
