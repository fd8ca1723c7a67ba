#pragma once
// Next to the body animation controller: turns the walk clip's events (sent by method
// name) into pushes on the physical body. Leg pushes act on the foot at the end of the
// leg chain (forward along the facing direction, up along world up):
//   KickLeftLegForward / KickRightLegForward   (1.5, 2)
//   KickLeftLegUp / KickRightLegUp             (0, 3)
//   KickLeftLegBack   left (-0.9, -1.5), then right (0, 2.5); KickRightLegBack mirrored
//   PushSpineUp / PushSpineUpSlightly          spine, world up * 8.5 / * 2.5
// The body physics skips them while the puppet is knocked out or staggered.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class CharacterPhysics;

class SendAnimationMessages : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<SendAnimationMessages>& t);

  bool onMessage(std::string_view name, const engine::MessageArg& arg) override;

  engine::Ref<CharacterPhysics> characterPhysics;
};

}  // namespace game
