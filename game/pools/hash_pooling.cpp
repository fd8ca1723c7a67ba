/*
 * Moves instances between an active and an inactive set per template, keyed by the template's
 * address. Spawn reuses an inactive instance or creates one, PreSpawn creates one straight into
 * the inactive set, and Despawn takes one back. Create tags each new instance with a PoolMember,
 * from which Despawn later reads the template and the root.
 */
#include "game/pools/hash_pooling.h"

#include <stdexcept>
#include <string>

#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/pools/pool_manager.h"
#include "game/pools/pool_member.h"

namespace game {

void HashPooling::Init(const std::shared_ptr<engine::ObjectTemplate>& prefab) {
  if (!DeactivePools) DeactivePools.emplace();
  if (!ActivePools) ActivePools.emplace();
  if (!prefab) return;
  const engine::ObjectTemplate* key = prefab.get();
  // Both sets are made together, so finding one answers for both. The shared pointer stored in
  // them keeps the template alive, so its address cannot pass to another template while the key
  // exists.
  if (ActivePools->count(key)) return;
  (*ActivePools)[key].prefab = prefab;
  (*DeactivePools)[key].prefab = prefab;
}

engine::SceneObject& HashPooling::Create(const std::shared_ptr<engine::ObjectTemplate>& prefab, engine::Vector3 position,
                                         engine::Quaternion rotation, engine::Transform* parent, const char* suffix) {
  if (!prefab) throw std::invalid_argument("PoolManager: spawn without a template");
  engine::InstantiateOptions options;
  options.parent = parent ? &parent->object() : nullptr;
  options.position = position;
  options.rotation = rotation;
  engine::SceneObject& instance = engine::instantiate(poolManager->world(), *prefab, options);
  std::string name = instance.name();
  // 7 is the length of "(Clone)": "Bolt(Clone)" becomes "Bolt(Instantiated)", and a name without
  // that mark stays as it is.
  if (const size_t at = name.find("(Clone)"); at != std::string::npos) name.replace(at, 7, suffix);
  instance.setName(name);
  PoolMember& member = instance.addComponent<PoolMember>();
  member.SetPrefab(prefab);
  member.SetParentPool(poolManager);
  member.SetRoot(instance.transform().parent());
  return instance;
}

engine::SceneObject& HashPooling::Spawn(const std::shared_ptr<engine::ObjectTemplate>& prefab, engine::Vector3 position,
                                        engine::Quaternion rotation, engine::Transform* parent, bool pullFromRoot) {
  Init(prefab);
  // Init returns quietly on a null template, so this check is what keeps a null key from adding
  // sets to the maps below.
  if (!prefab) throw std::invalid_argument("PoolManager: spawn without a template");
  HashPool& inactive = (*DeactivePools)[prefab.get()];
  HashPool& active = (*ActivePools)[prefab.get()];
  engine::SceneObject* instance = inactive.Take();
  if (instance) {
    // Add's linear search for duplicates is skipped, as the instance has just left the inactive
    // set.
    active.buffer.emplace_back(*instance);  // a kept instance is never also handed out
    active.instanceCount = static_cast<int>(active.buffer.size());
  } else {
    instance = &Create(prefab, position, rotation, parent, "(Instantiated)");
    active.Add(*instance);
  }
  // A reused instance still has the pose of its last use. Its parent changes only with
  // pullFromRoot; without it, `parent` matters only to a newly created instance.
  instance->transform().setPosition(position);
  instance->transform().setRotation(rotation);
  if (pullFromRoot) instance->transform().setParent(parent, true);
  // Activation comes last, after the instance has been placed and parented.
  instance->setActive(true);
  return *instance;
}

engine::SceneObject& HashPooling::PreSpawn(const std::shared_ptr<engine::ObjectTemplate>& prefab, engine::Vector3 position,
                                           engine::Quaternion rotation, engine::Transform* parent) {
  Init(prefab);
  engine::SceneObject& instance = Create(prefab, position, rotation, parent, "(PoolPrespawned)");
  (*DeactivePools)[prefab.get()].Add(instance);
  instance.setActive(false);
  return instance;
}

engine::SceneObject& HashPooling::Despawn(engine::SceneObject& obj) {
  PoolMember* member = obj.getComponent<PoolMember>();
  if (!member) throw std::invalid_argument("PoolManager: " + obj.name() + " is not a member of this pool");
  Init(member->GetPrefab());
  const engine::ObjectTemplate* key = member->GetPrefab().get();
  (*ActivePools)[key].Remove(obj);
  (*DeactivePools)[key].Add(obj);
  // Undoes the parent change that a spawn with pullFromRoot may have made.
  obj.transform().setParent(member->GetRoot(), true);
  obj.setActive(false);
  return obj;
}

}  // namespace game
