#pragma once
// The character's door to its two animation controllers (AnimationControl): the body
// animation controller (parameters, events) and the ragdoll animation controller
// that animates the skeleton the joints follow.
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class AimIK;
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class AnimationEventHandler;

class IAnimationControl {
 public:
  virtual ~IAnimationControl() = default;

  // The body animation controller.
  virtual engine::Animator* GetAnimator() const = 0;
  virtual void SetAnimator(engine::Animator* animator) = 0;
  virtual AnimationEventHandler* GetAnimationEventHandler() const = 0;
  virtual void SetAnimationEventHandler(AnimationEventHandler* handler) = 0;

  // Every animation event by name; "Die" is followed by AnimationEventDie.
  engine::Event<const std::string&> AnimationEventCall;
  engine::Event<> AnimationEventDie;
  engine::Event<engine::Vector3> OnDeltaPosition;
  engine::Event<engine::Quaternion> OnDeltaRotation;

  // A "health" change sets the trigger "Hit".
  virtual void AttributeChanged(const std::string& attributeName, const std::string& oldValue,
                                const std::string& newValue) = 0;
  // Sets the trigger "Die".
  virtual void PlayerStartDying() = 0;
  virtual void SetModel(engine::SceneObject& model) = 0;
  virtual void Dispose() = 0;
  virtual void SetBool(std::string_view name, bool value) = 0;
  virtual void SetFloat(std::string_view name, float value) = 0;
  virtual void SetInteger(std::string_view name, int value) = 0;
  virtual void SetTrigger(std::string_view name) = 0;
  virtual void SetRagdollAnimatorEnabled(bool enabled) = 0;
  // Plays the state on the ragdoll animation controller, then on the body one.
  virtual void PlayState(std::string_view state) = 0;
  virtual engine::AimIK* GetAimIK() const = 0;
};

}  // namespace game
