/*
 * Sets a light to the running mean of random samples; update adjusts lastSum as samples enter and
 * leave, which avoids summing the queue.
 */
#include "game/levels/temple/torchlight_noise.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace game {

void TorchlightNoise::onStart() {
  smoothQueue.clear();
  if (!light) light = object().getComponent<engine::Light>();
}

void TorchlightNoise::update() {
  engine::Light* target = light.get();
  if (!target) return;
  // Makes room for one sample: with smoothing 5, four stay. At 0 or below the queue is emptied and
  // the new sample stands alone.
  while (!smoothQueue.empty() && static_cast<int>(smoothQueue.size()) >= smoothing) {
    lastSum -= smoothQueue.front();
    smoothQueue.pop_front();
  }
  const float sample = world().random().range(minIntensity, maxIntensity);
  smoothQueue.push_back(sample);
  lastSum += sample;
  // Dividing by the actual size keeps the mean right while the queue fills: 0.8 and 1.2 give 1.0.
  target->intensity = lastSum / static_cast<float>(smoothQueue.size());
}

void TorchlightNoise::Reset() {
  smoothQueue.clear();
  lastSum = 0;
}

}  // namespace game
