// The pressable scene button: a contact pushes its piece out to z = 1.26 and back, one
// second each way; contacts during a press are ignored.
#include "game/input/move_button.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "engine/tween/tweener.h"
#include "game/input/input_types.h"

namespace game {
namespace {

TEST(MoveButton, AContactPushesThePieceOutAndBackAndContactsDuringThePressAreIgnored) {
  registerInputTypes();
  engine::World world;
  engine::installTweens(world);
  engine::SceneObject& piece = world.createObject("Piece");
  auto& button = world.createObject("Button").addComponent<MoveButton>();
  button._moveablePiece = &piece.transform();
  auto seconds = [&](float s) {
    for (int n = 0; n < static_cast<int>(s * 50 + 0.5f); ++n) world.runFrame(0.02f);
  };
  auto z = [&] { return piece.transform().position().z; };

  button.onCollisionEnter(engine::Collision{});
  EXPECT_TRUE(button._isInProgress);
  seconds(0.5f);
  const float halfWay = z();
  EXPECT_GT(halfWay, 0.1f);
  EXPECT_LT(halfWay, 1.2f);
  button.onCollisionEnter(engine::Collision{});  // ignored: the press goes on as it was
  seconds(0.5f);
  EXPECT_NEAR(z(), MoveButton::kPressedZ, 1e-3f);
  seconds(0.5f);
  EXPECT_LT(z(), MoveButton::kPressedZ - 0.05f);  // on its way back
  EXPECT_TRUE(button._isInProgress);
  seconds(0.55f);
  EXPECT_NEAR(z(), 0, 1e-3f);
  EXPECT_FALSE(button._isInProgress);
  button.onCollisionEnter(engine::Collision{});  // a new press
  EXPECT_TRUE(button._isInProgress);
}

}  // namespace
}  // namespace game
