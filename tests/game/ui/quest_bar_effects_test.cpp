// The quest bar's check box and like burst: the tick fills in 0.3 s and can be replayed;
// each like icon rises, drifts, grows and fades as a replayable sequence; a second
// burst right after the first starts again from the first icon.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/composition/game_types.h"
#include "game/ui/ui_check_box.h"
#include "game/ui/ui_like_fx.h"
#include "game/ui/ui_like_fx_composition.h"

namespace {

using namespace game;

class QuestBarEffects : public ::testing::Test {
 protected:
  QuestBarEffects() { registerGameTypes(); }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) world.runFrame(kStep);
  }
  static constexpr float kStep = 0.01f;
  engine::World world;
  engine::SceneObject& canvas = world.createObject("Canvas");
};

TEST_F(QuestBarEffects, TheTickFillsInLinearlyAndReplaysFromEmpty) {
  auto& box = world.createObject("CheckBox", &canvas);
  auto& tick = world.createObject("Tick", &box).addComponent<engine::Image>();
  tick.type = engine::ImageType::Filled;
  tick.fillAmount = 1;
  auto& check = box.addComponent<UICheckBox>();
  check._checkImage = &tick;
  world.runFrame(kStep);
  EXPECT_FLOAT_EQ(tick.fillAmount, 0.0f);  // emptied before the first frame
  run(0.5f);
  EXPECT_FLOAT_EQ(tick.fillAmount, 0.0f);  // prepared paused
  check.SetDone();
  run(0.15f);
  EXPECT_NEAR(tick.fillAmount, 0.5f, 0.06f);
  run(0.2f);
  EXPECT_FLOAT_EQ(tick.fillAmount, 1.0f);
  check.Reset();
  EXPECT_FLOAT_EQ(tick.fillAmount, 0.0f);
  check.SetDone();
  run(0.1f);
  EXPECT_NEAR(tick.fillAmount, 1.0f / 3.0f, 0.06f);
  run(0.3f);
  EXPECT_FLOAT_EQ(tick.fillAmount, 1.0f);
}

class LikeBurst : public QuestBarEffects {
 protected:
  LikeBurst() {
    auto& burstObject = world.createObject("Likes", &canvas);
    burst = &burstObject.addComponent<UILikeFXComposition>();
    for (int i = 0; i < 4; ++i) {
      // Built inactive, as a scene is loaded: the fields are set before its creation.
      auto& o = world.createObject("Like" + std::to_string(i), &burstObject);
      o.setActive(false);
      auto& rect = o.addComponent<engine::RectTransform>();
      rect.anchoredPosition = {10.0f * static_cast<float>(i), -20};
      auto& image = o.addComponent<engine::Image>();
      auto& fx = o.addComponent<UILikeFX>();
      fx.rect = &rect;
      fx.image = &image;
      burst->uiLikeFxes.emplace_back(&fx);
      o.setActive(true);
    }
    world.runFrame(kStep);
  }
  UILikeFX& icon(size_t i) { return *burst->uiLikeFxes[i]; }
  UILikeFXComposition* burst = nullptr;
};

TEST_F(LikeBurst, AnIconRisesDriftsGrowsAndFadesThenRestsAtHalfSize) {
  UILikeFX& fx = icon(0);
  EXPECT_FLOAT_EQ(fx.image->color.a, 0.0f);
  EXPECT_FLOAT_EQ(fx.transform().localScale().x, 0.5f);
  fx.StartFx();
  run(0.5f);  // faded in
  EXPECT_NEAR(fx.image->color.a, 1.0f, 0.02f);
  EXPECT_GT(fx.transform().localScale().x, 0.6f);
  EXPECT_GT(fx.rect->anchoredPosition.y, -20.0f);
  run(0.5f);  // 1 s: full size, then shrinking and fading out
  EXPECT_NEAR(fx.transform().localScale().x, 1.0f, 0.02f);
  EXPECT_NEAR(fx.image->color.a, 1.0f, 0.02f);
  run(0.5f);
  EXPECT_LT(fx.image->color.a, 0.9f);
  EXPECT_GT(fx.image->color.a, 0.1f);
  run(0.6f);
  EXPECT_NEAR(fx.rect->anchoredPosition.x, 40.0f, 0.01f);
  EXPECT_NEAR(fx.rect->anchoredPosition.y, 80.0f, 0.01f);
  EXPECT_NEAR(fx.image->color.a, 0.0f, 0.01f);
  EXPECT_NEAR(fx.transform().localScale().x, 0.5f, 0.01f);
  // Replayed from the beginning: back to its starting place, then the same motion.
  fx.StartFx();
  run(0.5f);
  EXPECT_GT(fx.rect->anchoredPosition.y, -20.0f);
  EXPECT_LT(fx.rect->anchoredPosition.y, 60.0f);
  fx.Reset();
  EXPECT_FALSE(fx.s.isPlaying());
  EXPECT_FLOAT_EQ(fx.image->color.a, 0.0f);
  EXPECT_FLOAT_EQ(fx.transform().localScale().x, 0.5f);
}

TEST_F(LikeBurst, IconsStartOneAfterAnotherAndASecondBurstRestartsFromTheFirst) {
  burst->RunFX();
  EXPECT_TRUE(icon(0).s.isPlaying());  // the first icon starts at once
  EXPECT_FALSE(icon(1).s.isPlaying());
  run(0.05f);
  EXPECT_FALSE(icon(3).s.isPlaying());
  run(1.0f);  // at most 4 × (0.2 s + a frame)
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(icon(i).s.isPlaying()) << i;
  const float firstBefore = icon(0).s.elapsed();
  burst->RunFX();
  EXPECT_LT(icon(0).s.elapsed(), firstBefore);
  EXPECT_LT(icon(0).s.elapsed(), 0.02f);
  // The rest of the old burst does not go on: only the first icon was restarted so far.
  EXPECT_GT(icon(3).s.elapsed(), 0.5f);
  burst->Reset();
  for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(icon(i).s.isPlaying()) << i;
}

}  // namespace
