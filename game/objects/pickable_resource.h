#pragma once
// A pick-up: the first touch by a body part on the "Character" layer consumes it (its
// object goes inactive, `destroyEffect` comes on, the pooled `physicsShell` goes back
// to its pool). The character's own collision component sees the same touch and
// changes the attribute `attributeName` by `value`.
//
// The consumption waits for the end of the physics step in which the touch happened:
// every body part touching it in that step is reported to the character first, and
// the character counts one pick-up per object and step, so the attribute changes once
// whichever way the physics engine orders the messages.
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/objects/i_pickable.h"

namespace game {

class PickableResource : public engine::Component, public IPickable {
 public:
  static void describe(engine::TypeBuilder<PickableResource>& t);

  std::string AttributeName() const override { return attributeName; }
  float Value() const override { return value; }
  // Touched and about to go (or gone): a pooled pick-up is made present again by its pool.
  bool Consumed() const { return consumePending_; }

  void onEnable() override { consumePending_ = false; }
  void onTriggerEnter(engine::Collider& other) override;
  void fixedUpdate() override;

  float value = 0;
  std::string attributeName;
  engine::Ref<engine::SceneObject> destroyEffect;
  std::shared_ptr<engine::ObjectTemplate> pickingEffect;
  engine::Ref<engine::SceneObject> mesh;
  engine::Ref<engine::SceneObject> physicsShell;
  bool destroy = true;

 private:
  void Consume();
  bool consumePending_ = false;
};

}  // namespace game
