#pragma once
// A world, an actor container with the action factories bound, and helpers to load a
// graph file of tests/game/actions/graphs and set it up the way an actor does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/graph/graph.h"
#include "game/actions/actor_graph_processor.h"
#include "game/actions/i_actor.h"
#include "game/actions/i_actor_body.h"
#include "game/actions/i_actor_locomotion.h"
#include "game/actions/i_actor_navigation.h"
#include "game/actions/i_actor_vision.h"
#include "probe_actions.h"

namespace game::test {

// The actor and its components as the actions see them. The real components belong to
// the actor's own module; the graph runtime only hands their interfaces to actions.
class ActorParts : public IActor,
                   public IActorLocomotion,
                   public IActorBody,
                   public IActorVision,
                   public IActorNavigation {
 public:
  IActorVision* GetActorVision() const override { return const_cast<ActorParts*>(this); }
  void SetActorVision(IActorVision*) override {}
  IActorLocomotion* GetActorLocomotion() const override { return const_cast<ActorParts*>(this); }
  void SetActorLocomotion(IActorLocomotion*) override {}
  IActorBody* GetActorBody() const override { return const_cast<ActorParts*>(this); }
  void SetActorBody(IActorBody*) override {}
  IPlayerControl* GetPlayerControl() const override { return playerControl; }
  void SetPlayerControl(IPlayerControl* value) override { playerControl = value; }
  void OnActionChangeTo(TypeKey from, TypeKey to) override { OnActionChangeToEvent.raise(from, to); }

  IPlayerControl* playerControl = nullptr;
};

class ActorGraphTest : public ::testing::Test {
 protected:
  ActorGraphTest();

  // A fresh copy of a graph file of tests/game/actions/graphs.
  engine::Graph Load(const std::string& file);
  // Pushes the non-action nodes, then creates the processor through its factory and
  // initialises it: the order an actor uses.
  std::unique_ptr<ActorGraphProcessor> Start(engine::Graph& graph);
  template <typename T>
  T* Instance(engine::Graph& graph, const std::string& id) {
    auto* node = graph.nodeAs<ActorAction>(id);
    return node ? dynamic_cast<T*>(node->ActionRuntimeInstance()) : nullptr;
  }
  std::vector<std::string>& journal() { return ProbeJournal(); }

  engine::ScopedLogCapture log;
  engine::World world;
  ActorParts parts;
  engine::Container container;
};

}  // namespace game::test
