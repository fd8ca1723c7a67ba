/*
 * Fills triangles in pixel space against a depth buffer. render() resets the depth, gathers the
 * enabled renderers and passes those with a mesh on the culling mask to drawRenderer, which
 * projects the vertices into screen_ and tests the pixel centres in each triangle's bounding box
 * with edge functions. depth_ lasts for the whole render() call, so renderers can hide one
 * another, while screen_ is overwritten by each renderer.
 */
#include "engine/render/software_rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Layers outside 0 to 31 have no bit in the mask and pass for any camera; testing them first also
// keeps the shift in range. A mask of 8 shows layer 3, because 8 >> 3 is 1.
bool onCullingMask(const Camera& camera, const SceneObject& object) {
  const int layer = object.layer();
  return layer < 0 || layer > 31 || (static_cast<unsigned>(camera.cullingMask) >> layer & 1u) != 0;
}

// Twice the signed area of (a, b, p): which side of the edge a -> b the point lies on.
float edge(const Vector4& a, const Vector4& b, float px, float py) {
  return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

}  // namespace

void SoftwareRasterizer::render(const Camera& camera, RenderTexture& image) {
  const int w = image.width(), h = image.height();
  if (w <= 0 || h <= 0) return;
  // 1 is the far plane, and the depth test is strict, so a surface must lie nearer than that to be
  // drawn.
  depth_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 1.0f);
  const Matrix4x4 viewProjection = camera.viewProjectionMatrix();
  MeshRenderer::allEnabled(renderers_, &camera.world());
  for (const MeshRenderer* r : renderers_)
    if (r->mesh() && onCullingMask(camera, r->object())) drawRenderer(*r, viewProjection, image);
  image.markChanged();
}

void SoftwareRasterizer::drawRenderer(const MeshRenderer& renderer, const Matrix4x4& viewProjection, RenderTexture& image) {
  const Color colour = renderer.mainColor();
  if (colour.a <= 0.0f) return;
  const Color32 solid = Color32::from(colour);
  const bool blended = colour.a < 1.0f;
  const int w = image.width(), h = image.height();
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);

  // Every vertex into pixel space once.
  const Matrix4x4 m = viewProjection * renderer.transform().localToWorldMatrix();
  const auto& vertices = renderer.mesh()->vertices();
  screen_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vector3& v = vertices[i];
    const Vector4 clip = m * Vector4{v.x, v.y, v.z, 1.0f};
    // Dividing by a w near zero would blow up and a negative one would mirror the point, so -1
    // marks the vertex and its triangles are skipped below.
    if (clip.w <= 1e-6f) {
      screen_[i] = {0, 0, 0, -1};
      continue;
    }
    const float inv = 1.0f / clip.w;
    // Device -1 to 1 maps to 0 to the image size: with a width of 64, a device x of 0.5 lands at
    // 48.
    screen_[i] = {(clip.x * inv * 0.5f + 0.5f) * fw, (clip.y * inv * 0.5f + 0.5f) * fh, clip.z * inv, inv};
  }

  auto& pixels = image.pixels();
  const auto& triangles = renderer.mesh()->triangles();
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const Vector4& a = screen_[static_cast<size_t>(triangles[t])];
    const Vector4& b = screen_[static_cast<size_t>(triangles[t + 1])];
    const Vector4& c = screen_[static_cast<size_t>(triangles[t + 2])];
    if (a.w <= 0.0f || b.w <= 0.0f || c.w <= 0.0f) continue;
    const float area = edge(a, b, c.x, c.y);
    // A triangle seen edge-on covers nothing and would divide by zero below.
    if (area == 0.0f) continue;
    // Pixels whose centres (x + 0.5, y + 0.5) can lie inside.
    const int x0 = std::max(0, static_cast<int>(std::ceil(std::min({a.x, b.x, c.x}) - 0.5f)));
    const int x1 = std::min(w - 1, static_cast<int>(std::floor(std::max({a.x, b.x, c.x}) - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(std::min({a.y, b.y, c.y}) - 0.5f)));
    const int y1 = std::min(h - 1, static_cast<int>(std::floor(std::max({a.y, b.y, c.y}) - 0.5f)));
    // A sliver can pass between pixel centres: corners from x = 2.6 to 3.4 give x0 = ceil(2.1) = 3
    // and x1 = floor(2.9) = 2.
    if (x0 > x1 || y0 > y1) continue;
    const float inverseArea = 1.0f / area;
    for (int y = y0; y <= y1; ++y) {
      const float py = static_cast<float>(y) + 0.5f;
      for (int x = x0; x <= x1; ++x) {
        const float px = static_cast<float>(x) + 0.5f;
        // Barycentric weights; all of one sign inside, whichever way the triangle winds.
        const float wa = edge(b, c, px, py) * inverseArea;
        const float wb = edge(c, a, px, py) * inverseArea;
        const float wc = 1.0f - wa - wb;
        if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
        // Device z varies linearly across the screen, so the plain weights are exact without
        // perspective correction.
        const float z = wa * a.z + wb * b.z + wc * c.z;
        const size_t index = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
        // At equal depth the opaque surface drawn earlier stays.
        if (z < -1.0f || z > 1.0f || z >= depth_[index]) continue;
        if (!blended) {
          depth_[index] = z;
          pixels[index] = solid;
          continue;
        }
        // Red 1 at alpha 0.25 over red 0 gives 0.25, stored as 64. The image keeps its own alpha.
        const Color under = pixels[index].toColor();
        pixels[index] = Color32::from(Color{colour.r * colour.a + under.r * (1.0f - colour.a),
                                            colour.g * colour.a + under.g * (1.0f - colour.a),
                                            colour.b * colour.a + under.b * (1.0f - colour.a), under.a});
      }
    }
  }
}

}  // namespace engine
