#pragma once
// The fish in the bucket: a body on layer 8 (the puppet) entering the fish's trigger
// volume sets the trigger "hit" on the fish's animation controller; the slap clip calls
// FishHit() (an animation event), which throws the fish's own body: an explosion force
// of 200 at the world point (0, 5, 0), radius 3, upward modifier 3.
//
//   {"type": "FishEvent"}  (with an Animator, a Rigidbody and a trigger collider)
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Animator;
}

namespace game {

class FishEvent : public engine::Component {
 public:
  static constexpr float kForce = 200;
  static constexpr engine::Vector3 kCenter{0, 5, 0};
  static constexpr float kRadius = 3;
  static constexpr float kUpwards = 3;
  static constexpr int kCharacterLayer = 8;

  engine::Ref<engine::Animator> _animator;

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;
  bool onMessage(std::string_view name, const engine::MessageArg& arg) override;
  void FishHit();

  static void describe(engine::TypeBuilder<FishEvent>&) {}
};

}  // namespace game
