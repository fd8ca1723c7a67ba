#pragma once
// A joint that holds the two bodies in their relative placement at the time it is
// made (all six axes locked).
#include "engine/physics/joint.h"

namespace engine {

class FixedJoint : public Joint {
 public:
  static void describe(TypeBuilder<FixedJoint>&) {}
};

}  // namespace engine
