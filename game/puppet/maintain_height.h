#pragma once
// Holds the wanted height of the torso above the ground; it applies no force. The
// body physics sets the height from its base value plus a movement state's offset.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"

namespace game {

class MaintainHeight : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<MaintainHeight>& t) {
    t.field("height", &MaintainHeight::height);
    t.field("force", &MaintainHeight::force);
    t.field("groundHeight", &MaintainHeight::groundHeight);
    t.field("onlyPullUp", &MaintainHeight::onlyPullUp);
  }

  void onCreate() override {
    rigidbody = object().getComponent<engine::Rigidbody>();
    originalMaintainHeight = height;
  }
  void SetHeightOffset(float offset) { height = originalMaintainHeight + offset; }

  float height = 1;
  engine::Ref<engine::Rigidbody> rigidbody;
  float force = 10;
  float groundHeight = 0;
  float originalMaintainHeight = 1;
  bool onlyPullUp = true;
};

}  // namespace game
