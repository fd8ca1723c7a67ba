/*
 * Copies a picture, a description and a count into its widgets and then activates its own object;
 * the close button deactivates it again. Nothing is kept between calls, so each Show overwrites
 * what the previous row left.
 */
#include "game/ui/achivment_pop_up.h"

#include "engine/core/scene_object.h"

namespace game {

void AchivmentPopUp::describe(engine::TypeBuilder<AchivmentPopUp>& t) {
  t.field("achiveIcon", &AchivmentPopUp::achiveIcon);
  t.field("achivmentDescription", &AchivmentPopUp::achivmentDescription);
  t.field("achivmentsCount", &AchivmentPopUp::achivmentsCount);
  t.field("_closeButton", &AchivmentPopUp::_closeButton);
}

void AchivmentPopUp::onEnable() {
  if (_closeButton) _closeButton->onClick.subscribe(this, &AchivmentPopUp::Close);
}

void AchivmentPopUp::onDisable() {
  if (_closeButton) _closeButton->onClick.unsubscribe(this, &AchivmentPopUp::Close);
}

void AchivmentPopUp::Show(const std::string& picture, const std::string& description, int32_t count) {
  if (achiveIcon) achiveIcon->sprite = picture;
  if (achivmentDescription) achivmentDescription->text = description;
  if (achivmentsCount) achivmentsCount->text = std::to_string(count);
  // Activation comes last, so the pop-up is already filled when it appears.
  object().setActive(true);
}

void AchivmentPopUp::Close() { object().setActive(false); }

}  // namespace game
