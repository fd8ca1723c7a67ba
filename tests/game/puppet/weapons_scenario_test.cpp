// The shipped weapons on real physics: an archer puppet's armoury equips the bow
// template and fires an arrow that hits a dummy puppet standing in front (damage of
// source Weapon, the archer untouched); a melee strike in front of the archer hits the
// dummy once however many of its parts enter the wedge; a weapon template without its
// launcher writes one error line and fires nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/combat/actor_armoury.h"
#include "game/combat/arrow_projectile.h"
#include "game/combat/bow_weapon.h"
#include "game/combat/melee_attack.h"
#include "game/puppet/attributes_model.h"
#include "game/puppet/i_attributes_control.h"
#include "game/puppet/i_collision_control.h"
#include "game/puppet/i_damage_data.h"
#include "puppet_scene.h"

using namespace puppet_test;

namespace {

// Sets two live puppets facing each other, 2.5 apart, lets one attack, and records every damage
// event on both sides. Shots go from the armoury through the equipped weapon to a pooled arrow,
// while the melee strike is spawned directly; both end in the collision control's damage event,
// which the fixture's handlers turn into entries here. The victim's list shows how often and how
// hard it was hit, and the attacker's list must stay empty. A captured log covers the cases where
// nothing can be fired.
struct Hit {
  float damage;
  game::DamageSource source;
};

class WeaponsScenario : public ::testing::Test {
 protected:
  PuppetScene scene;
  game::PlayerControl& archer = scene.Spawn({0, 0, 0});
  game::PlayerControl& dummy = scene.Spawn({0, 0, 2.5f}, 180);
  // The armoury lives on its own object, so it learns its character only through SetPlayerControl,
  // which must come before a weapon is equipped.
  game::ActorArmoury& armoury = scene.world().createObject("Armoury").addComponent<game::ActorArmoury>();
  std::vector<Hit> dummyHits, archerHits;
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();

  // Handlers are subscribed before the first second is run, so a stray hit while the puppets
  // settle would also be counted and would fail the exact counts in the tests.
  void SetUp() override {
    engine::Log::addSink(log);
    archer.SetPhysicalState(scene.State("PuppetIdle"));
    dummy.SetPhysicalState(scene.State("PuppetIdle"));
    armoury.SetPlayerControl(&archer);
    // The event data arrives by reference, so the handler copies out the two values the tests need
    // instead of keeping the reference.
    dummy.collisionControl()->PlayerRecieveDamaged.subscribe(
        this, [this](const game::IDamageData& d) { dummyHits.push_back({d.Damage(), d.DamageSource()}); });
    archer.collisionControl()->PlayerRecieveDamaged.subscribe(
        this, [this](const game::IDamageData& d) { archerHits.push_back({d.Damage(), d.DamageSource()}); });
    scene.RunSeconds(1);
  }
  // The log's sinks are static and outlive the fixture, so the sink is taken out again; otherwise
  // messages from later tests would still be collected in it.
  void TearDown() override { engine::Log::removeSink(log); }

  float Health(game::PlayerControl& hub) { return hub._attributesControl->GetAttributesModel()->health; }
  std::shared_ptr<engine::ObjectTemplate> Template(const char* path) {
    return scene.world().assets().load<engine::ObjectTemplate>(path);
  }
};

TEST_F(WeaponsScenario, AnArrowFromTheBowHitsTheDummyWithWeaponDamage) {
  armoury.EquipWeapon(Template("Templates/Weapons/Bow.json"));
  ASSERT_NE(armoury.GetWeapon(), nullptr);
  EXPECT_EQ(armoury.currentWeapon->transform().parent(), &archer.transform()) << "carried by its character";
  EXPECT_EQ(armoury.GetWeapon()->GetOwner(), &archer);
  // One frame passes between equipping and shooting, so the weapon has lived through a full update
  // when it is told to fire.
  scene.RunFrames(1);
  armoury.Fire();
  scene.RunSeconds(0.5);
  ASSERT_EQ(dummyHits.size(), 1u) << "one arrow, one hit";
  EXPECT_FLOAT_EQ(dummyHits[0].damage, 25);
  EXPECT_EQ(dummyHits[0].source, game::DamageSource::Weapon);
  // The untouched archer still has 100 at the end, so the dummy's 75 is that starting health less
  // one hit of 25.
  EXPECT_FLOAT_EQ(Health(dummy), 75);
  EXPECT_TRUE(archerHits.empty()) << "the arrow never touches its shooter";
  EXPECT_FLOAT_EQ(Health(archer), 100);
}

TEST_F(WeaponsScenario, ASpentArrowGoesBackToThePoolAndTheNextShotReusesIt) {
  armoury.EquipWeapon(Template("Templates/Weapons/Bow.json"));
  scene.RunFrames(1);
  armoury.Fire();
  scene.RunSeconds(0.5);
  // The flag makes the search include inactive objects. A spent arrow is switched off rather than
  // destroyed, so without it the list would be empty.
  std::vector<game::ArrowProjectile*> arrows = scene.world().findAll<game::ArrowProjectile>(true);
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_FALSE(arrows[0]->object().activeSelf()) << "despawned on its hit";
  armoury.Fire();
  // The count is taken right after the second shot: one arrow in total, active again, means the
  // same object was reused. That also keeps the pointer in the list valid.
  EXPECT_EQ(scene.world().findAll<game::ArrowProjectile>(true).size(), 1u) << "handed out again, not made anew";
  EXPECT_TRUE(arrows[0]->object().activeSelf());
  scene.RunSeconds(0.5);
  EXPECT_EQ(dummyHits.size(), 2u);
}

TEST_F(WeaponsScenario, AMeleeStrikeHitsTheDummyOnceAndLivesItsLifetime) {
  // The strike starts 0.6 below the archer's body centre and points along +z, toward the dummy.
  const engine::Vector3 at = archer.GetBodyCenter() + engine::Vector3{0, -0.6f, 0};
  game::MeleeAttack& strike =
      game::MeleeAttack::Spawn(archer, false, at, {0, 0, 1}, 2.6f, 60, 1.4f, 30, 0.3f, std::nullopt);
  // Several frames are run while the strike is alive, so a target that was counted again each
  // frame, or once per body part, would give more than one hit.
  scene.RunFrames(5);
  ASSERT_EQ(dummyHits.size(), 1u) << "once per character, however many parts are inside";
  EXPECT_FLOAT_EQ(dummyHits[0].damage, 30);
  EXPECT_EQ(dummyHits[0].source, game::DamageSource::Weapon);
  EXPECT_TRUE(archerHits.empty()) << "the wedge starts inside its owner, who is ignored";
  // The strike was given a lifetime of 0.3 s, so this wait alone outlasts it. The reference can
  // still be read because the object is only deactivated.
  scene.RunSeconds(0.4);
  EXPECT_FALSE(strike.object().activeSelf()) << "gone after its lifetime";
}

TEST_F(WeaponsScenario, AWeaponWithoutItsLauncherSaysSoOnceAndFiresNothing) {
  engine::SceneObject& plain = scene.world().createObject("BareBow");
  plain.setActive(false);
  plain.addComponent<game::BowWeapon>();
  plain.setActive(true);
  game::BowWeapon& bow = *plain.getComponent<game::BowWeapon>();
  scene.RunFrames(1);
  bow.Fire();
  // The second call is there for the log count: it must fail quietly, leaving exactly one error
  // line for this weapon.
  bow.Fire();
  EXPECT_EQ(log->count("BowWeapon: BareBow has no projectile launcher (IProjectileActor); it cannot fire"), 1u);
  EXPECT_TRUE(dummyHits.empty());

  // Equipping still has to report the problem and leave no current weapon, so callers must be
  // ready for a null from GetWeapon.
  armoury.EquipWeapon(Template("Templates/Weapons/Arrow.json"));  // a template that is no weapon
  EXPECT_EQ(armoury.GetWeapon(), nullptr);
  EXPECT_TRUE(log->contains("has no weapon component"));
}

}  // namespace
