#pragma once
// The Noir picture frame. While enabled, the carriable named `carriableName` (the photo)
// entering its trigger is dropped, switched off and fixed into the frame: the picture
// in the frame appears, and after 0.5 s the frame turns to the local Euler angles
// (0, -90, 0) over 2 s, then raises Resolved. The key M fixes it at once (a tester's
// shortcut), also only while enabled.
//
//   {"type": "NoirFrame", "enabled": false, "_pictureInFrame": {"ref": "..."}, "carriableName": "Photo"}
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace game {

class NoirFrame : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<NoirFrame>& t);

  static constexpr float kDelaySeconds = 0.5f;
  static constexpr float kTurnSeconds = 2.0f;

  void FixFrame();
  engine::Event<> Resolved;

  void onTriggerEnter(engine::Collider& other) override;
  void update() override;
  void onDestroy() override { _turn.kill(); }

  engine::Ref<engine::SceneObject> _pictureInFrame;
  std::string carriableName;

 private:
  engine::Tween _turn;
};

}  // namespace game
