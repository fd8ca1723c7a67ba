/*
 * Shows a picture at the screen edge for a character out of view, with its distance from the main
 * object. Init, which needs cam and playerControl set beforehand, binds the picture, the label and
 * the character's events. Refresh then hides the picture while the body's bounds meet the frustum;
 * otherwise it finds where the line from the character to the main object enters the view, and
 * Place turns the picture and keeps it on the screen. A knock-out starts a countdown that Refresh
 * runs, while a death despawns the indicator at once.
 */
#include "game/camera/offscreen_indicator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/frustum.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/pools/mega_pool.h"
#include "game/puppet/i_player_control.h"

namespace game {
namespace {

// Degrees from 0 to 180. A zero-length vector gives 0 instead of a division by zero, and the clamp
// stops a rounded 1.0000001 from turning acos into NaN.
float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
  const float denominator = a.length() * b.length();
  if (denominator <= 0) return 0;
  return std::acos(std::clamp(engine::dot(a, b) / denominator, -1.0f, 1.0f)) * 180.0f / engine::kPi;
}

}  // namespace

void OffscreenIndicator::describe(engine::TypeBuilder<OffscreenIndicator>& t) {
  t.field("_spriteAlive", &OffscreenIndicator::_spriteAlive);
  t.field("_spriteDead", &OffscreenIndicator::_spriteDead);
}

void OffscreenIndicator::Init() {
  currentRenderer = object().getComponent<engine::Image>();
  textDistance = object().getComponentInChildren<engine::Text>(true);
  if (engine::Camera* camera = cam.get()) frustrumPlanes = camera->frustumPlanes();
  if (engine::Image* image = currentRenderer.get()) image->sprite = _spriteAlive;
  // Negative means no countdown is running; Refresh counts only from 0 upward.
  _downFor = -1;
  Show(false);
  // Init may run again for another character, so the old subscriptions go before _subscribed is
  // overwritten.
  Unsubscribe();
  if (!playerControl) return;
  targetObject = playerControl->GetBodyTransform();
  playerControl->PlayerDiedEvent.subscribe(this, &OffscreenIndicator::OnDied);
  playerControl->PlayerKnockedOutEvent.subscribe(this, &OffscreenIndicator::OnKnockedOut);
  _subscribed = playerControl;
  // The character seen as a component, or null if it is not one; Refresh and Unsubscribe test this
  // before they touch the interface pointers.
  _playerAlive = dynamic_cast<engine::Component*>(playerControl);
}

void OffscreenIndicator::Unsubscribe() {
  if (_subscribed && _playerAlive) {
    _subscribed->PlayerDiedEvent.unsubscribe(this, &OffscreenIndicator::OnDied);
    _subscribed->PlayerKnockedOutEvent.unsubscribe(this, &OffscreenIndicator::OnKnockedOut);
  }
  _subscribed = nullptr;
}

void OffscreenIndicator::onDestroy() { Unsubscribe(); }

bool OffscreenIndicator::Shown() const { return object().activeSelf(); }

void OffscreenIndicator::Show(bool shown) {
  // Refresh may ask for the same state many times over; setActive runs only on a change.
  if (object().activeSelf() != shown) object().setActive(shown);
}

const engine::Renderer* OffscreenIndicator::TargetRenderer() const {
  // What the character's body draws: its skin, else the first renderer on or under it.
  const engine::Transform* body = targetObject.get();
  if (!body) return nullptr;
  const engine::SceneObject& root = body->object();
  if (const auto* skin = root.getComponentInChildren<engine::SkinnedMeshRenderer>()) return skin;
  return root.getComponentInChildren<engine::Renderer>();
}

void OffscreenIndicator::Refresh(float deltaTime) {
  if (!playerControl || !_playerAlive) return;
  // The countdown comes before the camera lookup, so it goes on even while there is no camera.
  if (_downFor >= 0) {
    _downFor += deltaTime;
    if (_downFor >= kDownSeconds) {
      // Gone for good: the character is forgotten and the indicator hidden.
      playerControl = nullptr;
      Show(false);
      return;
    }
  }
  engine::Camera* camera = cam.get();
  if (!camera) return;
  if (const engine::Transform* main = mainObject.get()) mainObjectPosition = main->position();
  targetObject = playerControl->GetBodyTransform();
  const engine::Transform* target = targetObject.get();
  if (!target) return;

  const engine::Vector3 player = camera->worldToScreenPoint(mainObjectPosition);
  // Holds a screen point, despite the name; z is dropped because the angle below is worked out in
  // the screen plane.
  thisPosViewport = {player.x, player.y, 0};
  const engine::Vector3 from = target->position();
  const engine::Ray ray(from, mainObjectPosition - from);
  frustrumPlanes = camera->frustumPlanes();
  float d1 = 0, d2 = 0;
  // The result is not needed here: if no plane counts as an entry, d1 stays 0 and the point used
  // is the character's own position.
  GetFrustumLineIntersection(frustrumPlanes, ray, {kTolerance, kTolerance, kTolerance}, d1, d2);

  const engine::Renderer* body = TargetRenderer();
  if (body && IsVisibleFrom(*body, *camera)) {
    Show(false);
    return;
  }
  const engine::Vector3 entry = camera->worldToScreenPoint(ray.getPoint(d1));
  intersectPos = {entry.x, entry.y, 0};
  Show(true);
  float angle = std::atan2(intersectPos.y - thisPosViewport.y, intersectPos.x - thisPosViewport.x) * 180.0f / engine::kPi;
  // atan2 gives -180 to 180; a point straight below comes out as -90 and becomes 270.
  if (angle < 0) angle += 360.0f;
  Place(intersectPos, angle);
  // Whole units, rounded down: 12.9 reads 12.
  if (engine::Text* text = textDistance.get())
    text->text = std::to_string(std::abs(static_cast<long>(std::floor(engine::distance(from, mainObjectPosition)))));
}

void OffscreenIndicator::Place(engine::Vector3 screenPoint, float angle) {
  transform().setLocalRotation(engine::Quaternion::fromEuler(0, 0, angle));
  // The opposite turn cancels the picture's, so the label stays upright.
  if (engine::Text* text = textDistance.get()) text->transform().setLocalRotation(engine::Quaternion::fromEuler(0, 0, -angle));
  auto* rect = object().getComponent<engine::RectTransform>();
  if (!rect) return;
  const engine::Canvas* canvas = rect->canvas();
  const float scale = canvas ? std::max(1e-4f, canvas->scaleFactor()) : 1.0f;
  // The whole picture stays on the screen: its centre is kept half its size from the
  // edges it would cross.
  if (canvas) {
    const engine::Rect screen = canvas->screenRect();
    // Limiting the size to the screen keeps the lower clamp bound from passing the upper one,
    // which std::clamp requires. A picture 100 wide at scale 2 on a screen from 0 to 1920 has its
    // centre held between 100 and 1820.
    const float halfWidth = std::min(rect->sizeDelta.x * scale, screen.width) / 2;
    const float halfHeight = std::min(rect->sizeDelta.y * scale, screen.height) / 2;
    screenPoint.x = std::clamp(screenPoint.x, screen.x + halfWidth, screen.x + screen.width - halfWidth);
    screenPoint.y = std::clamp(screenPoint.y, screen.y + halfHeight, screen.y + screen.height - halfHeight);
  }
  rect->anchorMin = rect->anchorMax = engine::Vector2::zero();
  // Pixels become canvas units: 1820 at scale 2 is 910.
  rect->anchoredPosition = {screenPoint.x / scale, screenPoint.y / scale};
}

bool OffscreenIndicator::IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera) {
  return engine::testPlanesAABB(camera.frustumPlanes(), renderer.bounds());
}

// Clips the line against the six planes: the farthest entry and the nearest exit bound the visible
// stretch. Entries at 2 and 5 with exits at 9 and 7 give d1 = 5 and d2 = 7. Returns false when
// either kind of crossing is absent.
bool OffscreenIndicator::GetFrustumLineIntersection(const std::array<engine::Plane, 6>& planes, const engine::Ray& ray,
                                                    engine::Vector3 tolerance, float& d1, float& d2) {
  d1 = 0;
  d2 = 0;
  bool entered = false, exited = false;
  float lastEntryAngle = 0, lastExitAngle = 0;
  for (const engine::Plane& plane : planes) {
    // Degrees by which the ray is off parallel to the plane: a normal at 60 degrees to the ray
    // gives 30. Nearly parallel planes are skipped, since their crossings lie very far away or
    // nowhere.
    const float c = std::abs(AngleBetween(plane.normal, ray.direction) - 90.0f);
    if (c < 2.0f || (c < lastEntryAngle && c < lastExitAngle)) continue;
    float distance = 0;
    const bool hit = plane.raycast(ray, distance);
    const bool inside = plane.getDistanceToPoint(ray.origin) >= 0;
    // An entry is a hit from outside, or no hit from inside, where the crossing lies behind the
    // origin. The other two cases are exits.
    if (hit != inside) {
      d1 = entered ? std::max(d1, distance) : distance;
      entered = true;
      lastEntryAngle = c;
    } else {
      d2 = exited ? std::min(d2, distance) : distance;
      exited = true;
      lastExitAngle = c;
    }
  }
  if (!entered || !exited) return false;
  // Reversed distances mean entry and exit leave no common stretch; the swap only orders the ends,
  // and the box test decides the result.
  if (d1 > d2) std::swap(d1, d2);
  engine::Bounds box;
  box.setMinMax(engine::min(ray.getPoint(d1), ray.getPoint(d2)), engine::max(ray.getPoint(d1), ray.getPoint(d2)));
  box.expand(tolerance * 2.0f);
  return engine::testPlanesAABB(planes, box);
}

engine::Vector2 OffscreenIndicator::WorldToCanvasPosition(const engine::Canvas& canvas, const engine::Camera& camera,
                                                          engine::Vector3 position) {
  const engine::Vector3 viewport = camera.worldToViewportPoint(position);
  const engine::Rect rect = canvas.screenRect();
  const float scale = std::max(1e-4f, canvas.scaleFactor());
  // Viewport fractions become canvas units: x = 0.5 on a 1920 wide screen at scale 2 gives 480.
  return {viewport.x * rect.width / scale, viewport.y * rect.height / scale};
}

bool OffscreenIndicator::LineSegmentsIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                                  engine::Vector2 p4, engine::Vector2& point) {
  // Zero means parallel, so overlapping segments on one line also return false. Otherwise u and v
  // are the fractions along each segment, ends included: (0,0)-(4,4) and (0,4)-(4,0) give d = -32,
  // u = 0.5 and the point (2,2).
  const float d = (p2.x - p1.x) * (p4.y - p3.y) - (p2.y - p1.y) * (p4.x - p3.x);
  if (d == 0) return false;
  const float u = ((p3.x - p1.x) * (p4.y - p3.y) - (p3.y - p1.y) * (p4.x - p3.x)) / d;
  const float v = ((p3.x - p1.x) * (p2.y - p1.y) - (p3.y - p1.y) * (p2.x - p1.x)) / d;
  if (u < 0 || u > 1 || v < 0 || v > 1) return false;
  point = {p1.x + u * (p2.x - p1.x), p1.y + u * (p2.y - p1.y)};
  return true;
}

void OffscreenIndicator::OnKnockedOut() {
  if (engine::Image* image = currentRenderer.get()) image->sprite = _spriteDead;
  // From here a later death is no longer heard; the countdown in Refresh hides the indicator
  // instead.
  Unsubscribe();
  _downFor = 0;
}

void OffscreenIndicator::OnDied(IPlayerControl*) {
  // Has to precede gameOver, which clears _playerAlive; without that handle Unsubscribe would skip
  // the events.
  Unsubscribe();
  gameOver();
}

void OffscreenIndicator::CombatEnds() { MegaPool::Despawn(&object()); }

void OffscreenIndicator::gameOver() {
  // Cleared before the despawn, so a later Refresh returns at once until Init binds a new
  // character.
  playerControl = nullptr;
  targetObject = nullptr;
  _playerAlive = nullptr;
  CombatEnds();
}

}  // namespace game
