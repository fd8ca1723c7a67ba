#pragma once
// Pulls its body part (the torso) horizontally over the mean position of `relativeTo`
// (the feet). Each frame the impulse is (target - own position) with y = 0, times
// `alignmentForce` and the frame's share of a 60 Hz frame, where alignmentForce =
// clamp01(enabledTime * 0.5) * originalAlignmentForce * alignmentForceM and
// enabledTime starts at -0.6 whenever the component is enabled: nothing for 0.6 s,
// then full strength over 2 s.
// The strength was tuned as an impulse per 60 Hz frame; scaling it by the frame time keeps
// that feel at every frame rate (an unscaled per-frame impulse made the pull grow with the
// frame rate, so the puppet walked at half speed at 120 Hz), and a frozen clock pulls nothing.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace game {

class MaintainVerticalAlignment : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<MaintainVerticalAlignment>& t) {
    t.field("relativeTo", &MaintainVerticalAlignment::relativeTo);
    t.field("alignmentForce", &MaintainVerticalAlignment::alignmentForce);
    t.field("alignmentForceM", &MaintainVerticalAlignment::alignmentForceM);
  }

  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void update() override;

  std::vector<engine::Ref<engine::Transform>> relativeTo;
  float alignmentForce = 20;
  float originalAlignmentForce = 20;
  float enabledTime = 0;
  float alignmentForceM = 1;
  engine::Ref<engine::Rigidbody> rigidbody;

  // The frame rate the alignment strength was tuned at.
  static constexpr float kTunedFrameRate = 60;
};

}  // namespace game
