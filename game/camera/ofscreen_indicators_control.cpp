/*
 * Keeps one edge-of-screen indicator for each non-null enemy. onStart takes them from the pool,
 * hands each its character, camera and main body, and stores them in a list; lateUpdate walks that
 * list and passes on the frame's delta time.
 */
#include "game/camera/ofscreen_indicators_control.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/camera/camera_controller.h"
#include "game/camera/offscreen_indicator.h"
#include "game/composition/players_manager.h"
#include "game/pools/global_pool.h"
#include "game/pools/mega_pool.h"
#include "game/pools/pool_manager.h"
#include "game/puppet/i_player_control.h"

namespace game {

void OfscreenIndicatorsControl::describe(engine::TypeBuilder<OfscreenIndicatorsControl>& t) {
  t.field("_offscreenIndicatorPrefab", &OfscreenIndicatorsControl::_offscreenIndicatorPrefab);
  t.inject("_playersManager", &OfscreenIndicatorsControl::_playersManager);
  t.inject("_cameraControll", &OfscreenIndicatorsControl::_cameraControll);
}

void OfscreenIndicatorsControl::onStart() {
  if (!_offscreenIndicatorPrefab) {
    engine::Log::error("OfscreenIndicatorsControl: {0} has no _offscreenIndicatorPrefab", object().name());
    return;
  }
  // With no main player the indicators are still made, with a null mainObject.
  IPlayerControl* main = _playersManager->mainPlayer.empty() ? nullptr : _playersManager->mainPlayer.front();
  PoolManager* pool = GlobalPool::Instance(world()).Manager();
  for (IPlayerControl* enemy : _playersManager->enemies) {
    // Null entries are skipped, so an index in indicators can differ from the enemy's: enemies {A,
    // null, B} give two indicators, with B's at index 1.
    if (!enemy) continue;
    engine::SceneObject& made = MegaPool::Instantiate(world(), pool ? &pool->object() : nullptr, _offscreenIndicatorPrefab,
                                                      engine::Vector3::zero(), engine::Quaternion::identity(), &transform());
    OffscreenIndicator* indicator = made.getComponent<OffscreenIndicator>();
    if (!indicator) {
      engine::Log::error("OfscreenIndicatorsControl: the indicator template has no OffscreenIndicator");
      return;
    }
    // The character, camera and main body are set before Init, which takes no arguments and so has
    // to find them in these fields.
    indicator->playerControl = enemy;
    indicator->cam = _cameraControll->Camera;
    indicator->mainObject = main ? main->GetBodyTransform() : nullptr;
    indicator->Init();
    indicators.emplace_back(indicator);
  }
}

}  // namespace game

namespace game {

void OfscreenIndicatorsControl::lateUpdate() {
  const float deltaTime = world().time().deltaTime();
  // The list holds references, so an indicator whose object is gone yields null and is skipped.
  for (const engine::Ref<OffscreenIndicator>& indicator : indicators)
    if (OffscreenIndicator* each = indicator.get()) each->Refresh(deltaTime);
}

}  // namespace game
