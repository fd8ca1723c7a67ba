// The shipped puppet's hands on real physics: carriables touched by the body go into
// the free hand (left first) and are held in its socket with the arm posed by its IK
// chain; dropping lets them go; a hand's grab joint breaks at its break force; a pick-up
// touched by several body parts at once changes the attribute exactly once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ik/fabrik_ik.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/objects/carriable.h"
#include "game/objects/pickable_resource.h"
#include "game/puppet/attributes_model.h"
#include "game/puppet/i_attributes_control.h"
#include "game/puppet/interaction_control.h"
#include "puppet_scene.h"

using namespace puppet_test;
using game::CarryMotionType;
using game::UpperBodySide;

namespace {

// Plays carrying, gripping and picking up through on the full puppet scene. The fixture spawns a
// hub, stores its load-up and drop events as ItemEvent entries, captures the log and runs one
// second in the idle state. A test then creates an item at the body's centre, runs a few frames so
// that the body meets its trigger, and compares the hub's answers, the item's state, the event
// lists and the arm solvers. PickUps builds on the same fixture for objects that change an
// attribute in place of filling a hand.
struct ItemEvent {
  UpperBodySide side;
  game::ICarriable* item;
  CarryMotionType type;
};

class HandsScenario : public ::testing::Test {
 protected:
  // Member order matters here: members are initialised from top to bottom, the hub is spawned from
  // the scene, and `body` and `interaction` are taken from the hub.
  PuppetScene scene;
  game::PlayerControl& hub = scene.Spawn();
  PuppetBody body{hub};
  // The cast to the concrete type gives the tests the arm weights, solvers and reach targets. If
  // the scene supplied another implementation, the cast would give null and the dereference would
  // fail before any test ran.
  game::InteractionControl& interaction = *dynamic_cast<game::InteractionControl*>(hub._interactionControl.get());
  std::vector<ItemEvent> loaded, dropped;
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();

  void SetUp() override {
    // The sink is registered with the shared log, so TearDown has to remove this same one;
    // otherwise it would stay registered after the test.
    engine::Log::addSink(log);
    hub.SetPhysicalState(scene.State("PuppetIdle"));
    hub.PlayerOnItemLoadupEvent.subscribe(this, [this](UpperBodySide s, game::ICarriable* i, CarryMotionType t) {
      loaded.push_back({s, i, t});
    });
    hub.PlayerOnItemDropEvent.subscribe(this, [this](UpperBodySide s, game::ICarriable* i, CarryMotionType t) {
      dropped.push_back({s, i, t});
    });
    scene.RunSeconds(1);
  }
  void TearDown() override { engine::Log::removeSink(log); }

  // A carriable as the content makes one: a kinematic body with its trigger volume on
  // the object and a solid child on "CarriedProp" (which does not meet the character).
  game::Carriable& MakeCarriable(const std::string& name, engine::Vector3 at, CarryMotionType type, bool canBeCarried = true) {
    engine::SceneObject& o = scene.world().createObject(name);
    // Built inactive and switched on last, so the component starts with its trigger, carry type
    // and permission already set. Started earlier, it could find no trigger and report that.
    o.setActive(false);
    o.transform().setPosition(at);
    // Kinematic, so the item stays at the given point and does not fall away before the frames
    // run.
    o.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& trigger = o.addComponent<engine::SphereCollider>();
    trigger.setRadius(0.3f);
    trigger.setIsTrigger(true);
    engine::SceneObject& solid = scene.world().createObject(name + "Solid", &o);
    solid.setLayer("CarriedProp");
    solid.addComponent<engine::BoxCollider>().setSize({0.2f, 0.2f, 0.2f});
    auto& carriable = o.addComponent<game::Carriable>();
    carriable._trigger = trigger;
    carriable._carryMotionType = type;
    carriable._canBeCarried = canBeCarried;
    o.setActive(true);
    return carriable;
  }

  engine::Vector3 BodyCentre() const { return hub.GetBodyCenter(); }
  // Dereferences the hub's answer directly, so the name must be a socket that the model has.
  engine::Transform& Socket(const char* name) { return *hub.GetSocket(name); }
};

TEST_F(HandsScenario, TouchedCarriablesGoIntoTheFreeHandLeftFirstAndBothFullTakeNoMore) {
  game::Carriable& first = MakeCarriable("Crate", BodyCentre(), CarryMotionType::Side);
  // The trigger, of radius 0.3, starts out overlapping the body, so two frames are enough to
  // report the touch and fill the hand.
  scene.RunFrames(2);
  ASSERT_EQ(loaded.size(), 1u) << "touching it takes it";
  EXPECT_EQ(loaded[0].side, UpperBodySide::Left);
  EXPECT_EQ(loaded[0].item, &first);
  EXPECT_EQ(loaded[0].type, CarryMotionType::Side);
  EXPECT_EQ(first.side, UpperBodySide::Left);
  EXPECT_EQ(first.PlayerControl(), &hub);
  EXPECT_EQ(hub.IsCarrying(UpperBodySide::Left), &first);
  EXPECT_EQ(first.transform().parent(), &Socket("LeftHandSocket"));
  // Measured relative to the new parent, so near zero means that the item sits on the socket
  // itself.
  EXPECT_LT(first.transform().localPosition().length(), 1e-5f) << "held at the socket";
  EXPECT_FLOAT_EQ(interaction.Weight(UpperBodySide::Left), 1) << "the arm follows its IK chain";
  EXPECT_FLOAT_EQ(interaction.Weight(UpperBodySide::Right), 0);

  game::Carriable& second = MakeCarriable("Shield", BodyCentre(), CarryMotionType::FullStretchedForward);
  scene.RunFrames(2);
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[1].side, UpperBodySide::Right) << "the left hand is full";
  EXPECT_EQ(second.side, UpperBodySide::Right);
  // The list is in hand order, left before right, and here that is also the order of pick-up.
  EXPECT_EQ(hub.IsCarryingAnything(), (std::vector<game::ICarriable*>{&first, &second}));
  // Looks the item up by the object name that was given to MakeCarriable.
  EXPECT_EQ(hub.IsCarrying(std::string_view("Shield")), &second);

  game::Carriable& third = MakeCarriable("Lamp", BodyCentre(), CarryMotionType::Side);
  scene.RunFrames(2);
  EXPECT_EQ(loaded.size(), 2u) << "both hands full: not taken, no event";
  EXPECT_FALSE(third.IsCarried());
  // Still without a parent, so the refused item was not hung on a socket even for lack of a free
  // hand.
  EXPECT_EQ(third.transform().parent(), nullptr);
}

TEST_F(HandsScenario, ACarriableThatMayNotBeCarriedIsLeftWhereItIsAndOneWithoutTriggerSaysSo) {
  // The item lies in the body just as in the test above, so the flag is the only thing that can
  // keep the hands empty.
  game::Carriable& gated = MakeCarriable("Gem", BodyCentre(), CarryMotionType::Side, /*canBeCarried*/ false);
  scene.RunFrames(3);
  EXPECT_TRUE(loaded.empty());
  EXPECT_FALSE(gated.IsCarried());

  engine::SceneObject& bare = scene.world().createObject("Torch");
  bare.transform().setPosition(BodyCentre());
  // Carrying is allowed here, which leaves the missing trigger as the only obstacle. The complaint
  // must come once, not in each of the three frames.
  bare.addComponent<game::Carriable>()._canBeCarried = true;
  scene.RunFrames(3);
  EXPECT_EQ(log->count("Carriable: Torch has no trigger (_trigger); no character can pick it up"), 1u);
  EXPECT_TRUE(loaded.empty()) << "and the game plays on";
}

TEST_F(HandsScenario, TheCarryTypeDecidesTheArmPose) {
  // Stretched forward: the reach target 2 m ahead of the elbow; the hand ends up well in
  // front of the body. At the side: 0.3 m ahead of the shoulder.
  game::Carriable& item = MakeCarriable("Crate", BodyCentre(), CarryMotionType::FullStretchedForward);
  scene.RunFrames(2);
  ASSERT_TRUE(item.IsCarried());
  // Gives how far the reach target lies ahead of bone 1, the elbow, by projecting the offset on
  // the view direction; sideways and vertical offsets do not count. It also checks that the solver
  // aims at the target the interaction control reports.
  const auto reachAhead = [&](UpperBodySide side) {
    engine::FabrikIK& solver = *interaction.Solver(side);
    EXPECT_EQ(solver.target.get(), interaction.ReachTarget(side));
    return engine::dot(interaction.ReachTarget(side)->position() - solver.bones[1]->position(), hub.GetViewVector());
  };
  // The baseline is taken two frames after the pick-up, before the arm has had the next second to
  // swing out.
  const float handAheadBefore = engine::dot(Socket("LeftHandSocket").position() - BodyCentre(), hub.GetViewVector());
  scene.RunSeconds(1);
  EXPECT_NEAR(reachAhead(UpperBodySide::Left), 2.0f, 0.05f);
  const float handAhead = engine::dot(Socket("LeftHandSocket").position() - BodyCentre(), hub.GetViewVector());
  EXPECT_GT(handAhead, handAheadBefore + 0.2f) << "the arm reaches forward";
  // The check above proves movement and this one a final position, so neither a small shift nor an
  // arm that was already in front can pass alone.
  EXPECT_GT(handAhead, 0.3f);

  // Frees the hand, so that the next item can be taken and posed by its own carry type.
  item.Drop();
  game::Carriable& side = MakeCarriable("Lamp", BodyCentre(), CarryMotionType::Side);
  scene.RunFrames(2);
  ASSERT_TRUE(side.IsCarried());
  // One more frame after the pick-up, so that the reach target is measured in the side pose.
  scene.RunFrames(1);
  // The hand is read from the item and not assumed, so the check holds whichever hand took it.
  // Bone 0 is the shoulder, unlike the elbow used above.
  engine::FabrikIK& solver = *interaction.Solver(side.side);
  const float ahead = engine::dot(interaction.ReachTarget(side.side)->position() - solver.bones[0]->position(), hub.GetViewVector());
  EXPECT_NEAR(ahead, 0.3f, 0.02f) << "the side pose reaches just ahead of the shoulder";
}

TEST_F(HandsScenario, DroppingLetsTheItemGoWhereItIsAndRelaxesTheArm) {
  hub.DropItem(UpperBodySide::Right);
  EXPECT_TRUE(dropped.empty()) << "an empty hand drops nothing";

  game::Carriable& item = MakeCarriable("Crate", BodyCentre(), CarryMotionType::FullStretchedForward);
  int onDrop = 0;
  // The item's own event is counted apart from the hub's drop event, because the two part ways at
  // the end of the test.
  item.OnDrop.subscribe(this, [&] { ++onDrop; });
  scene.RunFrames(30);
  ASSERT_TRUE(item.IsCarried());
  // A world position: letting go of the socket changes the parent, and this must not move the
  // item.
  const engine::Vector3 held = item.transform().position();
  item.Drop();
  // No frame runs between Drop and these checks, so events, parent, hand state and arm weight must
  // all be settled inside the call.
  EXPECT_EQ(onDrop, 1);
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0].side, UpperBodySide::Left);
  EXPECT_EQ(dropped[0].item, &item);
  EXPECT_EQ(dropped[0].type, CarryMotionType::Unknown) << "a drop always reports Unknown";
  EXPECT_FALSE(item.IsCarried());
  EXPECT_EQ(hub.IsCarrying(UpperBodySide::Left), nullptr);
  EXPECT_EQ(item.transform().parent(), nullptr);
  EXPECT_LT((item.transform().position() - held).length(), 1e-4f) << "it stays where it was let go";
  EXPECT_FLOAT_EQ(interaction.Weight(UpperBodySide::Left), 0);

  item.Drop();
  EXPECT_EQ(onDrop, 2) << "dropping a free object still raises OnDrop";
  EXPECT_EQ(dropped.size(), 1u) << "and changes nothing else";
}

TEST_F(HandsScenario, AHandGripBreaksAtItsBreakForce) {
  std::vector<engine::Rigidbody*> attached, broke;
  hub.PlayerOnJointAttachedEvent.subscribe(this, [&](game::AttachedHand, engine::Rigidbody* b) { attached.push_back(b); });
  hub.PlayerOnJointBrokeEvent.subscribe(this, [&](game::AttachedHand h, engine::Rigidbody* b) {
    EXPECT_EQ(h, game::AttachedHand::Right);
    broke.push_back(b);
  });
  hub.SetBreakForce(60);  // stored before any grip, used by the next
  engine::SceneObject& weight = scene.world().createObject("Weight");
  engine::SceneObject& hand = *body.hips->findDeep("RightArmHand");
  // Hung 0.15 below the hand, so once gripped its weight pulls down on the joint.
  weight.transform().setPosition(hand.transform().position() + engine::Vector3{0, -0.15f, 0});
  auto& rb = weight.addComponent<engine::Rigidbody>();
  rb.setMass(1);
  weight.addComponent<engine::SphereCollider>().setRadius(0.05f);
  hub.AttachHandTo(game::AttachedHand::Right, &rb);
  // No frame has run since the call, so the attached event must be raised from within
  // AttachHandTo.
  ASSERT_EQ(attached, std::vector<engine::Rigidbody*>{&rb});
  scene.RunSeconds(1);
  EXPECT_TRUE(hub.IsConnected(game::AttachedHand::Right)) << "1 kg weighs about 10 N: held";
  EXPECT_EQ(hub.GetConnectedBody(game::AttachedHand::Right), &rb);
  EXPECT_FALSE(hub.IsConnected(game::AttachedHand::Left));
  EXPECT_TRUE(broke.empty());

  rb.setMass(12);  // about 118 N on a 60 N grip
  // Half a second for the overloaded joint to give way. The list comparison demands exactly one
  // broken event for this body, after which the hand must report no connection.
  scene.RunSeconds(0.5);
  EXPECT_EQ(broke, std::vector<engine::Rigidbody*>{&rb});
  EXPECT_FALSE(hub.IsConnected(game::AttachedHand::Right));
  EXPECT_EQ(hub.GetConnectedBody(game::AttachedHand::Right), nullptr);

  hub.AttachHandTo(game::AttachedHand::Any, &rb);  // no hand is mapped under Any
  // Still 1 from the first grip: a hand without a mapping raises no attached event and leaves only
  // the log line.
  EXPECT_EQ(attached.size(), 1u);
  EXPECT_TRUE(log->contains("has no hand mapped"));
}

class PickUps : public HandsScenario {
 protected:
  // Built inactive like the carriables, so attribute, value and `destroy` are in place before the
  // trigger can be met.
  game::PickableResource& MakeCoin(const std::string& name, const std::string& attribute, float value, bool destroy = true) {
    engine::SceneObject& o = scene.world().createObject(name);
    o.setActive(false);
    o.transform().setPosition(BodyCentre());
    auto& trigger = o.addComponent<engine::SphereCollider>();
    trigger.setRadius(0.6f);  // the whole torso and both arms are inside at once
    trigger.setIsTrigger(true);
    auto& coin = o.addComponent<game::PickableResource>();
    coin.attributeName = attribute;
    coin.value = value;
    coin.destroy = destroy;
    o.setActive(true);
    return coin;
  }
  // Reads the model anew on each call, so a handler can use it in the middle of an event.
  float Money() { return hub._attributesControl->GetAttributesModel()->money; }
};

TEST_F(PickUps, APickUpTouchedByManyPartsAtOnceCountsOnce) {
  int picked = 0;
  std::vector<float> moneyWhenPicked;
  hub.PlayerOnObjectPickedEvent.subscribe(this, [&](const game::PickedData& d) {
    ++picked;
    // Reading the money inside the handler pins down the order: the attribute changes first, then
    // the event is raised.
    moneyWhenPicked.push_back(Money());
    EXPECT_EQ(d.objectThatPicked.get()->name(), "Coin");
  });
  game::PickableResource& coin = MakeCoin("Coin", "money", 5);
  // Running on for five frames gives a second count, from another body part still inside the
  // trigger, the chance to show.
  scene.RunFrames(5);
  EXPECT_EQ(picked, 1);
  EXPECT_FLOAT_EQ(Money(), 5);
  EXPECT_EQ(moneyWhenPicked, std::vector<float>{5}) << "the attribute has changed when the picked event is raised";
  EXPECT_FALSE(coin.object().activeSelf()) << "consumed";
  EXPECT_TRUE(log->contains("/* Pickable trigger with "));

  // A new object under the same name counts again, so it is the object that is used up and not the
  // name: 5 + 2.5 = 7.5.
  MakeCoin("Coin", "money", 2.5f);
  scene.RunFrames(5);
  EXPECT_FLOAT_EQ(Money(), 7.5f);
}

TEST_F(PickUps, APickUpThatIsNotDestroyedStaysAndAnUnknownAttributeIsOneErrorLine) {
  game::PickableResource& sign = MakeCoin("Sign", "money", 5, /*destroy*/ false);
  scene.RunFrames(5);
  EXPECT_TRUE(sign.object().activeSelf()) << "never consumed";

  MakeCoin("Letter", "letters", 1);
  scene.RunFrames(5);
  // The exact count shows that the error is not repeated for each body part or frame.
  EXPECT_EQ(log->count("AttributesControl: the pick-up Letter names the unknown attribute 'letters' (attributeName)"), 1u);
  EXPECT_FLOAT_EQ(hub._attributesControl->GetAttributesModel()->health, 100) << "nothing else changes";

  // Worth nothing: a pick-up for the level to count, which no attribute takes.
  int picked = 0;
  // Subscribed only now, so what Sign and Letter did before is not counted. Sign still lies in the
  // body and must not raise the event again.
  hub.PlayerOnObjectPickedEvent.subscribe(this, [&](const game::PickedData&) { ++picked; });
  // "Coin" names no attribute either, but the value 0 makes this a pure pick-up: the event is
  // raised and the object consumed without the error that Letter caused.
  game::PickableResource& coin = MakeCoin("RunnerCoin", "Coin", 0);
  scene.RunFrames(5);
  EXPECT_EQ(picked, 1);
  EXPECT_FALSE(coin.object().activeSelf()) << "consumed";
  EXPECT_FALSE(log->contains("RunnerCoin names the unknown attribute"));
}

}  // namespace
