#pragma once
// A spring between `anchor` (this object's local space) and `connectedAnchor` (the
// connected body's local space, or world space without one). Inside the distance
// band [minDistance, maxDistance] it does nothing; outside it pulls the anchors back
// to the band's edge with `spring` (N/m) and `damper` (N·s/m). The force is solved
// implicitly, so stiff springs stay stable.
#include "engine/physics/joint.h"

namespace engine {

class SpringJoint : public Joint {
 public:
  static void describe(TypeBuilder<SpringJoint>& t);

  float spring = 10;
  float damper = 0.2f;
  float minDistance = 0;
  float maxDistance = 0;
};

}  // namespace engine
