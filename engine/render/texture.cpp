/*
 * Stores images as 8-bit RGBA pixels, row after row, and copies rectangles from a render texture
 * into a Texture2D. Pixel access goes through ensureStorage, which fits the buffer to width_ and
 * height_. One active render texture is shared by the whole program and is the source for
 * readPixels, so setActive has to be called first.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

Color32 Color32::from(Color c) {
  const auto channel = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Color Color32::toColor() const {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

Texture::Texture(int width, int height) { resize(width, height); }

// width_ and height_ are also registered as fields, so they can change without resize(). When the
// pixel count no longer fits, the old pixels are dropped for transparent black.
void Texture::ensureStorage() const {
  const size_t count = static_cast<size_t>(std::max(0, width_)) * static_cast<size_t>(std::max(0, height_));
  if (pixels_.size() != count) pixels_.assign(count, Color32{0, 0, 0, 0});
}

void Texture::resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // Clearing first discards the old pixels even when the count stays the same, as from 4 x 2 to 2
  // x 4.
  pixels_.clear();
  ensureStorage();
  ++version_;
}

const std::vector<Color32>& Texture::pixels() const {
  ensureStorage();
  return pixels_;
}

std::vector<Color32>& Texture::pixels() {
  ensureStorage();
  return pixels_;
}

// Outside the image this reads as transparent black. Inside, the index is y * width + x: with a
// width of 4, pixel (1, 2) is entry 9.
Color32 Texture::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  return pixels()[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

Color Texture::getPixel(int x, int y) const { return getPixel32(x, y).toColor(); }

// Positions outside the image are ignored. Unlike fill(), this does not bump version_.
void Texture::setPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels()[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = Color32::from(color);
}

void Texture::fill(Color color) {
  std::fill(pixels().begin(), pixels().end(), Color32::from(color));
  ++version_;
}

void Texture::describe(TypeBuilder<Texture>& t) {
  t.field("width", &Texture::width_);
  t.field("height", &Texture::height_);
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(width, height), format_(format), mipChain_(mipChain) {
  // A fresh image reads as opaque black when it has no alpha channel.
  if (format_ == TextureFormat::kRGB24) fill(Color::black());
}

// Both rectangles are checked before anything is written, so a failed call leaves the pixels as
// they were and the copy loop needs no bounds tests. An empty rectangle that lies inside both
// images succeeds and copies nothing.
bool Texture2D::readPixels(RectInt source, int destX, int destY) {
  const RenderTexture* from = RenderTexture::active();
  if (!from) {
    Log::error("ReadPixels: no render texture is active");
    return false;
  }
  if (source.x < 0 || source.y < 0 || source.width < 0 || source.height < 0 ||
      source.x + source.width > from->width() || source.y + source.height > from->height()) {
    Log::error("ReadPixels: the rectangle ({0}, {1}, {2}, {3}) is outside the {4} x {5} render texture", source.x,
               source.y, source.width, source.height, from->width(), from->height());
    return false;
  }
  if (destX < 0 || destY < 0 || destX + source.width > width_ || destY + source.height > height_) {
    Log::error("ReadPixels: {0} x {1} pixels at ({2}, {3}) do not fit in the {4} x {5} texture", source.width,
               source.height, destX, destY, width_, height_);
    return false;
  }
  auto& out = pixels();
  const auto& in = from->pixels();
  const auto fromWidth = static_cast<size_t>(from->width());
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x) {
      // `p` is a copy, so forcing its alpha to 255 does not alter the render texture.
      Color32 p = in[static_cast<size_t>(source.y + y) * fromWidth + static_cast<size_t>(source.x + x)];
      if (format_ == TextureFormat::kRGB24) p.a = 255;
      out[static_cast<size_t>(destY + y) * static_cast<size_t>(width_) + static_cast<size_t>(destX + x)] = p;
    }
  return true;
}

namespace {
// A plain pointer that owns nothing; null means no render texture is active.
RenderTexture* activeTarget = nullptr;
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits) : Texture(width, height), depth_(depthBits) {}

RenderTexture::~RenderTexture() {
  // Without this, active() would go on returning a pointer to the destroyed texture.
  if (activeTarget == this) activeTarget = nullptr;
}

RenderTexture* RenderTexture::active() { return activeTarget; }
void RenderTexture::setActive(RenderTexture* texture) { activeTarget = texture; }

void RenderTexture::describe(TypeBuilder<RenderTexture>& t) { t.field("depth", &RenderTexture::depth_); }

}  // namespace engine
