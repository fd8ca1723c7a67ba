#pragma once
// The achievement detail pop-up of the menu: the achievement's picture, description
// and count. One pop-up serves every row of the achievements window.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace game {

class AchivmentPopUp : public engine::Component {
 public:
  engine::Ref<engine::Image> achiveIcon;
  engine::Ref<engine::Text> achivmentDescription;
  engine::Ref<engine::Text> achivmentsCount;
  engine::Ref<engine::Button> _closeButton;

  void onEnable() override;
  void onDisable() override;

  // Fills the pop-up and shows it.
  void Show(const std::string& picture, const std::string& description, int32_t count);
  void Close();

  static void describe(engine::TypeBuilder<AchivmentPopUp>& t);
};

}  // namespace game
