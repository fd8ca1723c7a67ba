/*
 * Stages a scripted duel between two spawned bots and logs the damage the target takes. onStart
 * checks the references, spawns both bots and subscribes to the dummy's damage event; update then
 * runs a single clock, first up to the equipping and afterwards from blow to blow. The component
 * owns the two graphs the actors run on, and onDestroy takes back the subscription.
 */
#include "game/levels/weapon_range.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/graph/graph.h"
#include "game/combat/i_actor_armoury.h"
#include "game/combat/melee_attack.h"
#include "game/puppet/attributes_model.h"
#include "game/puppet/damage_source.h"
#include "game/puppet/i_attributes_control.h"
#include "game/puppet/i_collision_control.h"
#include "game/puppet/i_damage_data.h"

namespace game {

void WeaponRange::describe(engine::TypeBuilder<WeaponRange>& t) {
  t.field("_characterContainer", &WeaponRange::_characterContainer);
  t.field("_archerSpot", &WeaponRange::_archerSpot);
  t.field("_dummySpot", &WeaponRange::_dummySpot);
  t.field("_controlGraph", &WeaponRange::_controlGraph);
  t.field("_weapon", &WeaponRange::_weapon);
  t.field("firstShotAt", &WeaponRange::firstShotAt);
  t.field("interval", &WeaponRange::interval);
  t.field("shots", &WeaponRange::shots);
  t.field("meleeRadius", &WeaponRange::meleeRadius);
  t.field("meleeAngle", &WeaponRange::meleeAngle);
  t.field("meleeHeight", &WeaponRange::meleeHeight);
  t.field("meleeDamage", &WeaponRange::meleeDamage);
  t.field("meleeLifetime", &WeaponRange::meleeLifetime);
  t.inject("_playerFactory", &WeaponRange::_playerFactory);
  t.inject("_actorFactory", &WeaponRange::_actorFactory);
}

void WeaponRange::onStart() {
  // Only the first unset reference in this order is reported; a second one shows up once the first
  // is set.
  const char* missing = !_characterContainer ? "_characterContainer"
                        : !_archerSpot       ? "_archerSpot"
                        : !_dummySpot        ? "_dummySpot"
                        : !_controlGraph     ? "_controlGraph"
                        : !_weapon           ? "_weapon"
                                             : nullptr;
  if (missing) {
    engine::Log::error("WeaponRange on {0}: {1} is not set; the range stays empty", object().name(), missing);
    setEnabled(false);
    return;
  }
  Actor& archer = Spawn(_archerSpot, _archerGraph);
  Actor& dummy = Spawn(_dummySpot, _dummyGraph);
  _armoury = archer.GetActorArmoury();
  _archer = archer.playerControl;
  _dummy = dummy.playerControl;
  _archer->object().setName("Archer");
  _dummy->object().setName("Dummy");
  _dummy->collisionControl()->PlayerRecieveDamaged.subscribe(this, &WeaponRange::OnDummyDamaged);
}

// The actor receives a raw pointer to the graph, so the graph is stored in the caller's member,
// which keeps it alive after this returns. `spot` is dereferenced unchecked; onStart has tested
// it.
Actor& WeaponRange::Spawn(const engine::Ref<engine::SceneObject>& spot, std::unique_ptr<engine::Graph>& graph) {
  PlayerControl& bot = _playerFactory->Create(_characterContainer.get(), PlayerType::NPC);
  bot.transform().setPosition(spot->transform().position());
  bot.transform().setRotation(spot->transform().rotation());
  graph = std::make_unique<engine::Graph>(_controlGraph->instantiate());
  return *_actorFactory->create(&bot, graph.get());
}

void WeaponRange::update() {
  // `_armoury` is a raw pointer obtained through the archer, so it is used only after this check
  // that the archer still exists.
  if (!_archer || !_dummy || _fired >= shots) return;
  _clock += world().time().deltaTime();
  if (!_equipped) {
    if (_clock < firstShotAt) return;
    _armoury->EquipWeapon(_weapon);
    _equipped = true;
    _clock = interval;  // the first blow at once
  }
  // With the defaults the bow is equipped and shot at about 2 s, the wedge follows at 3.5 s and
  // the second arrow at 5 s, after which `_fired` is 3 and update does nothing more.
  if (_clock < interval) return;
  // Time beyond the interval is dropped, so a long frame delays the next blow but never causes two
  // at once.
  _clock = 0;
  if (_fired % 2 == 0)
    _armoury->Fire();
  else
    Strike();
  ++_fired;
}

void WeaponRange::Strike() {
  PlayerControl& archer = *_archer;
  engine::Vector3 toward = _dummy->GetBodyCenter() - archer.GetBodyCenter();
  // Flattened so that the wedge stays level even when the two body centres differ in height.
  toward.y = 0;
  const engine::Vector3 at = archer.GetBodyCenter() + engine::Vector3{0, -0.6f, 0};
  MeleeAttack::Spawn(archer, false, at, toward.normalized(), meleeRadius, meleeAngle, meleeHeight, meleeDamage,
                     meleeLifetime, std::nullopt);
}

// A dummy without an attributes model is logged with health 0, which therefore does not prove that
// it died.
void WeaponRange::OnDummyDamaged(const IDamageData& damage) {
  const AttributesModel* attributes = _dummy->_attributesControl->GetAttributesModel();
  const char* source = damage.DamageSource() == DamageSource::Weapon ? "Weapon" : "other";
  engine::Log::info("WeaponRange: {0} took {1} damage ({2}), health {3}", _dummy->object().name(), damage.Damage(), source,
                    attributes ? attributes->health : 0.0f);
}

void WeaponRange::onDestroy() {
  // `_dummy` is empty if onStart gave up early, and then there is no subscription to remove.
  if (_dummy) _dummy->collisionControl()->PlayerRecieveDamaged.unsubscribe(this, &WeaponRange::OnDummyDamaged);
}

}  // namespace game
