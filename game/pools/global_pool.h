#pragma once
// The scene's shared pool: effects and projectiles are spawned through its manager.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class World;
}

namespace game {

class PoolManager;

class GlobalPool : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<GlobalPool>& t);

  // The cached component of `world`; else the first one in its loaded scenes; else a
  // new object "GlobalPool" with a GlobalPool (and a pool manager of its own, so that
  // the global pool pools).
  static GlobalPool& Instance(engine::World& world);

  // The designer's manager; when left empty, the manager on this object, if any.
  PoolManager* Manager() const;

  engine::Ref<PoolManager> poolManager;

 private:
  static engine::Ref<GlobalPool> cached_;
};

}  // namespace game
