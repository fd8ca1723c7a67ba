/*
 * Runs a pool of coin icons that fly to the counter. onStart fills the queue with inactive copies;
 * AddCoins takes icons out, and each returns to the queue on arrival and raises the count by one.
 * The number shown therefore grows with the arrivals and not at the call.
 */
#include "game/ui/coins_manager.h"

#include <string>

#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_helpers.h"
#include "engine/ui/canvas.h"

namespace game {

void CoinsManager::describe(engine::TypeBuilder<CoinsManager>& t) {
  t.field("coinUIText", &CoinsManager::coinUIText);
  t.field("animatedCoinPrefab", &CoinsManager::animatedCoinPrefab);
  t.field("target", &CoinsManager::target);
  t.field("maxCoins", &CoinsManager::maxCoins);
  t.field("minAnimDuration", &CoinsManager::minAnimDuration);
  t.field("maxAnimDuration", &CoinsManager::maxAnimDuration);
  t.field("easeType", &CoinsManager::easeType);
  t.field("spread", &CoinsManager::spread);
}

void CoinsManager::SetCoins(int32_t value) {
  _c = value;
  if (engine::Text* text = coinUIText.get()) text->text = std::to_string(value);
}

void CoinsManager::onStart() {
  if (engine::RectTransform* t = target.get()) {
    // The target's centre is read once, here; flights do not follow it if it moves later.
    const engine::Vector2 c = t->screenRect().center();
    targetPosition = {c.x, c.y, 0};
  }
  engine::SceneObject* prefab = animatedCoinPrefab.get();
  // Without a prefab the queue stays empty, and AddCoins then does nothing.
  if (!prefab) return;
  for (int32_t i = 0; i < maxCoins; ++i) {
    engine::InstantiateOptions options;
    options.parent = &object();
    engine::SceneObject& coin = engine::instantiate(world(), *prefab, options);
    coin.setActive(false);
    auto* rect = coin.getComponent<engine::RectTransform>();
    if (!rect) rect = &coin.addComponent<engine::RectTransform>();
    // Both anchors sit at the parent's lower left corner because PlaceAt measures its offsets from
    // there.
    rect->anchorMin = rect->anchorMax = {0, 0};
    coinsQueue.push(engine::Ref<engine::RectTransform>(rect));
  }
}

void CoinsManager::PlaceAt(engine::RectTransform& coin, engine::Vector3 screenPoint) const {
  // The coin is anchored at its parent's lower left corner, in canvas units.
  engine::Rect parent;
  if (auto* own = object().getComponent<engine::RectTransform>()) parent = own->screenRect();
  else if (engine::Canvas* canvas = coin.canvas()) parent = canvas->screenRect();
  const engine::Canvas* canvas = coin.canvas();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  // With the parent's left edge at pixel 100, a scale of 2 and a screen x of 500, the coin lands
  // at (500 - 100) / 2 = 200 canvas units.
  coin.anchoredPosition = {(screenPoint.x - parent.x) / scale, (screenPoint.y - parent.y) / scale};
}

void CoinsManager::AddCoins(engine::Vector3 position, int32_t amount) {
  // The tween callbacks hold references and check them on each use, since the manager or the icon
  // may be gone before the flight ends.
  engine::Ref<CoinsManager> self(this);
  // An amount of 50 with 30 idle icons launches 30; the other 20 are dropped.
  for (int32_t i = 0; i < amount && !coinsQueue.empty(); ++i) {
    engine::Ref<engine::RectTransform> coin = coinsQueue.front();
    coinsQueue.pop();
    engine::RectTransform* rect = coin.get();
    // An icon that no longer exists uses up one step of the loop and is not put back.
    if (!rect) continue;
    rect->object().setActive(true);
    const engine::Vector3 start{position.x + world().random().range(-spread, spread), position.y, 0};
    // Placed at once, so the icon is not left at its last position until the tween first moves it.
    PlaceAt(*rect, start);
    const float duration = world().random().range(minAnimDuration, maxAnimDuration);
    // The tween runs in screen pixels, and PlaceAt converts each step to canvas units.
    engine::tween::fromTo<engine::Vector3>(
        [self, coin](engine::Vector3 p) {
          if (CoinsManager* manager = self.get())
            if (engine::RectTransform* r = coin.get()) manager->PlaceAt(*r, p);
        },
        start, targetPosition, duration)
        .setEase(easeType)
        .setLink(coin)
        .onComplete([self, coin] {
          CoinsManager* manager = self.get();
          engine::RectTransform* r = coin.get();
          if (!manager || !r) return;
          r->object().setActive(false);
          manager->coinsQueue.push(coin);
          // Adds to the count as it is now, so a SetCoins made during the flight is kept.
          manager->SetCoins(manager->Coins() + 1);
        });
  }
}

}  // namespace game
