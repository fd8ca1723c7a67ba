#pragma once
// Remembers where the main player has been and puts it back on solid ground: every
// 0.12 s of game time the body centre is added to a history of at most 50 positions
// (about 6 s of track). Revive walks the history from the newest entry, casts 10 units
// straight down against the "Ground" layer and, at the first hit, moves the body centre
// to the hit object's position raised by 2, gets the puppet up (ending the knock-out of
// its fall), raises OnRevived and returns true; or returns false and changes nothing
// when no entry is above ground.
//
//   {"type": "ReviveContoller"}
#include <deque>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/math/vector3.h"

namespace game {

class IPlayerControl;
class PlayersManager;

class ReviveContoller : public engine::Component {
 public:
  static constexpr float kSampleSeconds = 0.12f;
  static constexpr size_t kHistoryLength = 50;

  PlayersManager* _playersManager = nullptr;
  IPlayerControl* _playerControl = nullptr;
  float t = 0;
  std::deque<engine::Vector3> _positionHistory;
  engine::Event<> OnRevived;

  void onCreate() override;
  void onDestroy() override;
  void update() override;
  bool Revive();

  static void describe(engine::TypeBuilder<ReviveContoller>& t);

 private:
  void OnMainPlayerRegistered(IPlayerControl* player) { _playerControl = player; }
};

}  // namespace game
