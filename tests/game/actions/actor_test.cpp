// Actor: pooled through Actor::Factory with its own sub-container; spawning hands the
// character to the components, builds the graph's runtime instances with the actor
// injected and runs them each frame; the character's start of dying stops it.
#include <gtest/gtest.h>

#include <memory>

#include "actor_test_hub.h"
#include "engine/core/log.h"
#include "engine/di/container.h"
#include "engine/di/injection_error.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_asset.h"
#include "game/input/drag_control.h"
#include "game/actions/actions_state_machine.h"
#include "game/actions/actor.h"
#include "game/actions/actor_body.h"
#include "game/actions/actor_factory.h"
#include "game/actions/actor_locomotion.h"
#include "game/actions/actor_navigation.h"
#include "game/actions/actor_types.h"
#include "game/actions/actor_vision.h"
#include "game/actions/bind_action_factory.h"

namespace game::test {
namespace {

// Counts its ticks and keeps what the container injected.
class ActorTickCounter : public ActorAction {
 public:
  using Factory = engine::Factory<ActorTickCounter>;
  // Returning null asks for no transition, so the child stays current and the count grows by one a
  // frame.
  TransitionPtr Tick() override {
    ++ticks;
    return nullptr;
  }
  // These getters open the inherited fields to the tests, which compare them with the spawned
  // actor's own parts.
  IActor* Actor() const { return _actor; }
  IActorLocomotion* Locomotion() const { return _actorLocomotion; }
  IActorVision* Vision() const { return _actorVision; }
  int ticks = 0;
};
// A class whose factory the actor's container lacks.
class ActorUnbound : public ActorAction {
 public:
  using Factory = engine::Factory<ActorUnbound>;
};

// Puts the test's classes into the global registry under the names that MachineWith looks up, so
// it has to run before the first graph is made.
engine::WorldSettings Settings() {
  registerActorTypes();
  engine::TypeRegistry::global().add<DragControl, engine::Component>("DragControl");
  engine::TypeRegistry::global().add<ActorTickCounter, ActorAction>("ActorTickCounter");
  engine::TypeRegistry::global().add<ActorUnbound, ActorAction>("ActorUnbound");
  return ActorRig::Settings();
}

// root machine -> child on "Out 0"
engine::Graph MachineWith(const char* childClass) {
  auto& registry = engine::TypeRegistry::global();
  engine::Graph graph;
  const engine::TypeInfo* rootType = registry.find("ActionsStateMachine");
  const engine::TypeInfo* childType = registry.find(childClass);
  // The nodes are made through their registered types, as the class of the child is known only by
  // name. A name that is not registered would leave no type to create from.
  auto root = rootType->createAs<engine::GraphNode>();
  auto child = childType->createAs<engine::GraphNode>();
  // The graph takes over the node, so the connection below is made through the returned references
  // and not through the emptied pointers.
  engine::GraphNode& r = graph.addNode(std::move(root), "root", rootType);
  engine::GraphNode& c = graph.addNode(std::move(child), "child", childType);
  graph.connect(r, "Out 0", c, "input");
  return graph;
}

class ActorTest : public ::testing::Test {
 protected:
  // The world in the rig was already built with ActorRig's own settings. Settings() is called here
  // just for its registrations, and its result is dropped.
  ActorTest() : container(rig.world, nullptr, nullptr), hub(rig) {
    (void)Settings();
    // The callback fills the actor's own sub-container. ActorUnbound is left out on purpose: a
    // graph that holds it makes the spawn throw.
    ActorFactory::Bind(container, [](engine::Container& c) {
      BindActionFactory<ActionsStateMachine>(c);
      BindActionFactory<ActorTickCounter>(c);
      c.bind<DragControl>().fromNewComponentOnNewObject();
    });
    container.build();
  }
  // The actor keeps the address of the graph, not a copy, so the caller's graph has to stay alive
  // while frames run.
  Actor& Spawn(engine::Graph& graph) { return *container.resolve<Actor::Factory>().create(&hub, &graph); }
  Actor::Pool& Pool() { return container.resolve<Actor::Pool>(); }
  // Returns the instance made by the spawn, not the node that MachineWith put into the graph. The
  // result is null if the instance is of another class.
  ActorTickCounter* Counter(engine::Graph& graph) {
    return dynamic_cast<ActorTickCounter*>(graph.nodeAs<ActorAction>("child")->ActionRuntimeInstance());
  }

  // The container is built on the rig's world and the hub on the rig, so the rig comes first and
  // is destroyed last.
  ActorRig rig;
  engine::Container container;
  TestHub hub;
};

TEST_F(ActorTest, SpawnWiresTheComponentsAndRunsTheGraphEachFrame) {
  engine::Graph graph = MachineWith("ActorTickCounter");
  Actor& actor = Spawn(graph);
  EXPECT_EQ(actor.object().name(), "Actor");
  ASSERT_NE(actor.object().transform().parent(), nullptr);
  EXPECT_EQ(actor.object().transform().parent()->object().name(), "Actors");
  EXPECT_EQ(actor.GetPlayerControl(), &hub);
  EXPECT_EQ(actor.playerControl, nullptr);  // a test hub, not the concrete hub class
  EXPECT_EQ(actor.graph, &graph);
  ASSERT_NE(actor.GetActorVision(), nullptr);
  EXPECT_EQ(actor.GetActorVision()->GetPlayerControl(), &hub);
  EXPECT_EQ(actor.GetActorLocomotion()->GetPlayerControl(), &hub);
  EXPECT_EQ(actor.GetActorBody()->GetPlayerControl(), &hub);
  EXPECT_EQ(actor.GetActorNavigation()->GetPlayerControl(), &hub);
  // Exactly one of each component in the actor's hierarchy.
  EXPECT_EQ(actor.object().getComponentsInChildren<ActorVision>(true).size(), 1u);
  EXPECT_EQ(actor.object().getComponentsInChildren<ActorLocomotion>(true).size(), 1u);
  EXPECT_EQ(actor.object().getComponentsInChildren<ActorBody>(true).size(), 1u);
  EXPECT_EQ(actor.object().getComponentsInChildren<ActorNavigation>(true).size(), 1u);

  // No frame has run yet: the runtime instance and its injected fields are there as soon as the
  // spawn returns.
  ActorTickCounter* counter = Counter(graph);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->Actor(), static_cast<IActor*>(&actor));
  EXPECT_EQ(counter->Locomotion(), actor.GetActorLocomotion());
  EXPECT_EQ(counter->Vision(), actor.GetActorVision());
  for (int i = 0; i < 3; ++i) rig.world.runFrame(0.02f);
  // Exactly 3 also shows that spawning does not tick the graph by itself.
  EXPECT_EQ(counter->ticks, 3);
}

// Follows one pooled actor through spawn, dying, despawn and a second spawn, to show that the
// handler is put back each time the actor is handed out.
TEST_F(ActorTest, StartOfDyingStopsTheGraphUntilTheNextSpawn) {
  engine::Graph graph = MachineWith("ActorTickCounter");
  Actor& actor = Spawn(graph);
  rig.world.runFrame(0.02f);
  hub.PlayerStartDyingEvent.raise(&hub);
  EXPECT_FALSE(actor.object().activeSelf());
  rig.world.runFrame(0.02f);
  // Two frames have run, but the second came after the dying event, so the count stays at 1.
  EXPECT_EQ(Counter(graph)->ticks, 1);

  // The handler took itself off: a second raise does not touch the actor again.
  actor.object().setActive(true);
  hub.PlayerStartDyingEvent.raise(&hub);
  EXPECT_TRUE(actor.object().activeSelf());

  // Opened before the despawn, so that the entry counted below falls within the capture.
  engine::ScopedLogCapture log;
  Pool().despawn(actor);
  EXPECT_EQ(log->count("test"), 1u);
  // The test had switched the actor on again by hand, so it is the despawn that turns it off here.
  EXPECT_FALSE(actor.object().activeSelf());

  engine::Graph second = MachineWith("ActorTickCounter");
  Actor& again = Spawn(second);
  EXPECT_EQ(&again, &actor);  // the pool hands the same actor out again
  EXPECT_TRUE(again.object().activeSelf());
  rig.world.runFrame(0.02f);
  // A new graph gets a new counter that starts at zero, so one frame gives 1 and nothing carries
  // over from the first life.
  EXPECT_EQ(Counter(second)->ticks, 1);
  hub.PlayerStartDyingEvent.raise(&hub);
  EXPECT_FALSE(again.object().activeSelf());
}

// Two actors are needed: one already idle when Dispose runs, and one active to call it on.
TEST_F(ActorTest, DisposeDiscardsIdleActorsAndReturnsThisOne) {
  engine::Graph a = MachineWith("ActorTickCounter");
  engine::Graph b = MachineWith("ActorTickCounter");
  Actor& first = Spawn(a);
  Actor& second = Spawn(b);
  Pool().despawn(second);
  EXPECT_EQ(Pool().numIdle(), 1u);
  first.Dispose();
  EXPECT_EQ(Pool().numActive(), 0u);
  // Dispose empties the idle list from 1 to 0, then the first actor goes back in and makes it 1. A
  // count of 2 would mean that the idle one was kept.
  EXPECT_EQ(Pool().numIdle(), 1u);  // the disposed one; the idle one was discarded
  EXPECT_FALSE(first.object().activeSelf());
}

// The exception leaves the actor counted as active in the pool, but the spawn had not yet reached
// the point where it subscribes to the dying event.
TEST_F(ActorTest, GraphErrorEndsTheSpawnBeforeTheDyingHandler) {
  engine::Graph graph = MachineWith("ActorUnbound");
  EXPECT_THROW(Spawn(graph), engine::InjectionError);
  // No handler was left on the character's event.
  ASSERT_EQ(Pool().numActive(), 1u);
  EXPECT_NO_THROW(hub.PlayerStartDyingEvent.raise(&hub));
  // The count of 1 above keeps this loop from passing just because the world holds no actor.
  for (Actor* actor : rig.world.findAll<Actor>()) EXPECT_TRUE(actor->object().activeSelf());
}

TEST_F(ActorTest, AnActorMadeOutsideItsContainerFailsNamingWhatItLacks) {
  engine::Graph graph = MachineWith("ActorTickCounter");
  Actor& loose = rig.world.createObject("Loose").addComponent<Actor>();
  // Caught by hand because the text matters too: it must name the object, "Loose", and the parts
  // that were not injected.
  try {
    loose.OnSpawned(&hub, &graph, Pool());
    ADD_FAILURE() << "an actor without its parts was spawned";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(),
                 "Actor on Loose: not injected (no graph processor factory or armoury); actors come from Actor::Factory");
  }
}

TEST_F(ActorTest, OnActionChangeToRaisesTheEvent) {
  engine::Graph graph = MachineWith("ActorTickCounter");
  Actor& actor = Spawn(graph);
  actor.OnActionChangeTo(TypeKey(), TypeKey());  // no subscribers: nothing happens
  std::vector<std::string> seen;
  // The address of the list serves as the subscriber's key, and the handler joins both names as
  // from>to, so swapped arguments would show.
  actor.OnActionChangeToEvent.subscribe(&seen, [&](TypeKey from, TypeKey to) { seen.push_back(from.Name() + ">" + to.Name()); });
  actor.OnActionChangeTo(TypeKey::Of<ActorTickCounter>(), TypeKey::Of<ActionsStateMachine>());
  // One entry only: the call made before the subscription is not replayed to the new subscriber.
  EXPECT_EQ(seen, std::vector<std::string>{"ActorTickCounter>ActionsStateMachine"});
}

}  // namespace
}  // namespace game::test
