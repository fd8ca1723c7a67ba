#pragma once
// A camera: how the scene is projected onto the screen (or onto a render texture).
//
// Looks along its object's forward (+z) axis. Spaces:
//   screen    pixels of its target (the Screen or its targetTexture), origin at the
//             bottom-left, y up; z is the distance in front of the camera in world units
//   viewport  the camera's view rectangle as 0..1 on both axes, origin bottom-left
// The view rectangle `rect` (x, y, width, height as fractions of the target) places
// the viewport on the screen.
//
// Authored as {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3,
// "farClipPlane": 1000, "orthographic": false, "orthographicSize": 5, "depth": 0,
// "clearFlags": 0, "backgroundColor": [0.19, 0.3, 0.47, 0], "rect": [0, 0, 1, 1],
// "targetTexture": "RenderTextures/Chalk.json"}. The main camera is the first
// enabled camera whose object is tagged "MainCamera".
#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/math/frustum.h"
#include "engine/math/math.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { kSolidColor = 0, kDepthOnly = 1, kNothing = 2 };

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  // Settings.
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  float depth = 0.0f;             // cameras draw in ascending depth
  CameraClearFlags clearFlags = CameraClearFlags::kSolidColor;
  Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
  Vector4 rect{0.0f, 0.0f, 1.0f, 1.0f};
  std::shared_ptr<RenderTexture> targetTexture;
  int cullingMask = -1;  // layers drawn, one bit per layer

  // Raised after this camera's image is made (each frame, also headless, by the
  // RenderSystem): `source` holds the camera's image, `destination` is its target
  // texture or null for the screen. Image effects subscribe here.
  Event<RenderTexture&, RenderTexture*> renderImage;
  // Raised after this camera has rendered, after renderImage.
  Event<Camera&> postRender;

  // The first enabled camera tagged "MainCamera" in the current world, or null.
  static Camera* main();
  // Every enabled camera of the world (default: the current one), in ascending depth
  // (cameras of equal depth in the order they were enabled).
  static std::vector<Camera*> allCameras(const World* world = nullptr);
  // The same into `out` (cleared first), reusing its storage.
  static void allCameras(std::vector<Camera*>& out, const World* world = nullptr);

  // Pixel size of the target (targetTexture, else the Screen) and of the view rectangle.
  int targetWidth() const;
  int targetHeight() const;
  float pixelWidth() const;
  float pixelHeight() const;
  // Width over height of the view rectangle, unless overridden.
  float aspect() const;
  void setAspect(float aspect) { aspectOverride_ = aspect; }
  void resetAspect() { aspectOverride_ = 0.0f; }

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;
  Matrix4x4 projectionMatrix() const;
  Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  // Points behind the camera still map (mirrored), with a negative z.
  Vector3 worldToScreenPoint(Vector3 world) const;
  Vector3 worldToViewportPoint(Vector3 world) const;
  // z is the distance in front of the camera.
  Vector3 viewportToWorldPoint(Vector3 viewport) const;
  Vector3 screenToWorldPoint(Vector3 screen) const;
  Vector3 screenToViewportPoint(Vector3 screen) const;
  Vector3 viewportToScreenPoint(Vector3 viewport) const;
  // A ray from the near plane through the point (z ignored).
  Ray screenPointToRay(Vector3 screen) const;
  Ray viewportPointToRay(Vector3 viewport) const;
  // Left, right, bottom, top, near, far; normals point inside.
  std::array<Plane, 6> frustumPlanes() const { return calculateFrustumPlanes(viewProjectionMatrix()); }

  void onEnable() override;
  void onDisable() override;

  static void describe(TypeBuilder<Camera>& t);

 private:
  float aspectOverride_ = 0.0f;
};

}  // namespace engine
