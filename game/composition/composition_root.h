#pragma once
// The level composition. When the main character registers it creates the character's
// two actors (its behaviour graph and the level's quest line from the chosen level
// binder), counts the level's stage actions and follows their starts and ends.
//
// A level scene without any active LevelBinder has no quest line: the composition writes
// "CompositionRoot: no active LevelBinder in the loaded scenes; the level has no quest
// line" and runs the character's behaviour alone, so the level still plays. A binder
// without a working level graph and a missing `_baseGraph` are written as such, naming
// the level.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_asset.h"
#include "game/actions/actor.h"

namespace game {

class ActorAction;
class AnalyticsController;
class IGameDataControl;
class IPlayerControl;
class IQuestable;
class PlayersManager;
class QuestControl;
class StageTimer;

class CompositionRoot : public engine::Component {
 public:
  CompositionRoot();
  ~CompositionRoot() override;

  PlayersManager* _playersManager = nullptr;
  IGameDataControl* _gameDataControl = nullptr;
  AnalyticsController* _analyticsController = nullptr;
  Actor::Factory* _actorFactory = nullptr;
  QuestControl* _questControl = nullptr;
  std::shared_ptr<engine::GraphAsset> _baseGraph;

  int numStagesPassed = 0;
  int stagesCount = 0;
  IQuestable* currentQuestable = nullptr;
  IQuestable* previousQuestable = nullptr;
  std::unique_ptr<StageTimer> _stageTimer;
  std::vector<ActorAction*> _stageActions;

  void onCreate() override;
  void onDestroy() override;
  void update() override;

  static void describe(engine::TypeBuilder<CompositionRoot>& t);

  // The actor that runs the main character's behaviour graph, once it exists.
  Actor* CharacterActor() const { return _characterActor.get(); }

 private:
  void OnMainPlayerRegistered(IPlayerControl* player);
  void OnStageStart(ActorAction* stage);
  void OnStageEnd(ActorAction* stage);

  // The graphs the two actors run; they must outlive the actors' use of them.
  std::unique_ptr<engine::Graph> _characterGraph;
  engine::Ref<Actor> _characterActor;
  engine::Graph* _levelGraph = nullptr;
};

}  // namespace game
