#pragma once
namespace game {

// Marks the ragdoll model of a character.
class IRagdollModel {
 public:
  virtual ~IRagdollModel() = default;
};

}  // namespace game
