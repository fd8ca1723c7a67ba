#include "game/composition/bind_actions.h"

#include <stdexcept>

#include "engine/di/container.h"
#include "game/actions/action_sequencer.h"
#include "game/actions/actions_state_machine.h"
#include "game/actions/actor_action.h"
#include "game/actions/bind_action_factory.h"
#include "game/actions/test_action_with_node.h"

namespace game {
namespace {

// Groups of levels whose steps are not built yet register nothing of their own; their
// general actions still come from GeneralBinds.
void NothingYet(engine::Container&) {}

}  // namespace

void GeneralBinds(engine::Container& c) {
  // The actor's own components are bound with the actor (ActorFactory::InstallActor).
  BindActionFactory<ActorAction>(c);
  BindActionFactory<TestActionWithNode>(c);
  BindActionFactory<ActionSequencer>(c);
  BindActionFactory<ActionsStateMachine>(c);
}

const std::vector<ActionGroup>& ActionGroups() {
  static const std::vector<ActionGroup> groups = {
      {"Level1", NothingYet},   {"Noir", NothingYet},     {"Tiles", NothingYet}, {"Robbery", NothingYet},
      {"Temple", NothingYet},   {"Lightway", NothingYet}, {"Sandbox", NothingYet}, {"Bind", NothingYet},
  };
  return groups;
}

void BindActionGroup(engine::Container& c, const std::string& name) {
  for (const ActionGroup& g : ActionGroups())
    if (g.name == name) return g.install(c);
  throw std::runtime_error("PlayerActorMonoInstaller: no action group for the level id '" + name +
                           "' (missing method Bind" + name + ")");
}

}  // namespace game
