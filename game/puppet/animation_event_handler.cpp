/*
 * Filters incoming animation messages by name and raises the listed ones as a single text event.
 */
#include "game/puppet/animation_event_handler.h"

#include <array>

#include "engine/core/scene_object.h"

namespace game {

namespace {
constexpr std::array<const char*, 9> kRelayed = {"Shoot", "Die", "Done", "Hit", "Land", "Strike", "slash", "slashDone", "JumpSlash"};
}

void AnimationEventHandler::onCreate() { _animator = object().getComponent<engine::Animator>(); }

bool AnimationEventHandler::onMessage(std::string_view name, const engine::MessageArg&) {
  if (name == "FootL" || name == "FootR") return true;
  // The comparison is exact, case included: "slash" is relayed, while "Slash" matches nothing and
  // gives false.
  for (const char* relayed : kRelayed)
    if (name == relayed) {
      const std::string text(relayed);
      AnimationEventCall.raise(text);
      return true;
    }
  return false;
}

}  // namespace game
