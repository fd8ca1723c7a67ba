#pragma once
// A small widget on the interface canvas that follows one character: a selection
// pointer while its character is the selected main player, an emoji on request, and
// gone when its character dies. Made by PlayerControl::CreateHUD.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/composition/service_locator.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class HUDEmoji;
class IActor;
class IPlayerControl;
class PlayersManager;

class HUDView : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<HUDView>& t);

  void onCreate() override;
  void onStart() override;
  void lateUpdate() override;
  void onDisable() override;
  void onDestroy() override;

  engine::Ref<engine::RectTransform> targetCanvas;
  IPlayerControl* playerControl = nullptr;
  IActor* playerActor = nullptr;
  engine::Ref<engine::SceneObject> AIState;
  engine::Ref<HUDEmoji> hudEmoji;
  engine::Ref<engine::SceneObject> hudPointer;

 private:
  void OnSelectionChanged(IPlayerControl* selected);
  void OnDied(IPlayerControl* hub);
  void ShowPointer(bool show);
  ServiceLocator hudLocator;
  PlayersManager* players_ = nullptr;
  IPlayerControl* diedSubscribed_ = nullptr;
};

}  // namespace game
