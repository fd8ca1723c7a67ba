#pragma once
// A designer's list of placements along the light path (a guide for laying out the
// tiles); it has no behaviour of its own.
//
//   {"type": "LightwayPathNavigator", "_path": [{"ref": "P1"}, {"ref": "P2"}]}
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

class LightwayPathNavigator : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<LightwayPathNavigator>& t) { t.field("_path", &LightwayPathNavigator::_path); }
  std::vector<engine::Ref<engine::Transform>> _path;
};

}  // namespace game
