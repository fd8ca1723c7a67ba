#pragma once
// One numbered unit of the level progress bar: its icon picture, number colour and the
// raised look of the current unit.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"

namespace game {

class UIProgressBarUnit : public engine::Component {
 public:
  engine::Ref<engine::Text> number;
  engine::Ref<engine::Image> icon;
  // Pictures (content paths of PNG files).
  std::string _unitActiveIcon;
  std::string _unitWasUnlocked;
  std::string _unitLocked;
  std::string _unitPassed;
  engine::Color _unitPassedColor = engine::Color::white();
  engine::Color _unitActiveColor = engine::Color::white();
  engine::Color _unitWasUnlockedColor = engine::Color::white();
  // The icon's top offset when the unit was created.
  float initialTop = 0;

  // How far the current unit's icon rises above its frame.
  static constexpr float kRaisedTop = -6;

  void onCreate() override;

  void SetUnitIconAsActive();
  void SetUnitIconAsPassed();
  void SetUnitIconAsUnlocked();
  void SetUnitIconAsLocked();
  void SetNumber(int i);
  void SetVisible(bool visible);

  // The icon rectangle's top offset: a top of t puts its upper edge t below its frame's.
  float IconTop() const;

  static void describe(engine::TypeBuilder<UIProgressBarUnit>& t);

 private:
  void RememberInitialTop();
  void SetIconTop(float top);
  void ShowNumber(engine::Color colour);
  bool initialTopRead_ = false;
};

}  // namespace game
