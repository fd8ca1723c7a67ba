/*
 * Starts the gates' animator, then polls the box's height each tick instead of listening for a
 * trigger event. Both references are checked up front by CheckReferences.
 */
#include "game/levels/actor_fall.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "game/actions/done.h"
#include "engine/graph/graph_port.h"
#include "game/actions/exposed.h"
#include "game/util/not_implemented_error.h"

namespace game {

void ActorFall::describe(engine::TypeBuilder<ActorFall>& t) {
  Exposed::Field(t, "gates", &ActorFall::gates);
  Exposed::Field(t, "fallTrigger", &ActorFall::fallTrigger);
  Exposed::Field(t, "Box", &ActorFall::Box);
  Exposed::Field(t, "QuestText", &ActorFall::QuestText);
  Exposed::Field(t, "QuestIcon", &ActorFall::QuestIcon);
}

void ActorFall::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("gates", gates);
  ports.input("Box", Box);
}

// Suspending or resuming throws instead of ending the step, so a graph must not interrupt it while
// it runs.
TransitionPtr ActorFall::OnSuspend() { throw NotImplementedError(); }
TransitionPtr ActorFall::OnResume() { throw NotImplementedError(); }

void ActorFall::CheckReferences() const {
  RequireComponent<engine::Animator>(gates, "gates");
  Require(Box, "Box");
}

TransitionPtr ActorFall::OnStart() {
  RequireComponent<engine::Animator>(gates, "gates").setEnabled(true);
  return ActorAction::OnStart();
}

TransitionPtr ActorFall::Tick() {
  // Exactly -2 is not yet below.
  if (Box && Box->transform().position().y < -2.0f) return std::make_shared<Done>(TypeKey::OfInstance(*this), "Because");
  return ActorAction::Tick();
}

}  // namespace game
