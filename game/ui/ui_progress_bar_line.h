#pragma once
// The fill line under the progress bar's units: eight steps from empty to full.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace game {

class UIProgressBarLine : public engine::Component {
 public:
  engine::Ref<engine::Image> backgroundLine;
  engine::Ref<engine::Image> filledLine;
  float E = 0.05f;

  // At creation the line shows one step.
  void onCreate() override;
  // Fills n eighths of the line, clamped to empty and full.
  void SetProgress(int n);
  void SetVisible(bool visible);

  static void describe(engine::TypeBuilder<UIProgressBarLine>& t);
};

}  // namespace game
