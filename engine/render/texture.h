#pragma once
// Images held in memory as 8-bit RGBA pixels, row 0 at the bottom.
//
// `Texture2D` is an image the game fills (pixel by pixel or from the active render
// target); `RenderTexture` is an image a camera or a blit draws into. Both keep their
// pixels headless, so game logic that reads rendered images works without a display.
// Authored render textures are data assets: {"type": "RenderTexture", "width": 32,
// "height": 32, "depth": 16}.
#include <cstdint>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/type_registry.h"
#include "engine/math/math.h"

namespace engine {

// One 8-bit RGBA pixel.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  static Color32 from(Color c);
  Color toColor() const;
  friend bool operator==(Color32, Color32) = default;
};

struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;
};

class Texture : public DataAsset {
 public:
  int width() const { return width_; }
  int height() const { return height_; }

  // Out-of-range reads give transparent black; out-of-range writes are ignored.
  Color getPixel(int x, int y) const;
  void setPixel(int x, int y, Color color);
  Color32 getPixel32(int x, int y) const;
  const std::vector<Color32>& pixels() const;
  std::vector<Color32>& pixels();
  void fill(Color color);
  // Changes the size; the pixels become transparent black.
  void resize(int width, int height);
  // Bumped when the pixels change through this API or apply().
  uint64_t version() const { return version_; }
  void markChanged() { ++version_; }

  static void describe(TypeBuilder<Texture>& t);

 protected:
  Texture() = default;
  Texture(int width, int height);
  // Authored sizes arrive field by field; the pixel store follows lazily.
  void ensureStorage() const;

  int width_ = 0;
  int height_ = 0;
  mutable std::vector<Color32> pixels_;
  uint64_t version_ = 1;
};

enum class TextureFormat { kRGBA32 = 0, kRGB24 = 1 };

class Texture2D : public Texture {
 public:
  Texture2D() = default;
  Texture2D(int width, int height, TextureFormat format = TextureFormat::kRGBA32, bool mipChain = true);

  TextureFormat format() const { return format_; }
  bool mipChain() const { return mipChain_; }
  // Copies `source` from the active render texture into this image with its
  // lower-left corner at (destX, destY). Returns false and copies nothing (logging
  // an error) when there is no active render texture or the rectangle does not fit
  // in the source or in this image.
  bool readPixels(RectInt source, int destX, int destY);
  // Publishes pixel changes (the renderer uploads the image again).
  void apply() { markChanged(); }

 private:
  TextureFormat format_ = TextureFormat::kRGBA32;
  bool mipChain_ = true;
};

class RenderTexture : public Texture {
 public:
  RenderTexture() = default;
  RenderTexture(int width, int height, int depthBits = 0);
  ~RenderTexture() override;
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  // Bits of the depth buffer (0, 16, 24); kept for the renderer.
  int depth() const { return depth_; }

  // The render target that Texture2D::readPixels reads from; null means the screen.
  static RenderTexture* active();
  static void setActive(RenderTexture* texture);

  static void describe(TypeBuilder<RenderTexture>& t);

 private:
  int depth_ = 0;
};

}  // namespace engine
