/*
 * Animates one radius value in an endless tween sequence and copies it into two path materials.
 * The stages share that value, so each starts from where the one before left it. Separately, each
 * frame sends the three path points to the same materials.
 */
#include "game/levels/lightway/dissolver_controller.h"

#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_helpers.h"
#include "game/levels/lightway/light_path_positions.h"

namespace game {
namespace {

constexpr const char* kRadius = "_Radius";

}  // namespace

void DissolverController::describe(engine::TypeBuilder<DissolverController>& t) {
  t.field("firstPosition", &DissolverController::firstPosition);
  t.field("secondPosition", &DissolverController::secondPosition);
  t.field("thirdPosition", &DissolverController::thirdPosition);
  t.field("firstMaterial", &DissolverController::firstMaterial);
  t.field("secondMaterial", &DissolverController::secondMaterial);
  t.field("thirdMaterial", &DissolverController::thirdMaterial);
  t.field("_tiles", &DissolverController::_tiles);
  t.field("radius", &DissolverController::radius);
}

void DissolverController::WriteRadius() {
  // Either material may be unset and is then skipped.
  if (firstMaterial) firstMaterial->setFloat(kRadius, radius);
  if (secondMaterial) secondMaterial->setFloat(kRadius, radius);
}

void DissolverController::onStart() {
  // Shows the path in full at once. The radius member keeps its own value, 3 by default, so the
  // first tween update replaces this 50 with a value on the way from 3 to 50.
  if (firstMaterial) firstMaterial->setFloat(kRadius, kShownRadius);
  if (secondMaterial) secondMaterial->setFloat(kRadius, kShownRadius);
  auto get = [this] { return radius; };
  // The setter only stores the number; each tween's onUpdate passes it on to the materials.
  auto set = [this](float value) { radius = value; };
  _unroll = engine::tween::to<float>(get, set, kShownRadius, kUnrollSeconds)
                .onUpdate([this] { WriteRadius(); })
                .onComplete([this] { OnEndsUnroll.raise(); })
                .onRewind([this] { OnStartUnroll.raise(); });
  _rollBack = engine::tween::to<float>(get, set, kRolledBackRadius, kRollBackSeconds)
                  .onUpdate([this] { WriteRadius(); })
                  .onComplete([this] { OnEndsRollBack.raise(); })
                  .onRewind([this] { OnStartRollBack.raise(); });
  // Begins at the rolled-back radius of 1 and runs 1 to 3, 3 to 1, 1 to 3, 3 to 1. The even loop
  // count makes it end at 1.
  _blink = engine::tween::to<float>(get, set, kBlinkRadius, kBlinkSeconds)
               .setLoops(kBlinkLoops, engine::LoopType::Yoyo)
               .onUpdate([this] { WriteRadius(); })
               .onComplete([this] { OnEndsBlinking.raise(); })
               .onRewind([this] { OnStartBlinking.raise(); });
  _sequence = engine::tween::sequence();
  _sequence.append(_unroll).appendInterval(kShownSeconds).append(_rollBack).append(_blink);
  // The loop has no end of its own and its callbacks capture this, so it is linked to the
  // component and also killed in onDestroy.
  _sequence.setLoops(-1, engine::LoopType::Restart).setLink(engine::Ref<DissolverController>(this));
}

void DissolverController::update() {
  // Repeated each frame so that the shown path follows points that move.
  for (engine::Material* material : {firstMaterial.get(), secondMaterial.get()})
    if (material) WriteLightPathPositions(*material, {&firstPosition, &secondPosition, &thirdPosition});
}

void DissolverController::onDestroy() { _sequence.kill(); }

}  // namespace game
