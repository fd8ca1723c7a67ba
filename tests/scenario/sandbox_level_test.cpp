// The Sandbox's lever and shooting range on the real scene, played by the shipped carry
// script: the puppet walks through the lever's trigger with the crate and the lever
// turns (its stage ends); the range's archer shoots the bow and strikes with a melee
// wedge at the dummy, which takes each blow as damage of source Weapon and stays
// standing; the archer is never hurt.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.h"
#include "game/composition/composition_root.h"
#include "game/composition/players_manager.h"
#include "game/levels/level1_lever.h"
#include "game/levels/weapon_range.h"
#include "game/puppet/attributes_model.h"
#include "game/puppet/damage_source.h"
#include "game/puppet/i_attributes_control.h"
#include "game/puppet/i_collision_control.h"
#include "game/puppet/i_damage_data.h"
#include "harness/edited_content.h"
#include "harness/game_harness.h"
#include "level_run_support.h"

namespace {

using testing_support::GameHarness;

// One blow as the handler saw it. The handlers copy the two values out of the event's data, so a
// list stays readable after the event and keeps the blows in the order they landed.
struct Hit {
  float damage;
  game::DamageSource source;
};

// Goes through the attributes control on each call, so the result is the health at that moment and
// not at the start of the run.
float Health(game::PlayerControl& hub) { return hub._attributesControl->GetAttributesModel()->health; }

TEST(SandboxLevel, ThePuppetPullsTheLeverAndTheRangeHitsTheDummyWithWeapons) {
  // The same outcome must hold at 60 frames a second and at 40 (0.025 s a frame) with another
  // seed, so nothing below may depend on one frame length or one random sequence.
  for (const level_run::Timing run : {level_run::Timing{1.0f / 60, 1}, level_run::Timing{0.025f, 17}}) {
    SCOPED_TRACE(testing::Message() << "frame time " << run.frameTime << ", seed " << run.seed);
    GameHarness::Options options = level_run::ScriptRun("sandbox-carry.json", run, "", "Sandbox");
    GameHarness game(options);
    game::WeaponRange* range = nullptr;
    // Waiting for the range alone is not enough: its dummy may come later, and the dummy is
    // dereferenced right after this.
    ASSERT_TRUE(game.runUntil(
        [&] {
          range = game.world().findFirst<game::WeaponRange>();
          return range && range->Dummy();
        },
        10));
    game::PlayerControl& dummy = *range->Dummy();
    game::PlayerControl& archer = *range->Archer();
    std::vector<Hit> dummyHits, archerHits;
    // The list's address is the subscriber key, and the same key ends the subscription below. The
    // handler writes to a local list, and the game is declared before the lists and outlives them,
    // so it must not stay subscribed past the end of the loop body.
    dummy.collisionControl()->PlayerRecieveDamaged.subscribe(
        &dummyHits, [&](const game::IDamageData& d) { dummyHits.push_back({d.Damage(), d.DamageSource()}); });
    archer.collisionControl()->PlayerRecieveDamaged.subscribe(
        &archerHits, [&](const game::IDamageData& d) { archerHits.push_back({d.Damage(), d.DamageSource()}); });

    auto* lever = game.find("Sandbox/Lever")->getComponent<game::Level1Lever>();
    ASSERT_NE(lever, nullptr);
    EXPECT_EQ(lever->state, game::TempleLevelerState::Off);
    game.runSeconds(14);

    // Stops the test on a wrong count, because the loop below indexes three expected values by the
    // number of hits; a fourth blow would read past them.
    ASSERT_EQ(dummyHits.size(), 3u) << "arrow, wedge, arrow";
    const float expected[] = {25, 30, 25};
    for (size_t i = 0; i < dummyHits.size(); ++i) {
      EXPECT_FLOAT_EQ(dummyHits[i].damage, expected[i]) << "blow " << i;
      EXPECT_EQ(dummyHits[i].source, game::DamageSource::Weapon) << "blow " << i;
    }
    // Three blows take 25 + 30 + 25 = 80, which leaves 20 of 100. The log line below is from the
    // middle of that sum: after the arrow and the wedge, 100 - 55 = 45.
    EXPECT_FLOAT_EQ(Health(dummy), 20);
    EXPECT_TRUE(archerHits.empty());
    EXPECT_TRUE(game.log().contains("WeaponRange: Dummy took 30 damage (Weapon), health 45"));

    EXPECT_EQ(lever->state, game::TempleLevelerState::On) << "the puppet walked through the lever's trigger";
    // A turn by minus z degrees reads as 360 - z when angles run from 0 to 360: a z of 40 would
    // give 320. One degree of slack is allowed.
    EXPECT_NEAR(lever->_leverObject->transform().localEulerAngles().z, 360 - lever->z, 1) << "the handle turned";
    auto* composition = game.world().findFirst<game::CompositionRoot>();
    ASSERT_NE(composition, nullptr);
    // The scene has a single stage, so one stage passed means the lever's.
    EXPECT_EQ(composition->stagesCount, 1);
    EXPECT_EQ(composition->numStagesPassed, 1) << "the lever's stage ended";
    dummy.collisionControl()->PlayerRecieveDamaged.unsubscribe(&dummyHits);
    archer.collisionControl()->PlayerRecieveDamaged.unsubscribe(&archerHits);
  }
}

TEST(SandboxLevel, ARangeWithoutItsWeaponSaysSoAndTheLevelPlaysOn) {
  testing_support::EditedContent content("Sandbox", [](nlohmann::json& scene) {
    // Takes the field from the object's first component, so the range's component must stay first
    // in the scene's list.
    testing_support::SceneObjectNamed(scene, "WeaponRange")["components"][0].erase("_weapon");
  });
  GameHarness::Options options = level_run::LevelEntry("Sandbox");
  options.contentDir = content.path();
  GameHarness game(options);
  ASSERT_TRUE(game.runUntil([] { return game::PlayersManager::Instance() && !game::PlayersManager::Instance()->mainPlayer.empty(); }, 10));
  game.runSeconds(4);
  // An exact count, so a message repeated on each frame would fail here as well as a missing one.
  EXPECT_EQ(game.log().count("WeaponRange on WeaponRange: _weapon is not set; the range stays empty"), 1u);
  EXPECT_EQ(game.world().findFirst<game::WeaponRange>()->Dummy(), nullptr) << "no bots";
  EXPECT_EQ(game::PlayersManager::Instance()->mainPlayer.size(), 1u);
}

}  // namespace
