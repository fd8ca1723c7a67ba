/*
 * Holds two picture paths and an earned flag, and redraws from them on every SetAchieve or
 * SetEarned, so the two may be called in either order.
 */
#include "game/ui/achieve_icon_manager.h"

#include "game/data/achievement_data.h"

namespace game {

void AchieveIconManager::describe(engine::TypeBuilder<AchieveIconManager>& t) {
  t.field("Icon", &AchieveIconManager::Icon);
  t.field("active", &AchieveIconManager::active);
  t.field("inactive", &AchieveIconManager::inactive);
}

void AchieveIconManager::SetAchieve(const std::shared_ptr<AchievementData>& achieve) {
  achieve_ = achieve;
  // An achievement without this icon leaves the earlier path in place.
  if (achieve_ && achieve_->iconMini) active = *achieve_->iconMini;
  if (achieve_ && achieve_->iconInactive) inactive = *achieve_->iconInactive;
  SetEarned(earned_);
}

void AchieveIconManager::SetEarned(bool earned) {
  earned_ = earned;
  if (Icon) Icon->sprite = earned_ ? active : inactive;
}

}  // namespace game
