#pragma once
// Draws a camera's view of the enabled mesh renderers on its culling mask into an image,
// on the CPU: each renderer in its flat main colour ("_Color", unlit), with a depth test,
// sampled once at each pixel's centre. Cameras with a target texture make their images
// this way with or without a display (see RenderSystem), so game logic that reads a
// render texture sees the same pixels headless and in the window; the window's own
// renderer never draws into render textures.
//
// Meant for small targets (tens of pixels a side): the cost is the renderers' vertices
// plus the pixels their triangles cover. Both faces of a triangle are drawn. Triangles
// with a corner behind the eye are skipped (they are not clipped), and pixels whose depth
// lies outside the near and far planes are not drawn. A colour with alpha below 1 is
// blended over what is already there, in the order the renderers were enabled, without
// writing depth.
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Camera;
class MeshRenderer;
class RenderTexture;

class SoftwareRasterizer {
 public:
  // Draws into `image` over what it holds (the caller clears it as the camera says).
  // The image spans the camera's view rectangle.
  void render(const Camera& camera, RenderTexture& image);

 private:
  void drawRenderer(const MeshRenderer& renderer, const Matrix4x4& viewProjection, RenderTexture& image);

  std::vector<float> depth_;       // per pixel, normalised device z of the nearest opaque surface
  std::vector<Vector4> screen_;    // per vertex: pixel x, pixel y, device z, 1 / clip w (<= 0: behind)
  std::vector<MeshRenderer*> renderers_;
};

}  // namespace engine
