#pragma once
// Runs its children one after the other: the current step runs until it reports Done,
// then the sequencer ends it and starts the next. After the last step's Done nothing
// changes: the last step stays current and is still ticked, but its further Done
// transitions are neither logged nor passed on (a finished sequence is quiet). A
// transition other than Done reaching the sequencer is an error.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/actions/actor_action.h"
#include "game/actions/sequncer_tag.h"

namespace game {

class IGameDataControl;

class ActionSequencer : public ActorAction {
 public:
  using Factory = engine::Factory<ActionSequencer>;
  static void describe(engine::TypeBuilder<ActionSequencer>& t);

  std::string name() const override { return "Action Sequencer"; }

  // The type keys of the children, in order.
  std::vector<TypeKey> GetActionStack() const;
  // Back to the first step; a Stageable sequencer announces it (nothing -> first).
  TransitionPtr OnStart() override;
  TransitionPtr OnEnd() override { return ActorAction::OnEnd(); }
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  // Throws FormatError for a transition other than Done (or derived from it).
  TransitionPtr Tick() override;
  void MoveToNextAction() {}

  engine::Ref<engine::SceneObject> inObject;  // designer setting and input port
  SequncerTag _tag = SequncerTag::Default;    // designer setting
  // The position in the sequence: an index into the children's keys.
  int actionStack = 0;
  // (from, to) when the sequence moves on; from is empty for the announced first step.
  engine::Event<TypeKey, TypeKey> MoveToNextStage;
  bool completed = false;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  TypeKey KeyAt(int index) const;

  IGameDataControl* _gameDataControl = nullptr;  // injected; not used by the sequencing
};

}  // namespace game
