// The overhead display: made by the hub's CreateHUD under a canvas, its pointer shown
// for the selected main player, gone in the moment its character dies; the emoji shows
// 0.2 s after it is asked for and hides `time` later, also while the game is paused.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/assets.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/composition/players_manager.h"
#include "game/puppet/hud_emoji.h"
#include "game/puppet/hud_view.h"
#include "puppet_scene.h"

using namespace puppet_test;

namespace {

// Builds a HUD from an inline template, hangs it under a canvas for a spawned character and
// follows what is visible. The test goes through pointer, emoji and death in that order. The
// template's paths start at its root name, HUD. The emoji component sits on Emoji but shows and
// hides the child Face, so hiding the picture leaves the component's own object active.
std::shared_ptr<engine::ObjectTemplate> HudTemplate() {
  auto t = std::make_shared<engine::ObjectTemplate>();
  t->root = engine::Json::parse(R"({
    "name": "HUD",
    "components": [{"type": "RectTransform"},
                   {"type": "HUDView", "hudEmoji": {"ref": "HUD/Emoji", "component": "HUDEmoji"},
                    "hudPointer": {"ref": "HUD/Pointer"}}],
    "children": [
      {"name": "Pointer", "components": [{"type": "RectTransform"}]},
      {"name": "Emoji", "components": [{"type": "RectTransform"}, {"type": "HUDEmoji", "_hudObject": {"ref": "HUD/Emoji/Face"},
                                                                   "_image": {"ref": "HUD/Emoji/Face", "component": "Image"},
                                                                   "_angry": "UI/angry.png"}],
       "children": [{"name": "Face", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}
    ]})");
  t->path = "Templates/HUD.json";
  return t;
}

TEST(HudTest, FollowsItsCharacterShowsThePointerForTheSelectedOneAndGoesWhenItDies) {
  PuppetScene scene;
  game::PlayerControl& hub = scene.Spawn();
  engine::SceneObject& canvasObject = scene.world().createObject("Canvas");
  canvasObject.addComponent<engine::Canvas>();
  auto& canvas = canvasObject.addComponent<engine::RectTransform>();
  engine::SceneObject& hud = game::PlayerControl::CreateHUD(HudTemplate(), canvas, &hub, nullptr);
  game::HUDView& view = *hud.getComponent<game::HUDView>();
  EXPECT_EQ(hud.transform().parent(), &canvas.transform());
  EXPECT_EQ(view.playerControl, &hub);
  EXPECT_EQ(view.targetCanvas.get(), &canvas);
  scene.RunFrames(1);
  game::PlayersManager& players = scene.container().resolve<game::PlayersManager>();
  // Compared with the registry, not with a fixed value, so the check holds whether or not this hub
  // is the selected one.
  EXPECT_EQ(view.hudPointer->activeSelf(), players.selectedPlayer == &hub);
  EXPECT_FALSE(hud.find("Emoji/Face")->activeSelf()) << "the emoji starts hidden";

  // The emoji: 0.2 s late, for 2 s, on unscaled time while the game stands still.
  scene.world().time().setTimeScale(0);
  game::HUDEmoji& emoji = *view.hudEmoji;
  emoji.Angry(2);
  // The sprite is set at once, while the face is still hidden.
  EXPECT_EQ(hud.find("Emoji/Face")->getComponent<engine::Image>()->sprite, "UI/angry.png");
  // Time since the request at the four checks: 0.15 s is before the 0.2 s delay, so hidden; 0.25 s
  // shown; 2.15 s still shown; 2.25 s hidden again, as 0.2 + 2 = 2.2 has passed.
  scene.RunSeconds(0.15);
  EXPECT_FALSE(hud.find("Emoji/Face")->activeSelf());
  scene.RunSeconds(0.1);
  EXPECT_TRUE(hud.find("Emoji/Face")->activeSelf());
  scene.RunSeconds(1.9);
  EXPECT_TRUE(hud.find("Emoji/Face")->activeSelf());
  scene.RunSeconds(0.1);
  EXPECT_FALSE(hud.find("Emoji/Face")->activeSelf());
  scene.world().time().setTimeScale(1);

  // Starts as true, so the last check also fails if the handler is not called.
  bool activeDuringEvent = true;
  // Subscribed after the HUD was made, so the handler sees the state that the HUD's own reaction
  // has left.
  hub.PlayerDiedEvent.subscribe(&activeDuringEvent, [&](game::IPlayerControl*) { activeDuringEvent = hud.activeSelf(); });
  hub.PlayerDiedEvent.raise(&hub);
  EXPECT_FALSE(hud.activeSelf()) << "gone when its character dies";
  EXPECT_FALSE(activeDuringEvent) << "in the same moment, before later handlers";
}

}  // namespace
