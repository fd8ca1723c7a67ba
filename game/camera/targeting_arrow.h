#pragma once
// A 3D arrow that floats above the player's puppet and points at the object a hint is
// about. It follows its follow target through a one-euro filter (damping the ragdoll's
// jitter), stays level while the target is farther than the settings' lock distance
// and tilts towards the target's height as it comes closer (up to maxVerticalAngle at
// distance 0). Show(seconds) shows it for that long; a second Show while shown restarts
// the timing without hiding in between; Hide always raises OnArrowHide.
//
//   {"type": "TargetingArrow", "settings": "Settings/TargetingArrow.json",
//    "arrowTransform": {"ref": "TargetingArrow/Arrow", "component": "Transform"}}
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/camera/targeting_arrow_settings.h"
#include "game/util/one_euro_filter.h"

namespace game {

class TargetingArrow : public engine::Component {
 public:
  TargetingArrow();

  std::shared_ptr<TargetingArrowSettings> settings;
  engine::Ref<engine::Transform> arrowTransform;
  engine::Ref<engine::Transform> lookTarget;
  engine::Ref<engine::Transform> followTarget;
  engine::RoutineHandle displayArrowRoutine;
  engine::Event<> OnArrowHide;
  engine::Event<> OnArrowShow;

  void SetLookTarget(engine::Transform* target) { lookTarget = target; }
  void SetFollowTarget(engine::Transform* target) { followTarget = target; }
  void Show(float seconds);
  void Show();
  void Hide();
  bool IsShown() const { return static_cast<bool>(displayArrowRoutine); }

  // The rotation from the arrow towards the look target (level when far).
  engine::Quaternion GetRotationToTarget() const;

  static void describe(engine::TypeBuilder<TargetingArrow>& t);

 private:
  void Begin(float seconds, bool timed);
  engine::Routine Display(float seconds, bool timed);
  void Steer();
  void Follow();
  void SetArrowActive(bool active);

  OneEuroFilter<engine::Vector3> _oneEuroFilter;
};

}  // namespace game
