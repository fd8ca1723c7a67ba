#pragma once
// Marks the ragdoll model of a character (an empty marker component).
#include "engine/core/component.h"
#include "game/puppet/i_ragdoll_model.h"

namespace game {

class RagdollModel : public engine::Component, public IRagdollModel {
 public:
  static void describe(engine::TypeBuilder<RagdollModel>&) {}
};

}  // namespace game
