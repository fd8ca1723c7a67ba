#pragma once
// The vault: once both dynamite spots hold a charge, the first goes off after 1 s
// (its spot vanishes, `_explosion1` shows), the second after 1.5 s, and after 2 s the
// vault door is gone. Nothing happens before both spots are ready, whatever the order.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace game {

class PlayersManager;
class TNTSpot;

class RobberyVault : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<RobberyVault>& t);

  static constexpr float kFirstBlast = 1.0f;
  static constexpr float kSecondBlast = 1.5f;
  static constexpr float kDoorGone = 2.0f;

  void update() override;

  engine::Ref<TNTSpot> _tntSpot1;
  engine::Ref<TNTSpot> _tntSpot2;
  engine::Ref<engine::SceneObject> _explosion1;
  engine::Ref<engine::SceneObject> _explosion2;
  engine::Ref<engine::SceneObject> vaultDoor;
  PlayersManager* _playersManager = nullptr;  // not used
  float t = 0;
};

}  // namespace game
