/*
 * Steers the puppet along three lanes and turns presses and keys into lane changes. Each Tick
 * hands over a steering vector and then reads the input; a swipe event leads through SwitchLine to
 * MoveTo, which starts a tween that pushes one body part. Tick and that tween share
 * `currentLineX`: the tween moves it along with the body, so both pull the same way. A knock-out
 * starts a timer that ends in Respawn. OnStart has to run before Tick, because it computes the
 * lanes, hooks the events and finds the body part.
 */
#include "game/levels/runner/actor_serfer_game_mode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graph/graph_port.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween_helpers.h"
#include "game/actions/exposed.h"
#include "game/composition/players_manager.h"
#include "game/input/drag_control.h"
#include "game/input/input_manager.h"
#include "game/levels/respawn_puppet.h"
#include "game/objects/attach_to_object.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorSerferGameMode::describe(engine::TypeBuilder<ActorSerferGameMode>& t) {
  Exposed::Field(t, "_spawnObject", &ActorSerferGameMode::_spawnObject);
  t.inject("_inputManager", &ActorSerferGameMode::_inputManager);
  t.inject("_playersManager", &ActorSerferGameMode::_playersManager);
  t.inject("_dragControl", &ActorSerferGameMode::_dragControl);
  t.field("threshold", &ActorSerferGameMode::threshold);
  t.field("swipeThreshold", &ActorSerferGameMode::swipeThreshold);
  t.field("timeThreshold", &ActorSerferGameMode::timeThreshold);
}

void ActorSerferGameMode::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("_spawnObject", _spawnObject);
}

void ActorSerferGameMode::CheckReferences() const { Require(_spawnObject, "_spawnObject"); }

ActorSerferGameMode::~ActorSerferGameMode() {
  // The tweens' callbacks capture `this`, so none may run after the step is gone: the token they
  // are linked to is marked dead and those still held are killed.
  _life->alive = false;
  for (engine::Tween& tween : _tweens) tween.kill();
}

// Holds a tween so that the destructor can kill it. Finished ones are dropped at each call, which
// keeps the list from growing with every lane change of a long run.
void ActorSerferGameMode::Keep(engine::Tween tween) {
  std::erase_if(_tweens, [](const engine::Tween& t) { return !t.isActive(); });
  _tweens.push_back(std::move(tween));
}

IPlayerControl* ActorSerferGameMode::MainPlayer() const {
  return _playersManager && !_playersManager->mainPlayer.empty() ? _playersManager->mainPlayer.front() : nullptr;
}

TransitionPtr ActorSerferGameMode::OnStart() {
  IPlayerControl& puppet = Puppet();
  // The handlers are hooked on the first start only; subscribed twice, one swipe would move the
  // puppet two lanes.
  if (!_hooked) {
    Listen(&puppet, puppet.PlayerKnockedOutEvent, this, &ActorSerferGameMode::OnKnockedOut);
    if (_inputManager) Listen(_inputManager, _inputManager->EmitVector, this, &ActorSerferGameMode::OnVector);
    // Swipes and the keys raise these; the lane changes follow them.
    OnSwipeLeft.subscribe(this, &ActorSerferGameMode::SwitchLeft);
    OnSwipeRight.subscribe(this, &ActorSerferGameMode::SwitchRight);
    _hooked = true;
  }
  lines = {initialPosition.x - kLaneSpacing, initialPosition.x, initialPosition.x + kLaneSpacing};
  currentLineX = lines[1];
  // From here on Tick alone supplies the move vector; if the input manager also called
  // SetMoveVector, the two would overwrite each other.
  if (IPlayerControl* main = MainPlayer(); main && _inputManager)
    _inputManager->EmitVector.unsubscribe(main, &IPlayerControl::SetMoveVector);
  if (_dragControl) _dragControl->SetUserDragEnabled(false);
  _draggedBody = nullptr;
  // The first body with this name is taken. It is what the lane change pushes, so a puppet without
  // one is reported through Fail.
  for (engine::Rigidbody* body : puppet.transform().object().getComponentsInChildren<engine::Rigidbody>(true))
    if (body->object().name() == "Spine1") {
      _draggedBody = body;
      break;
    }
  if (!_draggedBody)
    Fail("_draggedBody", "the puppet '" + puppet.transform().object().name() + "' has no body part named \"Spine1\"");
  completed = false;
  return ActorAction::OnStart();
}

void ActorSerferGameMode::OnVector(engine::Vector2 vector) {
  if (vector.x > 0.5f) moveLeft = true;
}

TransitionPtr ActorSerferGameMode::Tick() {
  IPlayerControl& puppet = Puppet();
  position = puppet.GetBodyCenter();
  // Nothing is held or grabbed in the runner: the hands' grabs are switched off (which
  // lets go of anything joined to them).
  for (AttachToObject* grab : puppet.transform().object().getComponentsInChildren<AttachToObject>())
    if (grab->enabled()) grab->setEnabled(false);
  // The moving behaviour subscribes the puppet to the steering again whenever it starts
  // (after each knock-out): keep it off.
  if (IPlayerControl* main = MainPlayer(); main && _inputManager)
    _inputManager->EmitVector.unsubscribe(main, &IPlayerControl::SetMoveVector);
  // With the lane at 2.8 and the body at 1.0, `diff` is 1.8 and the puppet gets (1.8, 1). At 2.75
  // the gap of 0.05 is within the default threshold of 0.1, so it gets (0, 1) and does not weave
  // about the lane's centre.
  diff = currentLineX - position.x;
  direction = std::abs(diff) > threshold ? engine::Vector2{diff, 1} : engine::Vector2{0, 1};
  puppet.SetMoveVector(direction);

  // The vector for this tick is already handed over, so a swipe read here can change the steering
  // from the next tick on.
  if (engine::World* world = engine::World::current())
    ReadPresses(engine::inputOf(*world), world->time().realtimeSinceStartup());
  if (completed) return ActorAction::Tick();
  return nullptr;
}

void ActorSerferGameMode::ReadPresses(const engine::Input& input, double now) {
  // The mouse, then every touch. A touch that drives the primary pointer is seen twice;
  // the second look finds no movement left (CheckSwipe moves the start to the end).
  const auto began = [&](engine::Vector2 at) {
    // Both points go to where the press began, so that no movement is left over from an earlier
    // one.
    fingerDown = at;
    fingerUp = at;
    fingerDownTime = now;
  };
  const auto ended = [&](engine::Vector2 at) {
    // `fingerUp` still holds the start of the press, so CheckSwipe can measure the whole way.
    fingerDown = at;
    fingerUpTime = now;
    CheckSwipe();
  };
  if (input.getMouseButtonDown(0)) began(input.mousePosition());
  if (input.getMouseButtonUp(0)) ended(input.mousePosition());
  for (const engine::Touch& touch : input.touches()) {
    if (touch.phase == engine::TouchPhase::Began) began(touch.position);
    if (touch.phase == engine::TouchPhase::Ended) ended(touch.position);
  }
  // On the desktop a press of A or Left is a left swipe, D or Right a right one (both
  // keys of a side in the same frame make one swipe).
  if (input.getKeyDown("A") || input.getKeyDown("Left")) OnSwipeLeft.raise();
  if (input.getKeyDown("D") || input.getKeyDown("Right")) OnSwipeRight.raise();
}

void ActorSerferGameMode::CheckSwipe() {
  // A tick of tolerance, so that a press of exactly timeThreshold counts whatever the
  // rounding of the clock.
  if (fingerUpTime - fingerDownTime > static_cast<double>(timeThreshold) + 1e-6) return;
  // With the default threshold of 50, a press from x = 100 to x = 180 gives 80 and raises the
  // right swipe, the reverse gives −80 and the left one; exactly 50 raises nothing.
  const float dx = fingerDown.x - fingerUp.x;
  if (std::abs(dx) > swipeThreshold) (dx > 0 ? OnSwipeRight : OnSwipeLeft).raise();
  // The axes are judged separately, so a long diagonal press raises a horizontal and a vertical
  // event. OnStart hooks no handler to the vertical ones.
  const float dy = fingerDown.y - fingerUp.y;
  if (std::abs(dy) > swipeThreshold) (dy > 0 ? OnSwipeUp : OnSwipeDown).raise();
  fingerUp = fingerDown;
}

void ActorSerferGameMode::SwitchLine(int step) {
  // From lane 2 a step of +1 gives 3, which is clamped back to 2, and the call ends without a
  // push.
  const int target = std::clamp(currentLine + step, 0, 2);
  if (target == currentLine) return;
  engine::Log::info("LINE: " + std::to_string(target));
  // Set before the push starts, because the tween in MoveTo looks up its goal through
  // `currentLine`.
  currentLine = target;
  MoveTo(lines[static_cast<size_t>(target)], static_cast<float>(step));
}

void ActorSerferGameMode::MoveTo(float line, float direction) {
  // The counter only gives the tween something to run from 0 to 1; the work is done in onUpdate.
  // It is shared because the lambdas use it after this method has returned.
  auto counter = std::make_shared<float>(0.0f);
  engine::Tween tween =
      engine::tween::to<float>([counter] { return *counter; }, [counter](float v) { *counter = v; }, 1.0f,
                               kLaneChangeSeconds)
          .setPhase(engine::TweenPhase::FixedUpdate)
          .setLink(_life)
          .onUpdate([this, direction] {
            engine::Rigidbody* body = _draggedBody.get();
            if (!body) return;
            const float x = Puppet().GetBodyCenter().x;
            // The goal is looked up at each update instead of being captured, so a tween still
            // running when the lane changes again heads for the new lane.
            const float laneX = lines[static_cast<size_t>(currentLine)];
            const bool short_of_lane = direction > 0 ? x < laneX : x > laneX;
            if (!short_of_lane) {
              // In the lane the sideways speed is cut to zero, while the forward push goes on
              // until the tween ends. The whole velocity is replaced, so the vertical part becomes
              // zero too.
              body->setVelocity({0, 0, kPushSpeed});
              return;
            }
            // At 5 units per second the 2.8 between two lanes takes about 0.56 seconds, well
            // within the tween's one second.
            body->setVelocity({direction * kPushSpeed, 0, kPushSpeed});
            // The tick's steering follows the push instead of pulling against it.
            currentLineX = Puppet().GetBodyCenter().x;
          })
          .onComplete([this, line] { currentLineX = line; });
  Keep(tween);
}

// Uses a tween as a delay, like MoveTo but without a per-step action. Each knock-out starts its
// own timer.
void ActorSerferGameMode::OnKnockedOut() {
  auto counter = std::make_shared<float>(0.0f);
  engine::Tween tween =
      engine::tween::to<float>([counter] { return *counter; }, [counter](float v) { *counter = v; }, 1.0f,
                               kRespawnSeconds)
          .setLink(_life)
          .onComplete([this] { Respawn(); });
  Keep(tween);
}

void ActorSerferGameMode::Respawn() {
  engine::SceneObject* spawn = _spawnObject.get();
  // If the spawn object is gone the puppet stays where it is and the respawn is not counted.
  if (!spawn) return;
  IPlayerControl& puppet = Puppet();
  RespawnPuppet(puppet, spawn->transform().position());
  // The lane index and the steering target go back together; otherwise the next Tick would steer
  // the puppet from the spawn point towards its old lane.
  currentLine = 1;
  currentLineX = lines[1];
  ++_respawns;
  engine::Log::info("ActorSerferGameMode: the puppet is back at " + spawn->name());
}

}  // namespace game
