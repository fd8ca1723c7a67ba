#pragma once
// Lays a level out from a cell map before the first frame: a copy of the path cell on
// every path cell, the dissolvers (taken last first), the gem and the start and end
// platforms on their cells; then rebuilds the navigation mesh of the surface on its
// own object.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class ObjectTemplate;
}

namespace game {

class TileMap2_0;

class GridSpawner : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<GridSpawner>& t);

  void onStart() override;

  engine::Ref<TileMap2_0> _tileMap20;
  std::shared_ptr<engine::ObjectTemplate> _cellPrefab;
  std::shared_ptr<engine::ObjectTemplate> _torchPrefab;  // not used
  std::vector<engine::Ref<engine::SceneObject>> _dissolvers;
  engine::Ref<engine::SceneObject> _startPaltform;
  engine::Ref<engine::SceneObject> _endPlatfrom;
  engine::Ref<engine::SceneObject> _gem;
  std::vector<engine::Ref<engine::SceneObject>> _dissolversStack;
};

}  // namespace game
