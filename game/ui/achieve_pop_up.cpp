/*
 * Puts the given picture path on the image, or does nothing without an image.
 */
#include "game/ui/achieve_pop_up.h"

namespace game {

void AchievePopUp::describe(engine::TypeBuilder<AchievePopUp>& t) { t.field("_image", &AchievePopUp::_image); }

void AchievePopUp::SetFullSizeIcon(const std::string& picture) {
  if (_image) _image->sprite = picture;
}

}  // namespace game
