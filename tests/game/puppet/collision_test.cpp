// Collision and damage: the body parts' contacts and trigger volumes reach the
// character's events through real physics, the damage rules, and the switches.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/puppet/character_health.h"
#include "game/puppet/collision_control.h"
#include "game/puppet/collision_damager.h"
#include "game/puppet/i_body_physics.h"
#include "puppet_test_support.h"

using namespace puppet_test;

namespace {

// Checks character contacts in two ways: through stepped physics, and by handing hand-built
// contacts straight to a damager. Tests on the first fixture spawn a hub, subscribe to its events,
// put a trigger or a solid object near the hips, step the world and look at what arrived. Tests on
// the second fixture set a rock against a bare puppet that has health and a recording body, so a
// hit shows as lost health and as recorded calls. Both take their world and step helpers from
// CharacterFixture. Handlers have to be subscribed before the steps or calls that raise their
// events.
class CollisionTest : public ::testing::Test, public CharacterFixture {
 protected:
  engine::SceneObject& hips(game::PlayerControl& hub) { return *hub.object().findDeep("Hips"); }
  // A small trigger volume that only the Hips body part sits in from the first step.
  engine::SceneObject& triggerAt(const std::string& name, engine::Vector3 at) {
    engine::SceneObject& o = world.createObject(name);
    o.transform().setPosition(at);
    auto& box = o.addComponent<engine::BoxCollider>();
    box.setSize({0.3f, 0.3f, 0.3f});
    box.setIsTrigger(true);
    return o;
  }
};

TEST_F(CollisionTest, BodyPartTriggersAndContactsBecomeCharacterEvents) {
  game::PlayerControl& hub = spawn();
  // All three handlers append to one list, so the order of enter and stay can be checked as well
  // as their arrival.
  std::vector<std::string> seen;
  hub.PlayerOnTriggerEnterEvent.subscribe(this, [&](engine::Collider& c) { seen.push_back("enter " + c.object().name()); });
  hub.PlayerOnTriggerStayEvent.subscribe(this, [&](engine::Collider& c) { seen.push_back("stay " + c.object().name()); });
  hub.PlayerOnCollisionEnterEvent.subscribe(this, [&](const engine::Collision& c) { seen.push_back("contact " + c.object->name()); });
  triggerAt("Zone", hips(hub).transform().position());
  steps(3);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0], "enter Zone");
  EXPECT_EQ(seen[1], "stay Zone");

  // Stays from the zone may still arrive after this, which is why the wall contact is later
  // searched for in the whole list instead of at a fixed index.
  seen.clear();
  engine::SceneObject& wall = world.createObject("Wall");
  // The wall is 0.4 deep and centred 0.5 ahead, so its near face is 0.3 from the centre of the
  // hips. At 3 units per second, 20 steps of 0.01 s allow 0.6 of travel, enough to reach it.
  wall.transform().setPosition(hips(hub).transform().position() + engine::Vector3{0, 0, 0.5f});
  wall.addComponent<engine::BoxCollider>().setSize({2, 2, 0.4f});
  hips(hub).getComponent<engine::Rigidbody>()->setVelocity({0, 0, 3});
  steps(20);
  EXPECT_NE(std::find(seen.begin(), seen.end(), "contact Wall"), seen.end());
}

TEST_F(CollisionTest, PickUpThatIsAlsoCarriableRaisesPickedAndCarriableFound) {
  game::PlayerControl& hub = spawn();
  std::vector<std::string> picked;
  hub.PlayerOnObjectPickedEvent.subscribe(this, [&](const game::PickedData& d) { picked.push_back(d.objectThatPicked->name()); });
  engine::SceneObject& gem = triggerAt("Gem", hips(hub).transform().position());
  gem.addComponent<TestPickable>();
  gem.addComponent<TestCarriable>();
  // Stone lies in the same place as Gem, but it is not pickable and refuses to be carried, so it
  // must appear in neither list.
  engine::SceneObject& stone = triggerAt("Stone", hips(hub).transform().position());
  stone.addComponent<TestCarriable>().canBeCarried = false;
  engine::ScopedLogCapture log;
  steps(2);
  EXPECT_EQ(picked, std::vector<std::string>{"Gem"});
  EXPECT_TRUE(log->contains("/* PlayerOnObjectPicked Gem"));
  // Comparing the whole list also shows that Gem was reported once over the two steps, not once
  // per step.
  EXPECT_EQ(interaction->calls, std::vector<std::string>{"OnCarriableFound Gem"});
}

TEST_F(CollisionTest, DisableThenEnableRestoresEveryColliderAndTheSimulatedBody) {
  game::PlayerControl& hub = spawn();
  // The rigidbody is added after the spawn, so the hub cannot have met it during assembly; the
  // last check confirms that rigidBody() returns this one.
  auto& body = hub.object().addComponent<engine::Rigidbody>();
  body.setUseGravity(false);
  auto* collision = hub.object().getComponent<game::CollisionControl>();
  collision->Disable();
  // Disable has two halves, the root body's simulation and the colliders, and Enable has to undo
  // both.
  EXPECT_TRUE(body.isKinematic());
  for (engine::Collider* c : collision->Colliders()) EXPECT_FALSE(c->enabled());
  collision->Enable();
  EXPECT_FALSE(body.isKinematic());
  for (engine::Collider* c : collision->Colliders()) EXPECT_TRUE(c->enabled());
  EXPECT_EQ(hub.rigidBody(), &body);
}

TEST_F(CollisionTest, IgnoreCollisionAppliesToEveryOwnColliderAndNeedsTheModel) {
  game::PlayerControl& hub = spawn();
  auto& pole = world.createObject("Pole").addComponent<engine::BoxCollider>();
  hub.IgnoreCollision(pole, true);
  // Physics keeps the ignore setting per pair of colliders, so the pole is checked against each of
  // the character's own, and the later call with false must clear the same pairs.
  for (engine::Collider* c : hub.collisionControl()->Colliders()) EXPECT_TRUE(engine::Physics::getIgnoreCollision(*c, pole));
  hub.IgnoreCollision(pole, false);
  for (engine::Collider* c : hub.collisionControl()->Colliders()) EXPECT_FALSE(engine::Physics::getIgnoreCollision(*c, pole));

  // A collision component made by hand, with no character model given to it: the call must end in
  // one error line and no exception.
  auto& bare = world.createObject("Bare").addComponent<game::CollisionControl>();
  engine::ScopedLogCapture log;
  bare.IgnoreCollision(pole, true);
  EXPECT_EQ(log->lines(engine::LogLevel::Error).size(), 1u);
}

TEST_F(CollisionTest, ContactWithADamageableDealsTheFixedDamageOnBehalfOfTheCharacter) {
  game::PlayerControl& hub = spawn();
  // Another character's damage target, here on an object with a collider of its own.
  engine::SceneObject& target = world.createObject("Target");
  // The near face of the target is 0.6 - 0.2 = 0.4 ahead of the hips, within the 0.6 that 20 steps
  // at 3 units per second can cover.
  target.transform().setPosition(hips(hub).transform().position() + engine::Vector3{0, 0, 0.6f});
  target.addComponent<engine::BoxCollider>().setSize({1, 1, 0.4f});
  auto& victim = target.addComponent<game::CollisionControl>();
  std::vector<float> damage;
  // Filled in by the handler, so that the owner can be compared with the hub once the steps are
  // done.
  game::PlayerControl* owner = nullptr;
  victim.PlayerRecieveDamaged.subscribe(this, [&](const game::IDamageData& d) {
    damage.push_back(d.Damage());
    owner = d.DamageOwner();
    EXPECT_EQ(d.DamageSource(), game::DamageSource::Weapon);
  });
  hips(hub).getComponent<engine::Rigidbody>()->setVelocity({0, 0, 3});
  steps(20);
  // Has to be an ASSERT: front() on an empty vector is undefined. More than one contact may have
  // dealt damage, so only the first amount is compared.
  ASSERT_FALSE(damage.empty());
  EXPECT_FLOAT_EQ(damage.front(), 100);
  EXPECT_EQ(owner, &hub);
  // GetGameObject must lead to the object that carries the component, so that code holding only
  // the damage target can get back to the collision component.
  EXPECT_EQ(hub.collisionControl()->GetGameObject().getComponent<game::CollisionControl>(), hub.collisionControl());
}

// Records what a CharacterHealth asks of the body physics.
class RecordingBody : public engine::Component, public game::IBodyPhysics {
 public:
  // The longest knock-out asked for. It does not count down: above zero means knocked out until
  // GetUp resets it.
  float knockedOut = 0;
  int staggers = 0;
  engine::Vector3 spinePush{};
  std::vector<std::string> calls;  // in the order they came
  bool IsKnockedOut() const override { return knockedOut > 0; }
  // Stays false even after Stagger; what was asked for is read from `staggers` and `calls`.
  bool IsStaggered() const override { return false; }
  void PlayMovementState(const std::shared_ptr<game::CharacterMovementState>&) override {}
  // Taking the maximum means that a later, shorter knock-out cannot replace an infinite one.
  void KnockOut(float time) override { knockedOut = std::max(knockedOut, time); }
  void Stagger(float time) override {
    ++staggers;
    // The cast cuts off the fraction, so 2.0 and 2.9 would both be written as "Stagger 2".
    calls.push_back("Stagger " + std::to_string(static_cast<int>(time)));
  }
  void GetUp() override { knockedOut = 0; }
  void SetMovementComponents(bool) override {}
  void SetMaintainHeightComponents(bool) override {}
  void AddForceToSpine(engine::Vector3 force) override {
    spinePush = force;
    calls.push_back("AddForceToSpine");
  }
  void AddForceToHead(engine::Vector3) override {}
  void AddForceToLegs(engine::Vector3) override {}
  void AddDirectionalForceToSpine(engine::Vector3, engine::Vector3) override {}
  void AddForwardForceToHead(float) override {}
  void AddForwardForceToSpine(float) override {}
  void AddForwardForceToLeftLeg(float, float) override {}
  void AddForwardForceToRightLeg(float, float) override {}
  engine::Rigidbody* GetTorso() const override { return nullptr; }
  engine::Rigidbody* GetLeftHand() const override { return nullptr; }
  engine::Rigidbody* GetRightHand() const override { return nullptr; }
  void SetLegJointForces(float) override {}
  void SetSpineJointForces(float) override {}
  void SetHeadJointForces(float) override {}
  void SetArmsJointForces(float) override {}
  void SetHoldUprightForce(float) override {}
  void SetFacingForceM(float) override {}
  void SetMaintainHeightOffset(float) override {}
  void SetMovementForce(float) override {}
  void SetSpineAlignmentForceM(float) override {}
  void SetLimitVelocitiesM(float) override {}
  void SetExtraSpineDrag(float) override {}
  void SetCanAttachToBoxes(bool) override {}
};

class DamagerTest : public ::testing::Test, public CharacterFixture {
 protected:
  // The puppet stands at height 1, level with the rock's path, and has gravity off so that it does
  // not sink out of the way before the hit.
  DamagerTest() {
    puppet = &world.createObject("Puppet");
    puppet->transform().setPosition({0, 1, 0});
    puppet->addComponent<engine::BoxCollider>().setSize({0.5f, 1, 0.5f});
    puppet->addComponent<engine::Rigidbody>().setUseGravity(false);
    body = &puppet->addComponent<RecordingBody>();
    health = &puppet->addComponent<game::CharacterHealth>();
    // A counted hit takes one point, so 3 leaves room for two hits before the one that knocks out.
    health->health = 3;
  }
  // A rock moving at `speed` along +x from 2 units away, with its damager.
  game::CollisionDamager& rock(float speed) {
    engine::SceneObject& r = world.createObject("Rock");
    // The surfaces start 1.5 apart: 2 minus the rock's radius of 0.25 and half the puppet's width
    // of 0.25. At speed 8 the rock needs about 0.19 s, or 19 steps; at speed 3 it needs 0.5 s, or
    // 50 steps. The tests run 60 and 120 steps, so the contact falls well inside both.
    r.transform().setPosition({-2, 1, 0});
    r.addComponent<engine::SphereCollider>().setRadius(0.25f);
    auto& rb = r.addComponent<engine::Rigidbody>();
    rb.setUseGravity(false);
    rb.setVelocity({speed, 0, 0});
    return r.addComponent<game::CollisionDamager>();
  }
  engine::SceneObject* puppet = nullptr;
  RecordingBody* body = nullptr;
  game::CharacterHealth* health = nullptr;
};

TEST_F(DamagerTest, AFastHitStaggersAndThenOffersTheSpineAPush) {
  // The health staggers first, then asks for the push; a real body that is staggered
  // ignores that push (see the puppet scenario's hit test).
  rock(8);
  steps(60);
  EXPECT_EQ(health->health, 2);
  EXPECT_EQ(body->calls, (std::vector<std::string>{"Stagger 2", "AddForceToSpine"}));
  EXPECT_NEAR(body->spinePush.x, 0.8f, 0.05f);  // 0.1 x the rock's velocity before the hit
}

TEST_F(DamagerTest, AHitAtExactlyTheMinimumSpeedDealsNothing) {
  rock(3);  // minimumSpeed is 3: the remembered speed must exceed it
  steps(120);
  EXPECT_EQ(health->health, 3);
}

TEST_F(DamagerTest, RepeatsWithinThreeTenthsOfASecondAreHeldBack) {
  // Contacts handed straight to the damager, at a speed well above the minimum.
  game::CollisionDamager& damager = rock(0);
  // Filled in from the damager's side: the object and rigidbody are those of the thing that was
  // touched.
  engine::Collision contact;
  contact.object = puppet;
  contact.rigidbody = puppet->getComponent<engine::Rigidbody>();
  contact.relativeVelocity = {-10, 0, 0};
  // The rock stands still, so the remembered velocity is set by hand for each strike and need not
  // survive the steps in between.
  auto strike = [&] {
    damager.currentVelocity = {10, 0, 0};
    damager.onCollisionEnter(contact);
  };
  strike();
  steps(20);  // 0.2 s
  strike();
  // Two strikes 0.2 s apart cost one point: the second falls inside the 0.3 s hold.
  EXPECT_EQ(health->health, 2);
  // 20 + 11 steps make 0.31 s since the first strike but only 0.11 s since the held-back one. The
  // next strike counts, so a held-back hit must not restart the wait.
  steps(11);  // past 0.3 s since the first hit
  strike();
  EXPECT_EQ(health->health, 1);
  // The hit that uses up health knocks out for ever.
  steps(31);
  // 0.31 s after the last counted hit, so this one takes health from 1 to 0.
  strike();
  EXPECT_EQ(health->health, 0);
  EXPECT_EQ(body->knockedOut, std::numeric_limits<float>::infinity());
}

TEST_F(DamagerTest, IgnoredTagsAndTheDamagersOwnCharacterAreNeverHurt) {
  game::CollisionDamager& damager = rock(0);
  damager.currentVelocity = {10, 0, 0};
  engine::Collision contact;
  contact.object = puppet;
  contact.rigidbody = puppet->getComponent<engine::Rigidbody>();
  contact.relativeVelocity = {-10, 0, 0};
  // The contact is otherwise one that would hurt, with speed 10 against a minimum of 3, so the tag
  // alone has to stop it.
  puppet->setTag("DontAttachTo");
  damager.onCollisionEnter(contact);
  EXPECT_EQ(health->health, 3);
  puppet->setTag("Untagged");
  // With the tag back to normal, the only reason left to refuse is that the touched health is the
  // damager's own.
  damager._thisHealth = health;
  damager.onCollisionEnter(contact);
  EXPECT_EQ(health->health, 3);
  contact.rigidbody.reset();  // a static touch
  damager._thisHealth.reset();
  // Tag and own health are both out of the way by now, so the missing rigidbody is what must
  // prevent the damage.
  damager.onCollisionEnter(contact);
  EXPECT_EQ(health->health, 3);
}

}  // namespace
