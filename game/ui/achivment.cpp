/*
 * Switches a row between its locked and earned looks and stores the description and count that a
 * tap hands to the shared pop-up. The tap handler is subscribed in onEnable and removed in
 * onDisable, so the two must stay paired.
 */
#include "game/ui/achivment.h"

#include "game/data/achievement_data.h"
#include "game/ui/achivment_pop_up.h"

namespace game {

void Achivment::describe(engine::TypeBuilder<Achivment>& t) {
  t.field("achiveImage", &Achivment::achiveImage);
  t.field("achiveName", &Achivment::achiveName);
  t.field("unactiveState", &Achivment::unactiveState);
  t.inject("achivmentPopUp", &Achivment::achivmentPopUp);
  t.field("button", &Achivment::button);
}

void Achivment::onEnable() {
  if (button) button->onClick.subscribe(this, &Achivment::OpenPopUp);
}

void Achivment::onDisable() {
  if (button) button->onClick.unsubscribe(this, &Achivment::OpenPopUp);
}

void Achivment::ResetToLocked() {
  if (achiveImage) achiveImage->sprite = unactiveState;
  if (button) button->interactable = false;
  description.clear();
  count = 0;
}

void Achivment::SetActive(const AchievementData& data, int32_t counter) {
  // Without a small icon the picture path becomes empty; the locked picture is not used here.
  if (achiveImage) achiveImage->sprite = data.iconMini.value_or("");
  if (achiveName) achiveName->text = data.name;
  description = data.description;
  count = counter;
  if (button) button->interactable = true;
}

// Leaves the name label as it was; only SetActive writes the name.
void Achivment::SetLocked(const AchievementData& data, int32_t counter) {
  if (achiveImage) achiveImage->sprite = unactiveState;
  if (button) button->interactable = false;
  description = data.description;
  count = counter;
}

void Achivment::OpenPopUp() {
  // Passes the picture the row shows at this moment, so the pop-up matches the row.
  if (achivmentPopUp) achivmentPopUp->Show(achiveImage ? achiveImage->sprite : "", description, count);
}

}  // namespace game
