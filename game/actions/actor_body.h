#pragma once
// The actor's access to the animation of its character: parameters go through the
// character's hub; layer weights, the playing clip's time and seeking use the
// character's animation controller directly.
#include "engine/core/component.h"
#include "game/actions/i_actor_body.h"

namespace game {

class ActorBody : public engine::Component, public IActorBody {
 public:
  static void describe(engine::TypeBuilder<ActorBody>& t);

  IPlayerControl* GetPlayerControl() const override { return _playerControl; }
  void SetPlayerControl(IPlayerControl* value) override { _playerControl = value; }
  DragControl* GetDragControl() const override { return _dragControl; }

  void SetBool(std::string_view name, bool value) override;
  void SetFloat(std::string_view name, float value) override;
  void SetInteger(std::string_view name, int value) override;
  void SetTrigger(std::string_view name) override;
  void SetLayerWeight(int layerIndex, float weight) override;
  // The length of the clip playing on layer 0 times layer 0's normalised time; 0
  // without a controller or a clip.
  float ClipTime() const override;
  // Plays "Base Layer." + that clip's name on layer 0 at normalised time t.
  void SeekToClipTime(float t) override;
  engine::Animator* GetAnimator() const override;

 private:
  IPlayerControl* _playerControl = nullptr;
  DragControl* _dragControl = nullptr;
};

}  // namespace game
