/*
 * Two routes, the photo's trigger contact and the key, lead to FixFrame, whose delayed turn ends
 * by raising Resolved, 2.5 s after the call.
 */
#include "game/levels/noir/noir_frame.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_helpers.h"
#include "game/objects/carriable.h"

namespace game {

void NoirFrame::describe(engine::TypeBuilder<NoirFrame>& t) {
  t.field("_pictureInFrame", &NoirFrame::_pictureInFrame);
  t.field("carriableName", &NoirFrame::carriableName);
}

void NoirFrame::onTriggerEnter(engine::Collider& other) {
  // The physics reports to disabled components too; the frame takes the photo only
  // once the last clue has enabled it.
  if (!isActiveAndEnabled()) return;
  // The collider may sit on a child of the photo, so the search goes up through the parents.
  Carriable* carriable = other.object().getComponentInParent<Carriable>();
  if (!carriable || carriable->object().name() != carriableName) return;
  // The hands let go before the object is switched off.
  carriable->Drop();
  carriable->object().setActive(false);
  FixFrame();
}

void NoirFrame::update() {
  if (engine::inputOf(world()).getKeyDown("M")) FixFrame();
}

void NoirFrame::FixFrame() {
  if (_pictureInFrame) _pictureInFrame->setActive(true);
  // A repeated call cancels the pending turn and starts the delay afresh, so two turns never
  // compete.
  _turn.kill();
  _turn = engine::tween::localRotateTo(transform(), {0, -90, 0}, kTurnSeconds).setDelay(kDelaySeconds);
  _turn.onComplete([this] { Resolved.raise(); });
}

}  // namespace game
