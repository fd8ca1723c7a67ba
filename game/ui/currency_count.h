#pragma once
// Shows the player's coins: before its first frame it writes the saved `currency` in
// decimal into the text component on its object.
//
//   {"type": "CurrencyCount"} next to a {"type": "Text"}
#include "engine/core/component.h"

namespace game {

class IGameDataControl;

class CurrencyCount : public engine::Component {
 public:
  IGameDataControl* _gameDataControl = nullptr;

  void onStart() override;

  static void describe(engine::TypeBuilder<CurrencyCount>& t);
};

}  // namespace game
