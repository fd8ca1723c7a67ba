#pragma once
// The Sandbox's shooting range, where the weapons can be watched at work. Before its
// first frame it makes two bots from `_characterContainer`: an archer at `_archerSpot`
// and a target dummy at `_dummySpot` (placed and turned as the spots are), each standing
// by an actor on its own copy of `_controlGraph`. After `firstShotAt` seconds the
// archer's armoury equips `_weapon`; then every `interval` seconds the archer shoots it
// and strikes with a melee wedge in turn, `shots` times in all. Every hit the dummy
// takes is written to the log:
//
//   "WeaponRange: Dummy took 25 damage (Weapon), health 75"
//
//   {"type": "WeaponRange", "_characterContainer": {"ref": "PuppetCharacter", "component": "CharacterContainer"},
//    "_archerSpot": {"ref": "RangeArcher"}, "_dummySpot": {"ref": "RangeDummy"},
//    "_controlGraph": "Graphs/BotLocomotion.json", "_weapon": "Templates/Weapons/Bow.json"}
#include <memory>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/graph/graph_asset.h"
#include "game/actions/actor.h"
#include "game/puppet/character_container.h"
#include "game/puppet/player_control.h"

namespace game {

class IDamageData;

class WeaponRange : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<WeaponRange>& t);

  void onStart() override;
  void update() override;
  void onDestroy() override;

  PlayerControl* Archer() const { return _archer.get(); }
  PlayerControl* Dummy() const { return _dummy.get(); }
  // Shots and strikes made so far.
  int Fired() const { return _fired; }

  engine::Ref<CharacterContainer> _characterContainer;
  engine::Ref<engine::SceneObject> _archerSpot;
  engine::Ref<engine::SceneObject> _dummySpot;
  std::shared_ptr<engine::GraphAsset> _controlGraph;
  std::shared_ptr<engine::ObjectTemplate> _weapon;
  float firstShotAt = 2;
  float interval = 1.5f;
  // Three blows (arrow 25, wedge 30, arrow 25) leave the dummy standing.
  int shots = 3;
  // The melee wedge: reach, opening angle (degrees), height, damage and lifetime.
  float meleeRadius = 2.6f;
  float meleeAngle = 60;
  float meleeHeight = 1.4f;
  float meleeDamage = 30;
  float meleeLifetime = 0.3f;

  PlayerControl::Factory* _playerFactory = nullptr;
  Actor::Factory* _actorFactory = nullptr;

 private:
  Actor& Spawn(const engine::Ref<engine::SceneObject>& spot, std::unique_ptr<engine::Graph>& graph);
  void Strike();
  void OnDummyDamaged(const IDamageData& damage);

  engine::Ref<PlayerControl> _archer;
  engine::Ref<PlayerControl> _dummy;
  std::unique_ptr<engine::Graph> _archerGraph;
  std::unique_ptr<engine::Graph> _dummyGraph;
  IActorArmoury* _armoury = nullptr;
  bool _equipped = false;
  int _fired = 0;
  float _clock = 0;
};

}  // namespace game
