#pragma once
// Shows an achievement's small icon when earned and its inactive icon otherwise.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace game {

class AchievementData;

class AchieveIconManager : public engine::Component {
 public:
  engine::Ref<engine::Image> Icon;
  std::string active;    // picture shown when earned (content path)
  std::string inactive;  // picture shown otherwise

  const std::shared_ptr<AchievementData>& Achieve() const { return achieve_; }
  // Takes the achievement's small and inactive icons (those it has) and shows the one
  // that fits Earned.
  void SetAchieve(const std::shared_ptr<AchievementData>& achieve);
  bool Earned() const { return earned_; }
  void SetEarned(bool earned);

  static void describe(engine::TypeBuilder<AchieveIconManager>& t);

 private:
  std::shared_ptr<AchievementData> achieve_;
  bool earned_ = false;
};

}  // namespace game
