#pragma once
// The coin counter of the in-game interface and its fly-in animation. Before the first
// frame it makes `maxCoins` idle copies of the coin icon. AddCoins(position, amount)
// flies up to `amount` icons from a screen position (spread along x by up to `spread`
// pixels) to `target` over a random time in [minAnimDuration, maxAnimDuration]; each
// icon that arrives adds one to the count shown in `coinUIText`. Coins beyond the idle
// icons are neither animated nor counted.
//
//   {"type": "CoinsManager", "coinUIText": ..., "animatedCoinPrefab": {"ref": "CoinIcon"},
//    "target": {"ref": "...", "component": "RectTransform"}, "maxCoins": 50, "minAnimDuration": 0.5,
//    "maxAnimDuration": 1.2, "easeType": "OutQuad", "spread": 60}
#include <cstdint>
#include <queue>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace game {

class CoinsManager : public engine::Component {
 public:
  engine::Ref<engine::Text> coinUIText;
  engine::Ref<engine::SceneObject> animatedCoinPrefab;
  engine::Ref<engine::RectTransform> target;
  int32_t maxCoins = 50;
  float minAnimDuration = 0.5f;
  float maxAnimDuration = 1.2f;
  engine::Ease easeType = engine::Ease::OutQuad;
  float spread = 60;

  int32_t Coins() const { return _c; }
  void SetCoins(int32_t value);
  // `position` is a screen point in pixels (x, y).
  void AddCoins(engine::Vector3 position, int32_t amount);
  size_t IdleCoins() const { return coinsQueue.size(); }

  void onStart() override;

  static void describe(engine::TypeBuilder<CoinsManager>& t);

 private:
  void PlaceAt(engine::RectTransform& coin, engine::Vector3 screenPoint) const;

  std::queue<engine::Ref<engine::RectTransform>> coinsQueue;
  engine::Vector3 targetPosition{};
  int32_t _c = 0;
};

}  // namespace game
