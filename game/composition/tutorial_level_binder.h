#pragma once
// Chooses between two level binders by the player's tutorial progress: the second one's
// object is activated once the tutorial was passed, the first one's before.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class IGameDataControl;
class LevelBinder;

class TutorialLevelBinder : public engine::Component {
 public:
  IGameDataControl* _gameDataControl = nullptr;
  std::vector<engine::Ref<LevelBinder>> _binder;

  void onCreate() override;

  static void describe(engine::TypeBuilder<TutorialLevelBinder>& t);
};

}  // namespace game
