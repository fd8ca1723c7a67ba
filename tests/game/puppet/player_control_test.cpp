// The character hub: assembly at spawn, the damage-taken rule, the dying sequence,
// carrying queries and the forwards that have a real component behind them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/composition/i_service_locators.h"
#include "game/puppet/attributes_control.h"
#include "game/puppet/collision_control.h"
#include "game/puppet/hitting_damage.h"
#include "game/puppet/maintain_height.h"
#include "puppet_test_support.h"

using namespace puppet_test;
using game::PlayerControl;
using game::PlayerType;

namespace {

class PlayerControlTest : public ::testing::Test, public CharacterFixture {
 protected:
  game::AttributesControl& attributesOf(PlayerControl& hub) {
    // The hub holds the control through an interface; the concrete type is needed here for
    // ChangeAttribute.
    return *dynamic_cast<game::AttributesControl*>(hub._attributesControl.get());
  }
};

TEST_F(PlayerControlTest, SpawnAssemblesTheCharacterUnderItsOwnName) {
  PlayerControl& hub = spawn();
  EXPECT_EQ(hub.object().name(), "PlayerControl (Bob)");
  EXPECT_EQ(hub.object().path(), "PlayerControls/PlayerControl (Bob)");
  // The per-character components live on the hub or under "Controls".
  ASSERT_NE(hub.object().find("Controls/AttributesControl"), nullptr);
  ASSERT_NE(hub.object().find("Controls/ServiceLocators"), nullptr);
  EXPECT_NE(hub.object().getComponent<game::CollisionControl>(), nullptr);
  EXPECT_EQ(hub.collisionControl(), hub.object().getComponent<game::CollisionControl>());
  // The attributes model is the character's own copy.
  EXPECT_FLOAT_EQ(std::any_cast<float>(hub.GetAttribute("health")), 100);
  EXPECT_EQ(attributesOf(hub).GetAttributesModel()->object().parent(), &attributesOf(hub).object());
  // Every collider of the model is known to the collision component.
  EXPECT_EQ(hub.collisionControl()->Colliders().size(), 2u);
  // Named points and sockets.
  auto hud = hub.GetServiceLocator("HUDLocator");
  // Checked with ASSERT because the next line dereferences the optional. An unknown locator gives
  // an empty optional, whereas an unknown socket gives null.
  ASSERT_TRUE(hud.has_value());
  EXPECT_EQ(hud->locatorTransform->object().name(), "Hud");
  EXPECT_FALSE(hub.GetServiceLocator("Nowhere").has_value());
  ASSERT_NE(hub.GetSocket("LeftHandSocket"), nullptr);
  EXPECT_EQ(hub.GetSocket("LeftHandSocket")->object().name(), "LeftHandSocket");
  EXPECT_EQ(hub.GetSocket("NoSuchSocket"), nullptr);
  // The model's holders were found.
  ASSERT_TRUE(hub.bumpObject);
  // Handing over the cloned model must be the first thing the journal saw during the spawn.
  EXPECT_EQ(journal.front(), "animation:SetModel Model(Clone)");
}

TEST_F(PlayerControlTest, BumpObjectAndHeightHolderFollowTheirSwitches) {
  PlayerControl& hub = spawn();
  engine::SceneObject* bump = hub.object().findDeep("Bump");
  ASSERT_NE(bump, nullptr);
  EXPECT_FALSE(bump->activeSelf());
  hub.EnableBumpObject(true);
  EXPECT_TRUE(bump->activeSelf());
  auto* height = hub.object().getComponentInChildren<game::MaintainHeight>(true);
  hub.SetMaintainHeight(false);
  // The switch acts on the component and not on its object, unlike the bump object above, which is
  // activated as a whole.
  EXPECT_FALSE(height->enabled());
  hub.SetMaintainHeight(true);
  EXPECT_TRUE(height->enabled());
}

TEST_F(PlayerControlTest, DamageTakenFollowsHealthChangesThatDoNotRaiseIt) {
  struct Case {
    const char* attribute;
    float start;
    float change;
    bool raised;
  };
  // For health the rule is new value <= old value: 100 + 0 = 100 raises the event although nothing
  // was lost, while 50 + 10 = 60 does not.
  const Case cases[] = {
      {"health", 100, 0, true},    // 100 -> 100
      {"health", 50, 10, false},   // 50 -> 60
      {"health", 80, -30, true},   // 80 -> 50
      {"money", 0, -5, false},     // never for money
  };
  PlayerControl& hub = spawn();
  for (const Case& c : cases) {
    // Set before the handlers are subscribed, so the events of this write are not counted.
    hub.SetAttribute("health", c.start);
    int raised = 0;
    std::vector<std::string> order;
    hub.PlayerAttributeChangedParsedEvent.subscribe(this, [&](const std::string&, float, float) { order.push_back("parsed"); });
    hub.PlayerDamageTakenEvent.subscribe(this, [&](float, float) {
      ++raised;
      order.push_back("damage");
    });
    // Read back from the hub, so the money row starts from the money the character really has.
    const float old = std::any_cast<float>(hub.GetAttribute(c.attribute));
    attributesOf(hub).ChangeAttribute(c.attribute, old, c.change);
    // The handlers hold references to locals of this round, so they must be gone before the next
    // one begins. `this` is the key they were subscribed under.
    hub.PlayerAttributeChangedParsedEvent.unsubscribe(this);
    hub.PlayerDamageTakenEvent.unsubscribe(this);
    EXPECT_EQ(raised, c.raised ? 1 : 0) << c.attribute << " " << c.start << " + " << c.change;
    // The parsed event is expected in every row, also where no damage is reported, and always
    // ahead of the damage event.
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "parsed");
  }
}

TEST_F(PlayerControlTest, KillingHitRunsTheDyingChainBeforeTheChangeEvents) {
  PlayerControl& hub = spawn();
  hub.PlayerStartDyingEvent.subscribe(this, [&](game::IPlayerControl* who) {
    journal.push_back(who == &hub ? "hub:StartDying" : "hub:StartDying(other)");
  });
  hub.PlayerAttributeChangedEvent.subscribe(this, [&](const std::string& n, const std::string& o, const std::string& v) {
    journal.push_back("changed " + n + " " + o + " " + v);
  });
  hub.PlayerDamageTakenEvent.subscribe(this, [&](float, float) { journal.push_back("damage taken"); });
  bool collidersOnAtDeath = true;
  players->MainPlayerDiedEvent.subscribe(this, [&](game::IPlayerControl*) { journal.push_back("registry:MainPlayerDied"); });
  // Brings health below the coming hit of 30. The journal is cleared afterwards, so that only
  // entries of the hit are compared.
  hub.SetAttribute("health", 20.0f);
  journal.clear();

  // A real collision component deals the hit through the character's damage target.
  auto* collision = hub.object().getComponent<game::CollisionControl>();
  // 20 - 30 = -10, and the expected "changed health 20 -10" shows that the value is reported
  // without being clamped at zero.
  collision->RecieveDamage(game::HittingDamage(nullptr, 30, game::DamageSource::Weapon));
  // Read after RecieveDamage has returned; a single disabled collider is enough to turn the flag
  // false.
  for (engine::Collider* c : collision->Colliders()) collidersOnAtDeath = collidersOnAtDeath && c->enabled();

  // Dying first (ragdoll, then the registry, then later subscribers), then the
  // collision switch-off and the "Die" trigger, and only then the hit's own events.
  const Journal expected = {"ragdoll:StartDying",    "registry:MainPlayerDied", "hub:StartDying",
                            "animation:Die trigger", "changed health 20 -10",   "animation:Hit",
                            "damage taken"};
  EXPECT_EQ(journal, expected);
  EXPECT_FALSE(collidersOnAtDeath);  // switched off in the chain
  // The dead character has also left the registry's list of main players.
  EXPECT_TRUE(players->mainPlayer.empty());
}

TEST_F(PlayerControlTest, DieAnimationEventRaisesDiedWhileActiveThenDeactivates) {
  PlayerControl& hub = spawn();
  Journal seen;
  hub.PlayerAnimationEventCall.subscribe(this, [&](const std::string& name) { seen.push_back("call " + name); });
  hub.PlayerDiedEvent.subscribe(this, [&](game::IPlayerControl* who) {
    seen.push_back(std::string("died ") + (who == &hub ? "self" : "other") +
                   (hub.object().activeSelf() ? " active" : " inactive"));
  });
  hub.PlayerDiedEventNoArgs.subscribe(this, [&] {
    seen.push_back(std::string("died-no-args") + (hub.object().activeSelf() ? " active" : " inactive"));
  });
  // An animation event with any other name is passed on and nothing more; the character stays
  // active.
  animation->fire("Hit");
  EXPECT_TRUE(hub.object().activeSelf());
  animation->fire("Die");
  // "Die" is passed on first, then both died events are raised. Handlers still see an active
  // object, because the hub is deactivated only after the last of them.
  const Journal expected = {"call Hit", "call Die", "died self active", "died-no-args active"};
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(hub.object().activeSelf());
}

TEST_F(PlayerControlTest, CarryingQueriesLookAtBothHandsLeftFirst) {
  PlayerControl& hub = spawn();
  auto& gem = world.createObject("Gem").addComponent<TestCarriable>();
  auto& egg = world.createObject("Egg").addComponent<TestCarriable>();
  EXPECT_TRUE(hub.IsCarryingAnything().empty());

  std::vector<game::UpperBodySide> loaded;
  hub.PlayerOnItemLoadupEvent.subscribe(this, [&](game::UpperBodySide s, game::ICarriable*, game::CarryMotionType) {
    loaded.push_back(s);
  });
  // The right hand is filled first on purpose of order: with the left filled later, a list in
  // order of pick-up would differ from the left-first one expected below.
  hub.CarryItem(game::UpperBodySide::Right, &gem, game::CarryMotionType::Side);
  ASSERT_EQ(hub.IsCarryingAnything().size(), 1u);
  EXPECT_EQ(hub.IsCarryingAnything()[0], &gem);
  EXPECT_EQ(loaded, std::vector<game::UpperBodySide>{game::UpperBodySide::Right});

  hub.CarryItem(game::UpperBodySide::Left, &egg, game::CarryMotionType::Top);
  const std::vector<game::ICarriable*> both = hub.IsCarryingAnything();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0], &egg);
  EXPECT_EQ(both[1], &gem);
  EXPECT_EQ(hub.IsCarrying("Gem"), &gem);
  EXPECT_EQ(hub.IsCarrying("Stone"), nullptr);
  EXPECT_EQ(hub.IsCarrying(game::UpperBodySide::Left), &egg);
}

TEST_F(PlayerControlTest, SetInteractionWithNoWeightRelaxesTheHand) {
  PlayerControl& hub = spawn();
  engine::SceneObject& lever = world.createObject("Lever");
  hub.SetInteraction(game::UpperBodySide::Left, &lever, 0);
  hub.SetInteraction(game::UpperBodySide::Right, &lever, 0.5f);
  hub.SetInteraction(game::UpperBodySide::Right, &lever, -1);
  // In these entries 0 is the left hand and 1 the right. Weights of 0 and -1 both end in Relax,
  // while 0.5 is passed on and printed with the six decimals of std::to_string.
  const std::vector<std::string> expected = {"Relax 0", "SetInteraction 1 0.500000", "Relax 1"};
  EXPECT_EQ(interaction->calls, expected);
}

TEST_F(PlayerControlTest, BodyCenterFallsBackToTheCollidersAndSetBodyCenterMovesTheSkeletonRoot) {
  PlayerControl& hub = spawn();
  // Without a movement controller the centre is the mean of the colliders' centres.
  const engine::Vector3 center = hub.GetBodyCenter();
  // Collider centres at heights 1.0 and 1.6 give a mean of 1.3.
  EXPECT_NEAR(center.y, (1.0f + 1.6f) / 2, 1e-4f);
  EXPECT_EQ(hub.GetBodyTransform(), nullptr);
  hub.SetBodyCenter({3, 1, 0});
  // The call takes a body centre, but what moves is the skeleton's root, so the result is read
  // from the hips.
  EXPECT_NEAR(hub.object().findDeep("Hips")->transform().position().x, 3, 1e-5f);
  EXPECT_NEAR(hub.GetViewVector().z, 1, 1e-5f);
}

TEST_F(PlayerControlTest, DespawnDetachesTheRelays) {
  PlayerControl& hub = spawn();
  int calls = 0;
  hub.PlayerAnimationEventCall.subscribe(this, [&](const std::string&) { ++calls; });
  // The hub goes back to its pool and is not destroyed, which is why it can still be questioned
  // below.
  scene->resolve<PlayerControl::Factory::Pool>().despawn(hub);
  // The animation part can still fire, so a count of zero means that the hub no longer listens to
  // it.
  animation->fire("Hit");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(attributesOf(hub).GetAttributesModel(), nullptr);
  // The model's colliders must be forgotten too, or a hub taken from the pool again would keep
  // entries of its former model.
  EXPECT_TRUE(hub.collisionControl()->Colliders().empty());
}

TEST_F(PlayerControlTest, FactoryRegistersByTypeAndRejectsOtherTypesNamingTheArgument) {
  PlayerControl& player = spawn(PlayerType::MainPlayer);
  PlayerControl& enemy = spawn(PlayerType::NPC);
  EXPECT_EQ(players->mainPlayer, std::vector<game::IPlayerControl*>{&player});
  EXPECT_EQ(players->enemies, std::vector<game::IPlayerControl*>{&enemy});
  // The main player is selected on registration, and the NPC spawned after it does not take over
  // the selection.
  EXPECT_EQ(players->selectedPlayer, &player);

  try {
    // 7 is neither of the two types spawned above, so registration must throw, and the message has
    // to name the argument at fault.
    spawn(static_cast<PlayerType>(7));
    FAIL() << "expected an out-of-range error";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("playerType"), std::string::npos);
  }
  // The third hub was spawned but stays unregistered.
  EXPECT_EQ(players->mainPlayer.size(), 1u);
  EXPECT_EQ(players->enemies.size(), 1u);
  // Counts the two registered characters and the rejected one, which was taken from the pool
  // before its type was refused.
  EXPECT_EQ(scene->resolve<PlayerControl::Factory::Pool>().numActive(), 3u);
}

}  // namespace
