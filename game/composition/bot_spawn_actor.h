#pragma once
// Before its first frame, creates a non-player character from `_characterContainer`,
// places it as the player spawner does, makes its own copies of the behaviour graph
// and the control graph, binds the spawner's RuntimeReferencesBinders of the first
// copy's graph class to that copy, then creates one actor with each copy. The spawner
// keeps the copies: the actors run them.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/graph/graph_asset.h"
#include "game/actions/actor.h"
#include "game/puppet/character_container.h"
#include "game/puppet/player_control.h"

namespace game {

class BotSpawnActor : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<BotSpawnActor>& t) {
    t.field("_characterContainer", &BotSpawnActor::_characterContainer);
    t.inject("_playerFactory", &BotSpawnActor::_playerFactory);
    t.inject("_actorFactory", &BotSpawnActor::_actorFactory);
    t.field("_NPCAIGraph", &BotSpawnActor::_NPCAIGraph);
    t.field("_NPCAIGraphControl", &BotSpawnActor::_NPCAIGraphControl);
  }

  void onStart() override;

  engine::Ref<CharacterContainer> _characterContainer;
  PlayerControl::Factory* _playerFactory = nullptr;
  Actor::Factory* _actorFactory = nullptr;
  std::shared_ptr<engine::GraphAsset> _NPCAIGraph;
  std::shared_ptr<engine::GraphAsset> _NPCAIGraphControl;

  // The copies the two actors run (empty until spawned).
  std::unique_ptr<engine::Graph> graphCopy;
  std::unique_ptr<engine::Graph> graphControlCopy;
  engine::Ref<Actor> actor;
  engine::Ref<Actor> controlActor;
};

}  // namespace game
