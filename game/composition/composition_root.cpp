/*
 * Turns the registration of the main character into a running level, then follows its quest
 * stages. The registration handler picks a level binder, creates the behaviour actor and the
 * quest-line actor, and fills the list of stage actions. Stage start and end events then keep the
 * quest display, the stage timer and the stored stage counters in step. A content fault ends the
 * setup early, in which case the stage list stays empty and no stage event is followed.
 */
#include "game/composition/composition_root.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/actions/actor_action.h"
#include "game/actions/i_questable.h"
#include "game/composition/level_binder.h"
#include "game/composition/players_manager.h"
#include "game/composition/stage_timer.h"
#include "game/data/i_game_data_control.h"
#include "game/data/player_prefs_data.h"
#include "game/objects/quest_control.h"
#include "game/levels/level_step.h"
#include "engine/core/content_error.h"
#include "engine/di/injection_error.h"
#include "game/services/analytics_controller.h"

namespace game {

CompositionRoot::CompositionRoot() = default;
CompositionRoot::~CompositionRoot() = default;

void CompositionRoot::describe(engine::TypeBuilder<CompositionRoot>& t) {
  t.inject("_playersManager", &CompositionRoot::_playersManager);
  t.inject("_gameDataControl", &CompositionRoot::_gameDataControl);
  t.inject("_analyticsController", &CompositionRoot::_analyticsController);
  t.inject("_actorFactory", &CompositionRoot::_actorFactory);
  t.inject("_questControl", &CompositionRoot::_questControl);
  t.field("_baseGraph", &CompositionRoot::_baseGraph);
}

// The timer has to exist before the first update, which uses it without a check.
void CompositionRoot::onCreate() {
  _stageTimer = std::make_unique<StageTimer>();
  _gameDataControl->ResetStagesData();
  _playersManager->MainPlayerRegisteredEvent.subscribe(this, &CompositionRoot::OnMainPlayerRegistered);
}

// The stage list is empty unless the setup ran to its end, so after an early exit only the
// registration event is released.
void CompositionRoot::onDestroy() {
  if (_playersManager) _playersManager->MainPlayerRegisteredEvent.unsubscribe(this, &CompositionRoot::OnMainPlayerRegistered);
  for (ActorAction* stage : _stageActions) {
    stage->OnStartActionInstance.unsubscribe(this, &CompositionRoot::OnStageStart);
    stage->OnEndActionInstance.unsubscribe(this, &CompositionRoot::OnStageEnd);
  }
}

// Adds each frame's time to the current timer. OnStageStart replaces that timer, so the sum covers
// the time since the latest stage start, or since creation while no stage has started.
void CompositionRoot::update() { _stageTimer->SetTimer(_stageTimer->Timer() + world().time().deltaTime()); }

void CompositionRoot::OnMainPlayerRegistered(IPlayerControl* player) {
  // 1. The level binder: with two or more, the tutorial progress chooses.
  std::vector<LevelBinder*> binders;
  // Binders on inactive objects are left out, so they count neither towards the choice nor as a
  // lone binder.
  for (LevelBinder* b : world().findAll<LevelBinder>())
    if (b->object().activeInHierarchy()) binders.push_back(b);
  LevelBinder* chosen = nullptr;
  if (binders.size() >= 2) {
    // The order in which findAll returns the binders matters: the first serves a player still in
    // the tutorial, the second one who has passed it. A third or later binder is not considered.
    chosen = _gameDataControl->GetPlayerPrefsData()->tutorialPassed ? binders[1] : binders[0];
    chosen->object().setActive(true);
  } else if (binders.size() == 1) {
    chosen = binders[0];
  }

  // 2. The character's behaviour actor on a fresh copy of the base graph.
  const std::string level = object().scene() ? object().scene()->name() : object().name();
  // A missing base graph is not fatal: the error is logged and the quest line is still set up
  // below.
  if (_baseGraph) {
    _characterGraph = std::make_unique<engine::Graph>(_baseGraph->instantiate());
    _characterActor = _actorFactory->create(player, _characterGraph.get());
  } else {
    engine::Log::error("CompositionRoot: level '{0}' sets no _baseGraph; the main character has no behaviour actor",
                       level);
  }

  if (!chosen) {
    engine::Log::error("CompositionRoot: no active LevelBinder in the loaded scenes; the level has no quest line");
    return;
  }
  if (!chosen->referenceBinderGraph) {
    // The working copy is made when the binder is enabled, from its levelGraphObject.
    const char* why = chosen->levelGraphObject ? "the binder is disabled" : "levelGraphObject is not set";
    // The reason is worked out here because the two causes need different repairs in the scene:
    // enabling the binder, or setting its graph object.
    engine::Log::error("CompositionRoot: the LevelBinder on '{0}' in level '{1}' has no level graph ({2}); the level "
                       "has no quest line",
                       chosen->object().name(), level, why);
    return;
  }
  // 3. The quest-line actor on the binder's working copy.
  _levelGraph = chosen->referenceBinderGraph.get();
  // The parameters go into the working copy before an actor is created on it, so the reference
  // checks below see the filled graph.
  chosen->SetParameters(*_levelGraph);
  Actor* levelActor = nullptr;
  // A node whose class the level's action group does not bind, and every step's scene
  // references, before any of them runs: a level that cannot be played fails at its
  // start, with one message naming the graph file, node and field. Nothing is thrown to
  // the spawner, which would start again on the next frame and spawn a second puppet.
  const auto cannotStart = [&](const std::exception& error) {
    engine::Log::error("CompositionRoot: the level cannot start: {0}", error.what());
    world().reportContentError(std::string("the level cannot start: ") + error.what());
    // The actor is still null when its own creation threw. It exists only if a later step's check
    // failed, and then it is disabled so the quest line does not run.
    if (levelActor) levelActor->setEnabled(false);
  };
  try {
    levelActor = _actorFactory->create(player, _levelGraph);
    if (levelActor) levelActor->object().setName(levelActor->object().name() + "(Achievements)");
    for (engine::GraphNode* node : _levelGraph->nodes())
      if (auto* action = dynamic_cast<ActorAction*>(node))
        if (auto* step = dynamic_cast<LevelStep*>(action->ActionRuntimeInstance())) step->CheckReferences();
  } catch (const engine::ContentError& error) {
    return cannotStart(error);
  } catch (const engine::InjectionError& error) {
    return cannotStart(error);
  }

  // 4-5. The stage actions, in compute order.
  for (engine::GraphNode* node : _levelGraph->computeOrderList()) {
    auto* action = dynamic_cast<ActorAction*>(node);
    if (!action) continue;
    ActorAction* instance = action->ActionRuntimeInstance();
    if (!instance || !dynamic_cast<IQuestable*>(instance)) continue;
    _stageActions.push_back(instance);
  }
  stagesCount = static_cast<int>(_stageActions.size());
  _gameDataControl->SetCurrentLevelNumStages(stagesCount);
  for (ActorAction* stage : _stageActions) {
    stage->OnStartActionInstance.subscribe(this, &CompositionRoot::OnStageStart);
    stage->OnEndActionInstance.subscribe(this, &CompositionRoot::OnStageEnd);
  }
  // 6.
  engine::Log::info("StagesCount: {0}", stagesCount);
}

// The previous stage's timer is dropped for a new one. The list was filtered by IQuestable, so the
// cast is expected to succeed, and the quest display is told only if it does.
void CompositionRoot::OnStageStart(ActorAction* stage) {
  _stageTimer = std::make_unique<StageTimer>();
  currentQuestable = dynamic_cast<IQuestable*>(stage);
  _gameDataControl->IncrementStageCount();
  _gameDataControl->SetCurrentStageName(stage->className());
  if (currentQuestable) _questControl->QuestStart({currentQuestable->GetQuestText(), currentQuestable->GetQuestIcon()});
}

// The ended stage is taken to be the one that started last, since the argument is not used. An end
// that arrives before a start passes on an empty QuestInfo.
void CompositionRoot::OnStageEnd(ActorAction*) {
  previousQuestable = currentQuestable;
  _questControl->QuestPassed(previousQuestable ? QuestInfo{previousQuestable->GetQuestText(), previousQuestable->GetQuestIcon()}
                                               : QuestInfo{});
  ++numStagesPassed;
  _gameDataControl->IncrementStageIndex();
}

}  // namespace game
