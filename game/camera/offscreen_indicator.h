#pragma once
// One off-screen indicator: an image with a distance text, kept at the edge of the
// screen toward a character that the camera does not see, turned to point at it, with
// its distance from the main player in whole units. While the character is on screen
// the indicator hides. When the character is knocked out the image shows the "down"
// picture and two seconds later the indicator goes for good; when it dies the
// indicator forgets it and goes back to its pool.
//
// The indicator is placed on its canvas from the bottom-left corner (its anchors at
// (0, 0)): the screen point divided by the canvas's scale, kept far enough from the
// screen's edges that the whole picture shows. It is hidden by deactivating
// its object, so its control refreshes it each frame after all updates (Refresh).
//
//   {"type": "OffscreenIndicator", "_spriteAlive": "Textures/UI/FollowerAlive.png",
//    "_spriteDead": "Textures/UI/FollowerDown.png"}
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Renderer;
class Text;
class Transform;
}  // namespace engine

namespace game {

class IPlayerControl;

class OffscreenIndicator : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<OffscreenIndicator>& t);

  static constexpr float kDownSeconds = 2;
  static constexpr float kTolerance = 1;

  void Init();
  // The per-frame work, skipped once the character is forgotten.
  void Refresh(float deltaTime);
  void onDestroy() override;
  // Back to the pool.
  void CombatEnds();
  // Forgets the character and goes back to the pool.
  void gameOver();

  static bool IsVisibleFrom(const engine::Renderer& renderer, const engine::Camera& camera);
  // Where a ray meets a frustum: d1 the entry, d2 the exit distance. False when there
  // is no entry or no exit, or when the box spanning the two points (enlarged by
  // `tolerance` on each side) misses the frustum.
  static bool GetFrustumLineIntersection(const std::array<engine::Plane, 6>& planes, const engine::Ray& ray,
                                         engine::Vector3 tolerance, float& d1, float& d2);
  static engine::Vector2 WorldToCanvasPosition(const engine::Canvas& canvas, const engine::Camera& camera,
                                               engine::Vector3 position);
  static bool LineSegmentsIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3, engine::Vector2 p4,
                                       engine::Vector2& point);

  std::string _spriteAlive;
  std::string _spriteDead;
  IPlayerControl* playerControl = nullptr;
  engine::Ref<engine::Transform> mainObject;
  engine::Vector3 mainObjectPosition{};
  engine::Ref<engine::Transform> targetObject;
  engine::Ref<engine::Camera> cam;
  engine::Vector3 thisPosViewport{};
  engine::Vector3 intersectPos{};
  engine::Ref<engine::Text> textDistance;
  engine::Ref<engine::Image> currentRenderer;
  std::array<engine::Plane, 6> frustrumPlanes{};

  // True while the image and the text show.
  bool Shown() const;
  // True once the character is forgotten (down for 2 s, or dead).
  bool Forgotten() const { return !playerControl; }

 private:
  void Show(bool shown);
  void Place(engine::Vector3 screenPoint, float angle);
  void OnKnockedOut();
  void OnDied(IPlayerControl* character);
  void Unsubscribe();
  const engine::Renderer* TargetRenderer() const;

  float _downFor = -1;  // seconds shown down; below 0 while not down

  engine::Ref<engine::Component> _playerAlive;
  IPlayerControl* _subscribed = nullptr;
};

}  // namespace game
