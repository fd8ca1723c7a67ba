/*
 * Writes a log line for each contact or trigger entry and changes nothing else.
 */
#include "game/objects/on_collision_enter_test.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace game {

void OnCollisionEnterTest::onCollisionEnter(const engine::Collision& collision) {
  const engine::Collider* other = collision.collider.get();
  // The contact's collider reference can be empty; the line then carries an empty second name
  // instead of dereferencing null.
  engine::Log::info("ONColl: {0} {1}", object().name(), other ? other->object().name() : std::string());
}

void OnCollisionEnterTest::onTriggerEnter(engine::Collider& other) {
  engine::Log::info("ONTrigger: {0} {1}", object().name(), other.object().name());
}

}  // namespace game
