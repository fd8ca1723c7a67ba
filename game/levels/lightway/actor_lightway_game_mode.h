#pragma once
// The light-way race, the player's stage. On start the level's head prop (`_quiff`)
// goes onto the puppet's "HeadSocket"; whoever picks up the gem decides the level: the
// main player wins (the step is done), a follower loses it.
//
// The puppet may stumble: after a knock-out it gets up 1.5 s later if its body centre
// is still above -0.5, otherwise the level is lost; a body centre below -7.5 loses it
// too. Losing opens the lose pop-up through the phase hub, stops the camera follow and
// plays the failure vibration (when the player's vibration setting is on); it happens
// once until a revive puts the puppet back on the track, which restarts the follow.
// While the step runs, the end of an outro restarts the level.
#include <string>

#include "engine/core/ref.h"
#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

class CameraController;
class CombatController;
class IFlowControl;
class IGameDataControl;
class ITimeControl;
class ICarriable;
class PlayersManager;
class ReviveContoller;

class ActorLightwayGameMode : public LevelStep, public IQuestable {
 public:
  using Factory = engine::Factory<ActorLightwayGameMode>;
  static void describe(engine::TypeBuilder<ActorLightwayGameMode>& t);
  ~ActorLightwayGameMode() override { UnsubscribeAll(); }

  static constexpr float kGetUpSeconds = 1.5f;
  static constexpr float kGetUpHeight = -0.5f;
  static constexpr float kFallenHeight = -7.5f;

  std::string name() const override { return "ActorLightwayGameMode"; }
  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  void CheckReferences() const override;

  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  bool Completed() const { return completed; }
  bool Lost() const { return combatLoose; }
  bool KnockedOut() const { return knockedOut; }

  engine::Ref<engine::SceneObject> _quiff;
  engine::Ref<engine::SceneObject> gem;
  engine::Ref<engine::SceneObject> SpawnPoint;
  std::string QuestText;
  std::string QuestIcon;
  PlayersManager* _playersManager = nullptr;
  CombatController* _combatController = nullptr;
  CameraController* _cameraControll = nullptr;
  IFlowControl* _flowControl = nullptr;
  ITimeControl* _timeControl = nullptr;
  IGameDataControl* _gameDataControl = nullptr;
  ReviveContoller* _reviveContoller = nullptr;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnKnockedOut() { knockedOut = true; }
  void OnGemLoadUpBy(IPlayerControl* character);
  void OnRevived();
  void RestartLevel();
  void Lose();
  void SubscribeRestart();
  void UnsubscribeRestart();
  void UnsubscribeAll();

  bool completed = false;
  bool combatLoose = false;
  bool knockedOut = false;
  float t = 0;
  // What the step is subscribed to, so that its end (or its destruction) lets go.
  IPlayerControl* _puppet = nullptr;
  engine::Ref<engine::Component> _puppetAlive;
  ICarriable* _gemCarriable = nullptr;
  engine::Ref<engine::SceneObject> _gemObject;
  engine::Ref<CombatController> _restartHub;
  engine::Ref<ReviveContoller> _revivedBy;
};

}  // namespace game
