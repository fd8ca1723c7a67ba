#pragma once
// Names the scene whose container is the parent of this scene's container, for scenes
// loaded additively next to the scene that holds their services (a level scene and the
// combat scene). Without one, a scene's container hangs off the project container.
#include <string>

#include "engine/core/component.h"

namespace engine {

class SceneParent : public Component {
 public:
  std::string parentScene;

  static void describe(TypeBuilder<SceneParent>& t) { t.field("parentScene", &SceneParent::parentScene); }
};

}  // namespace engine
