#pragma once
// The runner's game mode, a root step that never finishes: the puppet runs forward on
// its own in three lanes (x = −2.8, 0 and 2.8 about `initialPosition`) and a horizontal
// swipe moves it one lane left or right. Each knock-out puts it back at `_spawnObject`
// in the middle lane two seconds later.
//
// Every frame the puppet is handed (diff, 1), diff being the way to its lane's x, or
// (0, 1) within `threshold` of it. A swipe is a press (mouse button 0 or a touch) let go
// within `timeThreshold` seconds and more than `swipeThreshold` pixels away along x; a
// lane change then pushes the body part "Spine1" sideways at 5 units per second, in the
// physics step, until the body reaches the lane (at most one second). On the desktop a
// press of A or Left raises the left swipe, D or Right the right one.
#include <array>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"
#include "game/levels/level_step.h"

namespace engine {
class Input;
class Rigidbody;
}  // namespace engine

namespace game {

class DragControl;
class InputManager;
class PlayersManager;

class ActorSerferGameMode : public LevelStep {
 public:
  using Factory = engine::Factory<ActorSerferGameMode>;
  static void describe(engine::TypeBuilder<ActorSerferGameMode>& t);
  ~ActorSerferGameMode() override;

  static constexpr float kLaneSpacing = 2.8f;
  static constexpr float kPushSpeed = 5.0f;
  static constexpr float kLaneChangeSeconds = 1.0f;
  static constexpr float kRespawnSeconds = 2.0f;

  std::string name() const override { return "ActorSerferGameMode"; }
  void CheckReferences() const override;
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  // Judges the press from `fingerUp` (where it began) to `fingerDown` (where it ended).
  void CheckSwipe();
  // One lane to the right (`step` +1) or left (−1); nothing past an outer lane.
  void SwitchLine(int step);
  // Pushes the puppet towards the lane at x `line`; `direction` is +1 (right) or −1.
  void MoveTo(float line, float direction);

  engine::Ref<engine::SceneObject> _spawnObject;
  InputManager* _inputManager = nullptr;
  PlayersManager* _playersManager = nullptr;
  DragControl* _dragControl = nullptr;
  engine::Vector3 initialPosition{};
  std::array<float, 3> lines{};
  int currentLine = 1;
  engine::Ref<engine::Rigidbody> _draggedBody;
  bool moveLeft = false;  // not read
  engine::Vector2 direction{0, 1};
  engine::Vector3 position{};
  float diff = 0;
  float threshold = 0.1f;
  float currentLineX = 0;
  float swipeThreshold = 50;
  float timeThreshold = 0.3f;
  engine::Event<> OnSwipeLeft, OnSwipeRight, OnSwipeUp, OnSwipeDown;
  // As the fields are named: `fingerUp` is where the press began, `fingerDown` where it ended.
  engine::Vector2 fingerDown{};
  double fingerDownTime = 0;
  engine::Vector2 fingerUp{};
  double fingerUpTime = 0;

  // Knock-outs seen and respawns done so far (for the trace and tests).
  int Respawns() const { return _respawns; }

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnKnockedOut();
  void OnVector(engine::Vector2 vector);
  void SwitchLeft() { SwitchLine(-1); }
  void SwitchRight() { SwitchLine(1); }
  void Respawn();
  void ReadPresses(const engine::Input& input, double now);
  void Keep(engine::Tween tween);
  IPlayerControl* MainPlayer() const;
  bool completed = false;
  bool _hooked = false;
  int _respawns = 0;
  // Lane changes and respawns under way; each dies with the step.
  std::vector<engine::Tween> _tweens;
  std::shared_ptr<engine::LifeToken> _life = std::make_shared<engine::LifeToken>();
};

}  // namespace game
