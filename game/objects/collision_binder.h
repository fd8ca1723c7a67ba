#pragma once
// Sits on a body part and forwards the part's trigger and contact notifications,
// together with its own scene object, to whoever listens (a character's collision
// component hooks every binder of its model at spawn).
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

namespace game {

class CollisionBinder : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<CollisionBinder>&) {}

  engine::Event<engine::SceneObject&, engine::Collider&> OnTriggerEnterAction;
  engine::Event<engine::SceneObject&, engine::Collider&> OnTriggerStayAction;
  engine::Event<engine::SceneObject&, const engine::Collision&> OnCollisionEnterAction;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
