#pragma once
// The achievements window: one row per achievement definition, in order. A definition
// without a progress record counts as not earned (with a warning naming it); rows
// without a definition stay locked, and definitions beyond the last row are not shown
// (with a warning naming each).
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/data/achievement_progress_data.h"

namespace game {

class Achivment;
class IGameDataControl;

class AchivmnetWindow : public engine::Component {
 public:
  std::vector<engine::Ref<Achivment>> _achivments;
  engine::Ref<engine::Button> _closeButton;
  IGameDataControl* _gameDataControl = nullptr;
  std::vector<std::shared_ptr<AchievementProgressData>> achievementProgressDatas;

  void onEnable() override;
  void onDisable() override;
  // Reads the definitions and records and fills the rows.
  void onStart() override;
  void Close();

  static void describe(engine::TypeBuilder<AchivmnetWindow>& t);
};

}  // namespace game
