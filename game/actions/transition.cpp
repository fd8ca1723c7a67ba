/*
 * Builds a transition and logs its reason.
 */
#include "game/actions/transition.h"

#include "engine/core/log.h"

namespace game {

Transition::Transition(TypeKey type_, std::string reason_) : type(type_), reason(std::move(reason_)) {
  // Reads the member, because reason_ was moved from.
  engine::Log::info(std::string_view(reason));
}

}  // namespace game
