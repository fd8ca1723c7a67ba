#pragma once
// One row of the achievements window: the achievement's picture and name. An earned
// achievement (counter above 0) shows its small icon and opens the shared detail
// pop-up when tapped; a locked one shows the locked picture and cannot be tapped.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace game {

class AchievementData;
class AchivmentPopUp;

class Achivment : public engine::Component {
 public:
  engine::Ref<engine::Image> achiveImage;
  engine::Ref<engine::Text> achiveName;
  std::string unactiveState;  // the locked picture (content path)
  AchivmentPopUp* achivmentPopUp = nullptr;
  engine::Ref<engine::Button> button;
  std::string description;
  int32_t count = 0;

  void onEnable() override;
  void onDisable() override;

  // Locked picture, button disabled, no description, count 0.
  void ResetToLocked();
  void SetActive(const AchievementData& data, int32_t counter);
  // Locked look; the description and count are kept for later.
  void SetLocked(const AchievementData& data, int32_t counter);
  bool Interactable() const { return button && button->interactable; }

  static void describe(engine::TypeBuilder<Achivment>& t);

 private:
  void OpenPopUp();
};

}  // namespace game
