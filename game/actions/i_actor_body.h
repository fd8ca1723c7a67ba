#pragma once
// The actor component for the animation parameters of the actor's character: it
// forwards parameters to the character's hub and reads and seeks the clip playing on
// the character's animation controller.
//
// The operations beyond the character have defaults that raise NotImplementedError, so
// that stand-ins which only carry the character need not spell them out.
#include <string_view>

#include "game/util/not_implemented_error.h"

namespace engine {
class Animator;
}

namespace game {

class IPlayerControl;
class DragControl;

class IActorBody {
 public:
  virtual ~IActorBody() = default;

  virtual IPlayerControl* GetPlayerControl() const = 0;
  virtual void SetPlayerControl(IPlayerControl* value) = 0;

  virtual DragControl* GetDragControl() const { throw NotImplementedError(); }
  virtual void SetBool(std::string_view name, bool value) {
    (void)name, (void)value;
    throw NotImplementedError();
  }
  virtual void SetFloat(std::string_view name, float value) {
    (void)name, (void)value;
    throw NotImplementedError();
  }
  virtual void SetInteger(std::string_view name, int value) {
    (void)name, (void)value;
    throw NotImplementedError();
  }
  virtual void SetTrigger(std::string_view name) {
    (void)name;
    throw NotImplementedError();
  }
  virtual void SetLayerWeight(int layerIndex, float weight) {
    (void)layerIndex, (void)weight;
    throw NotImplementedError();
  }
  // Seconds into the first clip playing on layer 0.
  virtual float ClipTime() const { throw NotImplementedError(); }
  // Plays that clip's state on layer 0 at normalised time t.
  virtual void SeekToClipTime(float t) {
    (void)t;
    throw NotImplementedError();
  }
  // The character's animation controller (null while there is none).
  virtual engine::Animator* GetAnimator() const { throw NotImplementedError(); }
};

}  // namespace game
