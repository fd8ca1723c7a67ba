/*
 * Runs actions whose behaviour is set by exposed fields and whose calls land in one shared
 * journal. OnStart resets the run state; Tick then tries the settings in a fixed order: wait,
 * Done, change, suspend, and last the inherited tick. An earlier setting therefore hides the later
 * ones while it applies.
 */
#include "probe_actions.h"

#include "game/actions/action_types.h"
#include "game/actions/exposed.h"

namespace game::test {

// Lives until the process ends and is not emptied here, so entries carry over from one test to the
// next unless cleared.
std::vector<std::string>& ProbeJournal() {
  static std::vector<std::string> journal;
  return journal;
}

void ProbeAction::describe(engine::TypeBuilder<ProbeAction>& t) {
  Exposed::Field(t, "label", &ProbeAction::label);
  Exposed::Field(t, "doneAfter", &ProbeAction::doneAfter);
  Exposed::Field(t, "changeTo", &ProbeAction::changeTo);
  Exposed::Field(t, "changeAfter", &ProbeAction::changeAfter);
  Exposed::Field(t, "suspendTo", &ProbeAction::suspendTo);
  Exposed::Field(t, "waitSeconds", &ProbeAction::waitSeconds);
  t.field("note", &ProbeAction::note);
}

TransitionPtr ProbeAction::OnStart() {
  ticks = 0;
  // Built anew for each run, so that time counted in an earlier run is not carried over.
  wait = waitSeconds > 0 ? std::make_shared<WaitForSeconds>(waitSeconds) : nullptr;
  ProbeJournal().push_back(label + ".OnStart");
  return ActorAction::OnStart();
}

TransitionPtr ProbeAction::OnEnd() {
  ProbeJournal().push_back(label + ".OnEnd");
  return ActorAction::OnEnd();
}

TransitionPtr ProbeAction::Tick() {
  ++ticks;
  ProbeJournal().push_back(label + ".Tick");
  if (wait) {
    if (!wait->Completed()) return wait;
    return std::make_shared<Done>(TypeKey::OfInstance(*this), "Waited");
  }
  // With doneAfter 2, the first tick falls through and the second returns Done.
  if (doneAfter > 0 && ticks >= doneAfter) return std::make_shared<Done>(TypeKey::OfInstance(*this), "Pass");
  if (!changeTo.empty() && ticks >= changeAfter) return std::make_shared<ChangeTo>(TypeKey::Named(changeTo), "Switch");
  if (!suspendTo.empty()) return std::make_shared<SuspendFor>(TypeKey::Named(suspendTo), "Pause");
  return ActorAction::Tick();
}

void registerProbeTypes() {
  registerActionTypes();
  auto& registry = engine::TypeRegistry::global();
  registry.add<ProbeAction, ActorAction>("ProbeAction");
  registry.add<ProbeA, ProbeAction>("ProbeA");
  registry.add<ProbeB, ProbeAction>("ProbeB");
  registry.add<ProbeC, ProbeAction>("ProbeC");
  registry.add<ProbeD, ProbeAction>("ProbeD");
  registry.add<ProbeUnbound, ProbeAction>("ProbeUnbound");
}

}  // namespace game::test
