/*
 * Sets up the whole bed in the fixture's constructor, so that a test only makes actions, links
 * them and sets `root`. A test drives the actions by moving the hub or emitting through `input`.
 * `Frame()` then advances the world before it ticks the root, and results are read back from the
 * hub's recorded lists and from `log`. The rig never owns the actions: they belong to the test,
 * are linked by raw pointer and have to be gone before the rig is.
 */
#pragma once
// The steering behaviours' test bed: a real physics world with a floor (top at y = 0),
// a character hub whose feet stand on it, the actor's real ground sensing
// (ActorLocomotion), the input hub and a drag control, and an actor container that
// injects them into actions made through their factories. `Frame()` runs one frame of
// 5 ms and then ticks the root machine, as the actor does each frame.
#include <gtest/gtest.h>

#include <memory>

#include "behaviour_test_hub.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/graph/graph_asset.h"
#include "game/actions/actions_state_machine.h"
#include "game/actions/actor_graph_processor.h"
#include "game/actions/actor_locomotion.h"
#include "game/actions/bind_action_factory.h"
#include "game/actions/i_actor.h"
#include "game/actions/i_actor_body.h"
#include "game/actions/i_actor_navigation.h"
#include "game/actions/i_actor_vision.h"
#include "game/combat/achieveman_intention.h"
#include "game/combat/actor_armoury.h"
#include "game/combat/combat_types.h"
#include "game/input/drag_control.h"
#include "game/input/eight_input.h"
#include "game/input/input_manager.h"
#include "game/input/input_types.h"
#include "game/puppet/behaviours/actor_upper_body_carry_state.h"
#include "game/puppet/behaviours/actor_upper_body_ik_active.h"
#include "game/puppet/behaviours/actor_upper_body_ik_carry.h"
#include "game/puppet/behaviours/actor_upper_body_ik_relaxed.h"
#include "game/puppet/behaviours/actor_upper_body_interaction_state.h"
#include "game/puppet/behaviours/behaviour_types.h"
#include "game/puppet/behaviours/bot_puppet_moving_behaviour.h"
#include "game/puppet/behaviours/devez_oriz_idle_action.h"
#include "game/puppet/behaviours/devez_oriz_move_action.h"
#include "game/puppet/behaviours/play_animation_behaviour.h"
#include "game/puppet/behaviours/player_puppet_drag_behaviour.h"
#include "game/puppet/behaviours/player_puppet_falling_behaviour.h"
#include "game/puppet/behaviours/player_puppet_moving_behaviour.h"
#include "game/puppet/behaviours/puppet_drag_relaxed.h"
#include "game/puppet/behaviours/puppet_falling_action.h"

namespace game::test {

// The actor and the components the steering behaviours do not use.
class SteeringActor : public IActor, public IActorBody, public IActorVision, public IActorNavigation {
 public:
  // The actor is its own vision, body and navigation component. The getters are const but return
  // mutable interfaces, hence the cast, and the matching setters are ignored so that nothing can
  // replace them.
  IActorVision* GetActorVision() const override { return const_cast<SteeringActor*>(this); }
  void SetActorVision(IActorVision*) override {}
  IActorLocomotion* GetActorLocomotion() const override { return locomotion; }
  void SetActorLocomotion(IActorLocomotion* value) override { locomotion = value; }
  IActorBody* GetActorBody() const override { return const_cast<SteeringActor*>(this); }
  void SetActorBody(IActorBody*) override {}
  IPlayerControl* GetPlayerControl() const override { return hub; }
  void SetPlayerControl(IPlayerControl* value) override { hub = value; }
  void OnActionChangeTo(TypeKey from, TypeKey to) override { OnActionChangeToEvent.raise(from, to); }
  // The arms ask for interaction objects around; this bed has none to report.
  void Filter(TypeKey, FilterFunc) override {}

  // Both pointers are borrowed from components in the rig's world and stay null until the rig's
  // constructor fills them. A test may set `hub` back to null to play an actor without a
  // character.
  IPlayerControl* hub = nullptr;
  IActorLocomotion* locomotion = nullptr;
};

class BehaviourRig : public ::testing::Test {
 protected:
  // Static because it runs in the initialiser list to supply the world's settings, before the
  // rig's members exist. That also puts the type registration ahead of the world's creation.
  static engine::WorldSettings Settings() {
    registerInputTypes();
    registerBehaviourTypes();
    registerCombatTypes();
    engine::registerPhysicsTypes();
    engine::Physics::resetSettings();
    // Layer names are global and may be left from an earlier test, so the name is set only when it
    // is not known yet.
    if (engine::Layers::nameToLayer("Character") < 0) engine::Layers::setName(8, "Character");
    engine::WorldSettings s;
    s.contentDir = std::string(MARIONETTE_SOURCE_DIR) + "/content";  // the shipped graphs and states
    // The same length as `kFrame`, so one `Frame()` covers one physics step and the tests can
    // count time in frames.
    s.fixedDeltaTime = 0.005f;
    return s;
  }

  BehaviourRig() : world(Settings()), physics(engine::installPhysics(world)), container(world, nullptr, nullptr) {
    engine::SceneObject& floor = world.createObject("Floor");
    // The box is 1 high and centred at -0.5, which puts its top at 0.
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<engine::BoxCollider>().setSize({20, 1, 20});
    engine::SceneObject& puppet = world.createObject("Puppet");
    puppet.transform().setPosition({0, kStand, 0});
    hub = &puppet.addComponent<BehaviourTestHub>();
    locomotion = &puppet.addComponent<ActorLocomotion>();
    locomotion->SetPlayerControl(hub);
    engine::SceneObject& inputObject = world.createObject("InputManager");
    inputObject.addComponent<EightInput>();
    input = &inputObject.addComponent<InputManager>();
    drag = &world.createObject("DragControl").addComponent<DragControl>();
    actor.hub = hub;
    actor.locomotion = locomotion;

    // All four interfaces lead to the same object, so whichever one an action asks for, it sees
    // the same hub and locomotion.
    container.bind<IActor, IActorBody, IActorVision, IActorNavigation>().to<SteeringActor>().fromInstance(&actor);
    container.bind<IActorLocomotion>().to<ActorLocomotion>().fromInstance(locomotion);
    container.bind<InputManager>().fromInstance(input);
    container.bind<DragControl>().fromInstance(drag);
    // The container creates this component itself, on a new object; the bindings above hand over
    // objects that already exist.
    container.bind<IActorArmoury>().to<ActorArmoury>().fromNewComponentOnNewObject();
    // `Make<T>()` resolves `T::Factory`, so an action class needs its line here before a test can
    // make it.
    BindActionFactory<ActionsStateMachine>(container);
    BindActionFactory<PlayerPuppetMovingBehaviour>(container);
    BindActionFactory<PlayerPuppetFallingBehaviour>(container);
    BindActionFactory<PlayerPuppetDragBehaviour>(container);
    BindActionFactory<PuppetDragRelaxed>(container);
    BindActionFactory<PuppetFallingAction>(container);
    BindActionFactory<DevezOrizIdleAction>(container);
    BindActionFactory<DevezOrizMoveAction>(container);
    BindActionFactory<BotPuppetMovingBehaviour>(container);
    BindActionFactory<PlayAnimationBehaviour>(container);
    BindActionFactory<ActorUpperBodyInteractionState>(container);
    BindActionFactory<ActorUpperBodyCarryState>(container);
    BindActionFactory<ActorUpperBodyIKRelaxed>(container);
    BindActionFactory<ActorUpperBodyIKActive>(container);
    BindActionFactory<ActorUpperBodyIKCarry>(container);
    BindActionFactory<AchievemanIntention>(container);
    container.bindFactory<ActorGraphProcessor, engine::Graph*>();
    // Every binding has to be in place before this call, and `Make` is used only after it.
    container.build();
    engine::installGraphs(world);
    world.runFrame(kFrame);  // the floor joins the physics world
  }
  // Physics settings are global, so what a test changed is undone here for the next one.
  ~BehaviourRig() override { engine::Physics::resetSettings(); }

  // Creates the action through its bound factory, which injects its dependencies. The caller owns
  // the result, and it has no parent until `Add` links it.
  template <typename T>
  std::unique_ptr<T> Make() {
    return container.resolve<typename T::Factory>().create();
  }
  // Files the child under its static type, so pass it as its concrete class: an ActorAction
  // reference would give the wrong key. The parent gets a plain pointer and does not take
  // ownership.
  template <typename T>
  static void Add(ActorAction& parent, T& child) {
    parent.AddAction(TypeKey::Of<T>(), &child);
  }
  // The world runs first, so the tick works with this frame's time and ground sensing. A null
  // `root` is allowed and leaves just the world running.
  void Frame(int count = 1) {
    for (int n = 0; n < count; ++n) {
      world.runFrame(kFrame);
      if (root) root->Tick();
    }
  }
  // The root's current child, as a class name.
  std::string Current() const {
    // Uses the child's dynamic type. The result is empty when there is no root or when it has not
    // started a child.
    return root && root->CurrentAction() ? TypeKey::OfInstance(*root->CurrentAction()).Name() : "";
  }
  // Places the puppet at once and centres it over the floor. The hub has no rigidbody, so it hangs
  // at that height until the next call. The feet sit at local height 0, which makes `height` their
  // distance from the floor.
  void Lift(float height) { hub->transform().setPosition({0, height, 0}); }

  static constexpr float kFrame = 0.005f;
  static constexpr float kStand = 0.1f;  // feet just above the floor

  // Members are built in this order and destroyed in reverse. The log comes first so that it also
  // captures messages from the world's creation, and the world comes before the physics and the
  // container that are built from it.
  engine::ScopedLogCapture log;
  engine::World world;
  engine::PhysicsWorld& physics;
  engine::Container container;
  SteeringActor actor;
  // These point to components on objects of `world` and are not owned here.
  BehaviourTestHub* hub = nullptr;
  ActorLocomotion* locomotion = nullptr;
  InputManager* input = nullptr;
  DragControl* drag = nullptr;
  // Not owned. A test that points it at a local machine sets it back to null before that machine
  // dies.
  ActionsStateMachine* root = nullptr;
};

}  // namespace game::test
