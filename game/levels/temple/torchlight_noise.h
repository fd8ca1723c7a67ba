#pragma once
// The flicker of a light: each frame a random intensity between minIntensity and
// maxIntensity (both included) joins a queue of the last `smoothing` samples, and the
// light shines at their mean. Without a `light` set it takes the one on its own object;
// with none at all it does nothing.
//
//   {"type": "TorchlightNoise", "minIntensity": 0.8, "maxIntensity": 1.3, "smoothing": 5}
#include <deque>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/light.h"

namespace game {

class TorchlightNoise : public engine::Component {
 public:
  engine::Ref<engine::Light> light;
  float minIntensity = 0;
  float maxIntensity = 1;
  int smoothing = 5;
  std::deque<float> smoothQueue;
  float lastSum = 0;

  void onStart() override;
  void update() override;
  // Forgets the samples (the editor's reset).
  void Reset();

  static void describe(engine::TypeBuilder<TorchlightNoise>& t) {
    t.field("light", &TorchlightNoise::light);
    t.field("minIntensity", &TorchlightNoise::minIntensity);
    t.field("maxIntensity", &TorchlightNoise::maxIntensity);
    t.field("smoothing", &TorchlightNoise::smoothing);
  }
};

}  // namespace game
