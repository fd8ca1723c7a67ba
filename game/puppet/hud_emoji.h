#pragma once
// The emoji picture over a character's head: shown for a few seconds (on unscaled time,
// so also while the game is paused), 0.2 s after it is asked for.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace game {

class IActor;
class IPlayerControl;

class HUDEmoji : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<HUDEmoji>& t);

  void onStart() override;
  void Show();
  void Hide();
  void ShowWithTimer(float time);
  void TearsOfJoy(float time) { Picture(_tearsOfJoy, time); }
  void Angry(float time) { Picture(_angry, time); }
  void OpenMouth(float time) { Picture(_openMouth, time); }
  void Confouded(float time) { Picture(_confounded, time); }
  void SmileWithSunglasses(float time) { Picture(_smileWithSunglasses, time); }

  engine::Ref<engine::SceneObject> _hudObject;
  engine::Ref<engine::Image> _image;
  std::string _angry, _confounded, _dizzy, _openMouth, _tearsOfJoy, _slightlySmile, _smileWithSunglasses;
  IActor* _playerActor = nullptr;
  IPlayerControl* _playerControl = nullptr;

 private:
  void Picture(const std::string& sprite, float time);
  engine::RoutineHandle timer_{};
};

}  // namespace game
