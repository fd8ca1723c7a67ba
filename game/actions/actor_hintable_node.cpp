/*
 * Passes a hint request from the hint hub to the screen through the flag _hintRequested. OnStart
 * subscribes, OnHintRequest raises the flag at once or from the advertisement's callback, and the
 * next Tick shows the hint and lowers it. _subscribed keeps subscribing and unsubscribing paired
 * and also tells a late callback that the node has ended.
 */
#include "game/actions/actor_hintable_node.h"

#include <memory>

#include "engine/graph/graph_port.h"
#include "game/actions/exposed.h"
#include "game/data/i_game_data_control.h"
#include "game/objects/hint_control.h"
#include "game/services/ad_controller.h"

namespace game {

void ActorHintableNode::describe(engine::TypeBuilder<ActorHintableNode>& t) {
  Exposed::Field(t, "_hintableObject", &ActorHintableNode::_hintableObject);
  t.inject("_hintControl", &ActorHintableNode::_hintControl);
  t.inject("_adController", &ActorHintableNode::_adController);
  t.inject("_gameDataControl", &ActorHintableNode::_gameDataControl);
}

void ActorHintableNode::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("_hintableObject", _hintableObject);
}

TransitionPtr ActorHintableNode::OnStart() {
  _hintRequested = false;
  // A restart without an OnEnd in between must not add the same handler twice.
  if (!_subscribed) {
    _hintControl->OnHintRequest.subscribe(this, &ActorHintableNode::OnHintRequest);
    _subscribed = true;
  }
  completed = false;
  return ActorAction::OnStart();
}

void ActorHintableNode::OnHintRequest() {
  if (!_gameDataControl->GetPlayerPrefsData()->tutorialPassed) {
    _hintRequested = true;
    return;
  }
  // The node may end before the advertisement answers: the answer then finds it gone
  // from the hint hub's listeners and is dropped.
  std::weak_ptr<bool> alive = _alive;
  _adController->ShowRewardAd(VideoAdPlacement::hint, [this, alive](VideoAdCallbackResult result) {
    // The order matters: alive covers a destroyed node, whose _subscribed must not be read, and
    // _subscribed covers a node that has ended but still exists.
    if (alive.expired() || !_subscribed) return;
    if (result == VideoAdCallbackResult::watched || result == VideoAdCallbackResult::not_available)
      _hintRequested = true;
  });
}

TransitionPtr ActorHintableNode::Tick() {
  if (_hintRequested) {
    _hintControl->ShowHint(_hintableObject.get(), kHintSeconds);
    // Requests that arrive between two ticks share one flag, so they lead to a single hint.
    _hintRequested = false;
  }
  return ActorAction::Tick();
}

TransitionPtr ActorHintableNode::OnEnd() {
  if (_subscribed) _hintControl->OnHintRequest.unsubscribe(this, &ActorHintableNode::OnHintRequest);
  _subscribed = false;
  _hintRequested = false;
  if (_hintableObject) _hintControl->HideHint();
  return ActorAction::OnEnd();
}

}  // namespace game
