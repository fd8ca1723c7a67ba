/*
 * Keeps one list of enabled cameras for all worlds and converts points between world, viewport and
 * screen space. Matrices are worked out on each call from the transform and the public settings,
 * so a changed setting counts at once. A world point passes through the view and projection
 * matrices to the viewport, then through `rect` and the target size to pixels; picking goes the
 * opposite way and ends in a ray. The third component stays the view-space depth throughout, which
 * is what lets a point be converted back.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
// Enabled cameras, in the order they were enabled; filtered by world when read. Refs,
// so a camera torn down without onDisable (its world destroyed) reads as gone.
std::vector<Ref<Camera>>& cameraList() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}
// Drops the cameras that are gone; allocates nothing.
std::vector<Ref<Camera>>& liveCameras() {
  auto& list = cameraList();
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Camera>& c) { return !c; }), list.end());
  return list;
}
}  // namespace

// A camera enabled again goes to the end of the list, which can change what main() returns and how
// cameras of equal depth are ordered.
void Camera::onEnable() { cameraList().push_back(Ref<Camera>(this)); }

void Camera::onDisable() {
  auto& cameras = cameraList();
  cameras.erase(std::remove_if(cameras.begin(), cameras.end(), [this](const Ref<Camera>& c) { return !c || c.get() == this; }),
                cameras.end());
}

// Gone cameras are dropped before the loop, so each ref can be dereferenced. The sort compares
// strictly, leaving ties alone: depths 1, 0, 1 come out as second, first, third.
void Camera::allCameras(std::vector<Camera*>& out, const World* world) {
  out.clear();
  if (!world) world = World::current();
  for (const Ref<Camera>& ref : liveCameras()) {
    Camera* c = ref.get();
    if (&c->world() == world && c->isActiveAndEnabled()) out.push_back(c);
  }
  // A stable insertion sort: there are few cameras, and it needs no buffer.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t k = i; k > 0 && out[k]->depth < out[k - 1]->depth; --k) std::swap(out[k], out[k - 1]);
}

std::vector<Camera*> Camera::allCameras(const World* world) {
  std::vector<Camera*> out;
  allCameras(out, world);
  return out;
}

// Follows the order of enabling and ignores depth: with two tagged cameras, the one enabled
// earlier wins.
Camera* Camera::main() {
  World* world = World::current();
  for (const Ref<Camera>& ref : liveCameras()) {
    Camera* c = ref.get();
    if (&c->world() == world && c->isActiveAndEnabled() && c->object().compareTag(kMainCameraTag)) return c;
  }
  return nullptr;
}

int Camera::targetWidth() const { return targetTexture ? std::max(1, targetTexture->width()) : Screen::width(); }
int Camera::targetHeight() const { return targetTexture ? std::max(1, targetTexture->height()) : Screen::height(); }
// The small floor keeps aspect() and screenToViewportPoint from dividing by zero when the view
// rectangle is empty.
float Camera::pixelWidth() const { return std::max(1e-3f, rect.z * static_cast<float>(targetWidth())); }
float Camera::pixelHeight() const { return std::max(1e-3f, rect.w * static_cast<float>(targetHeight())); }

// Zero or a negative override counts as none, which is how resetAspect works.
float Camera::aspect() const { return aspectOverride_ > 0.0f ? aspectOverride_ : pixelWidth() / pixelHeight(); }

Matrix4x4 Camera::cameraToWorldMatrix() const {
  const Transform& t = transform();
  return Matrix4x4::trs(t.position(), t.rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // The inverse of the rigid placement (scale does not change what a camera sees).
  const Transform& t = transform();
  const Quaternion q = t.rotation();
  const Vector3 r = q * Vector3::right(), u = q * Vector3::up(), f = q * Vector3::forward();
  const Vector3 eye = t.position();
  Matrix4x4 v = Matrix4x4::identity();
  // Each row holds a camera axis, and its last entry moves the eye to the origin. For an unrotated
  // camera at (0, 0, -10), the world origin gets z = 0 + 10, so depth is positive in front.
  v.setRow(0, {r.x, r.y, r.z, -dot(r, eye)});
  v.setRow(1, {u.x, u.y, u.z, -dot(u, eye)});
  v.setRow(2, {f.x, f.y, f.z, -dot(f, eye)});
  return v;
}

Matrix4x4 Camera::projectionMatrix() const {
  const float nearPlane = std::max(1e-4f, nearClipPlane);
  // Far always stays beyond near, so the depth range is never empty: near 0.3 with far 0.1 gives a
  // far plane of 0.301.
  const float farPlane = std::max(nearPlane + 1e-3f, farClipPlane);
  if (orthographic) {
    const float h = orthographicSize;
    const float w = h * aspect();
    return Matrix4x4::orthographic(-w, w, -h, h, nearPlane, farPlane);
  }
  return Matrix4x4::perspective(fieldOfView, aspect(), nearPlane, farPlane);
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
  const Vector3 view = worldToCameraMatrix().multiplyPoint3x4(world);
  const Vector4 clip = projectionMatrix() * Vector4{view.x, view.y, view.z, 1.0f};
  float w = clip.w;
  // A point in the plane of the camera has w near zero. It is pushed away from zero with its sign
  // kept, so points behind still come out mirrored.
  if (std::fabs(w) < 1e-7f) w = w < 0.0f ? -1e-7f : 1e-7f;
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

// With rect (0.5, 0, 0.5, 1) on a target 800 wide, viewport x 0.5 gives (0.5 + 0.25) * 800 = 600.
// screenToViewportPoint undoes it: (600 - 400) / 400 = 0.5.
Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
  return {(rect.x + viewport.x * rect.z) * static_cast<float>(targetWidth()),
          (rect.y + viewport.y * rect.w) * static_cast<float>(targetHeight()), viewport.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
  return {(screen.x - rect.x * static_cast<float>(targetWidth())) / pixelWidth(),
          (screen.y - rect.y * static_cast<float>(targetHeight())) / pixelHeight(), screen.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
  // The point of view space at depth z whose projection is the viewport point.
  const float ndcX = viewport.x * 2.0f - 1.0f, ndcY = viewport.y * 2.0f - 1.0f;
  Vector3 view;
  if (orthographic) {
    view = {ndcX * orthographicSize * aspect(), ndcY * orthographicSize, viewport.z};
  } else {
    // Half the view height at depth z is tan(fov / 2) * z: at 90 degrees and depth 10, viewport y
    // 1 lies 10 units up. At depth 0 every viewport point falls on the eye itself. The field of
    // view and aspect must be used as in projectionMatrix, or points would not convert back.
    const float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    view = {ndcX * tanHalf * aspect() * viewport.z, ndcY * tanHalf * viewport.z, viewport.z};
  }
  return cameraToWorldMatrix().multiplyPoint3x4(view);
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Ray Camera::viewportPointToRay(Vector3 viewport) const {
  // The same floor as in projectionMatrix, so the ray starts on the plane used for projection. It
  // also keeps that point apart from the eye, which the perspective direction below needs.
  const float nearPlane = std::max(1e-4f, nearClipPlane);
  const Vector3 onNear = viewportToWorldPoint({viewport.x, viewport.y, nearPlane});
  // Orthographic rays are all parallel to the view direction; perspective rays spread out from the
  // eye.
  if (orthographic) return Ray(onNear, transform().forward());
  return Ray(onNear, onNear - transform().position());
}

Ray Camera::screenPointToRay(Vector3 screen) const { return viewportPointToRay(screenToViewportPoint(screen)); }

// The aspect override is not among the fields, so it can only be set from code.
void Camera::describe(TypeBuilder<Camera>& t) {
  t.field("fieldOfView", &Camera::fieldOfView);
  t.field("nearClipPlane", &Camera::nearClipPlane);
  t.field("farClipPlane", &Camera::farClipPlane);
  t.field("orthographic", &Camera::orthographic);
  t.field("orthographicSize", &Camera::orthographicSize);
  t.field("depth", &Camera::depth);
  t.field("clearFlags", &Camera::clearFlags);
  t.field("backgroundColor", &Camera::backgroundColor);
  t.field("rect", &Camera::rect);
  t.field("targetTexture", &Camera::targetTexture);
  t.field("cullingMask", &Camera::cullingMask);
}

}  // namespace engine
