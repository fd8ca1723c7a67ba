#pragma once
// Sits next to the body animation controller in a character model and turns the
// animation events of the body animation (sent by method name) into one event with a
// fixed text: Shoot, Die, Done, Hit, Land, Strike, slash, slashDone, JumpSlash. The
// foot marks FootL and FootR are accepted and ignored. The delta events are relays
// that no animation raises.
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace game {

class AnimationEventHandler : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<AnimationEventHandler>&) {}

  void onCreate() override;
  bool onMessage(std::string_view name, const engine::MessageArg& arg) override;

  engine::Event<const std::string&> AnimationEventCall;
  engine::Event<engine::Vector3> deltaPositionEvent;
  engine::Event<engine::Quaternion> deltaRotationEvent;
  engine::Ref<engine::Animator> _animator;
};

}  // namespace game
