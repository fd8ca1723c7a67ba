#pragma once
// One icon of the "like" burst: it rises 100 and drifts 40 to the right over 2 s,
// grows from half to full size and fades in, then shrinks and fades out again.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace game {

class UILikeFX : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::Image> image;
  engine::Sequence s;

  // Transparent and half size; builds the paused, replayable sequence.
  void onCreate() override;
  void onDestroy() override;
  // Plays the sequence from its beginning.
  void StartFx();
  // Stops it; transparent and half size again.
  void Reset();

  static void describe(engine::TypeBuilder<UILikeFX>& t);

 private:
  void SetAlpha(float alpha);
  void SetScale(float scale);
  engine::Vector2 start_{};
};

}  // namespace game
