/*
 * Fills an actor's container for the robbery level. The actor itself goes on the container's root,
 * its helper components go on new objects, and the graph processor is built through its
 * constructor. The remaining rows bind factories, so behaviours, intentions and actions can be
 * created when asked for instead of being bound as instances.
 */
#include "game/composition/robbery_mono_installer.h"

#include "engine/di/container.h"
#include "engine/graph/graph.h"
#include "game/actions/actor.h"
#include "game/actions/actor_action.h"
#include "game/actions/actor_body.h"
#include "game/actions/actor_graph_processor.h"
#include "game/actions/actor_locomotion.h"
#include "game/actions/actor_navigation.h"
#include "game/actions/actor_vision.h"
#include "game/actions/bind_action_factory.h"
#include "game/combat/actor_armoury.h"
#include "game/input/drag_control.h"
#include "game/levels/robbery/actor_robbery_game_mode.h"
#include "game/levels/robbery/busted_action.h"
#include "game/levels/robbery/guard_action.h"
#include "game/levels/robbery/regular_behaviour.h"
#include "game/levels/robbery/relax_action.h"
#include "game/levels/robbery/save_the_vault_intention.h"
#include "game/levels/robbery/suspicious_behaviour.h"
#include "game/levels/robbery/wondering_action.h"

namespace game {

void RobberyMonoInstaller::InstallBindings(engine::Container& c) const {
  c.bindInterfacesAndSelfTo<Actor, IActor>().fromNewComponentOnRoot();
  // Not placed on a scene object like its neighbours: its constructor takes a Container and a
  // Graph, so both must be available when it is built.
  c.bindInterfacesAndSelfTo<ActorGraphProcessor>().fromConstructor<engine::Container, engine::Graph>();
  // The guard's own group.
  c.bindInterfacesAndSelfTo<ActorLocomotion, IActorLocomotion>().fromNewComponentOnNewObject();
  c.bindInterfacesAndSelfTo<ActorVision, IActorVision>().fromNewComponentOnNewObject();
  c.bindInterfacesAndSelfTo<ActorBody, IActorBody>().fromNewComponentOnNewObject();
  c.bindInterfacesAndSelfTo<ActorNavigation, IActorNavigation>().fromNewComponentOnNewObject();
  c.bindInterfacesAndSelfTo<ActorArmoury, IActorArmoury>().fromNewComponentOnNewObject();
  // Bound by its class alone, while the five helpers above can also be asked for by interface.
  c.bind<DragControl>().fromNewComponentOnNewObject();
  BindActionFactory<ActorAction>(c);
  // This factory takes the graph as an argument, so a processor can be made for a graph the caller
  // supplies.
  c.bindFactory<ActorGraphProcessor, engine::Graph*>();
  BindActionFactory<SaveTheVaultIntention>(c);
  BindActionFactory<SuspiciousBehaviour>(c);
  BindActionFactory<RegularBehaviour>(c);
  BindActionFactory<WonderingAction>(c);
  BindActionFactory<BustedAction>(c);
  BindActionFactory<RelaxAction>(c);
  BindActionFactory<GuardAction>(c);
  // The level's game mode is bound through the same kind of factory as the actions.
  BindActionFactory<ActorRobberyGameMode>(c);
}

}  // namespace game
