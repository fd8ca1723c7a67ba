// The temple's props on small scenes with real physics: the light beam and its bounce
// along the hit normal, the torch's flicker, a prop shaken loose, and the gem's and the
// shield's sockets, touched by a stand-in character that carries what a test gives it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "../puppet/behaviour_test_hub.h"
#include "engine/physics/mesh_collider.h"
#include "engine/tween/tween_helpers.h"
#include "game/composition/game_types.h"
#include "game/levels/temple/light_beam.h"
#include "game/levels/temple/temple_beam.h"
#include "game/actions/i_actor.h"
#include "game/levels/temple/actor_temple_install_gem.h"
#include "game/levels/temple/temple_final_gem.h"
#include "game/levels/temple/temple_gem_platform.h"
#include "game/levels/temple/temple_shield_platform.h"
#include "game/levels/temple/temple_torchlight.h"
#include "game/levels/temple/torchlight_noise.h"
#include "game/objects/carriable.h"

namespace game {
namespace {

// Each test builds a small scene in one world, wires component fields to each other by raw
// pointer, runs frames or calls a component directly, and then reads the state that results. The
// base fixture supplies beam segments, mirrors and a gem target, which find each other by object
// name: a segment's beam1 holds the name of the object it should hit. The derived socket fixture
// adds a character that is moved in and out of a trigger at the origin, while tests decide what it
// carries by editing its item list. Counters subscribed to events show whether a prop reacted.
class TemplePropsTest : public ::testing::Test {
 protected:
  // Physics goes into the world before any object exists. The socket fixture depends on this
  // order, because its own constructor, which runs after this one, already creates a body and a
  // collider.
  TemplePropsTest() {
    registerGameTypes();
    engine::installPhysics(world);
  }
  // No helper assigns _lineRenderer, yet End and the tests read it, so the beam has to pick up the
  // renderer added here by itself. The tests run at least one frame before reading it.
  LightBeam& Segment(const std::string& name, engine::Vector3 at, engine::Vector3 forward, const std::string& beam1) {
    engine::SceneObject& o = world.createObject(name);
    o.transform().setPosition(at);
    o.transform().setForward(forward);
    o.addComponent<engine::LineRenderer>();
    auto& beam = o.addComponent<LightBeam>();
    beam.beam1 = beam1;
    return beam;
  }
  // A thin mirror at `at` whose reflecting face looks along `normal`.
  engine::SceneObject& Mirror(engine::Vector3 at, engine::Vector3 normal) {
    // The name is what links a mirror to a segment: it must match the beam1 text given to Segment,
    // or the beam has no target.
    engine::SceneObject& o = world.createObject("Mirror");
    o.transform().setPosition(at);
    o.transform().setForward(normal * -1.0f);
    // The box is 0.05 thick and centred on `at`, so its reflecting face lies 0.025 in front of
    // that point along the normal.
    o.addComponent<engine::BoxCollider>().setSize({1, 1, 0.05f});
    return o;
  }
  TempleFinalGem& Gem(engine::Vector3 at, int& resolved) {
    engine::SceneObject& o = world.createObject("FinalGemTarget");
    o.transform().setPosition(at);
    auto& body = o.addComponent<engine::Rigidbody>();
    // The body is dynamic, so with gravity it would drop out of the beam's path. It is left
    // non-kinematic on purpose: BeamBounce reads isKinematic as the sign that the gem was
    // resolved.
    body.setUseGravity(false);
    o.addComponent<engine::SphereCollider>().setRadius(0.4f);
    auto& gem = o.addComponent<TempleFinalGem>();
    gem.BodyRigidBody = &body;
    // The counter is captured by reference and belongs to the calling test, so no frame may run
    // and no beam may tick once that variable has gone out of scope.
    gem.FinalGemResolved.subscribe(this, [&resolved] { ++resolved; });
    return gem;
  }
  // Point 1 is where the segment stops: the hit point on a mirror, or x 100 for an infinite source
  // at the origin that hits nothing.
  static engine::Vector3 End(const LightBeam& beam) { return beam._lineRenderer->getPosition(1); }

  engine::World world;
};

// The source at the origin shines along +x onto a mirror at x 5; the reflected segment
// leaves along the mirror's normal. The gem sits 4 m from the mirror along (-1, 0, 1).
struct Reflection {
  const char* name;
  // Not of unit length, so the test normalizes it before each use.
  engine::Vector3 normal;
  bool resolves;
};

class BeamBounce : public TemplePropsTest, public ::testing::WithParamInterface<Reflection> {};

TEST_P(BeamBounce, TheBeamResolvesTheGemOnlyWhenTheMirrorFacesIt) {
  LightBeam& source = Segment("LaserBeam", {0, 1, 0}, {1, 0, 0}, "Mirror");
  LightBeam& bounce = Segment("ReflectedBeam", {}, {0, 0, 1}, "FinalGemTarget");
  source._bounceBeam = &bounce;
  // No Tick is called by hand in this test. TempleBeam holds the source, and the frames alone have
  // to cast the beam.
  source.object().addComponent<TempleBeam>()._sourceBeam = &source;
  Mirror({5, 1, 0}, GetParam().normal.normalized());
  int resolved = 0;
  // With (-1, 0, 1) normalized to about (-0.707, 0, 0.707), the gem sits near (2.17, 1, 2.83).
  TempleFinalGem& gem = Gem(engine::Vector3{5, 1, 0} + engine::Vector3{-1, 0, 1}.normalized() * 4, resolved);
  world.runFrame(0.02f);
  world.runFrame(0.02f);
  // Two frames have run, so a positive count is enough here. The wall test below, with a single
  // Tick, expects exactly 1.
  EXPECT_EQ(resolved > 0, GetParam().resolves);
  EXPECT_EQ(gem.BodyRigidBody->isKinematic(), GetParam().resolves);
  // The mirror is hit in every case: the bounce starts on its face, along its normal.
  EXPECT_TRUE(bounce.object().activeSelf());
  // Straight back, the face is hit at 5 - 0.025 = 4.975. For a mirror turned by 45 degrees the
  // formula gives 4.982, while the ray meets the tilted face at about 5 - 0.025 / 0.707 = 4.965.
  // The tolerance of 0.03 covers that difference of 0.018.
  EXPECT_NEAR(End(source).x, 5 - 0.025f * std::fabs(GetParam().normal.normalized().x), 0.03f);
  // The new direction is the normal itself, not an optical reflection. For the normal (-1, 0, 1) a
  // true reflection of +x would leave along (0, 0, 1), but the bounce is expected along (-0.707,
  // 0, 0.707).
  EXPECT_LT(engine::distance(bounce.transform().forward(), GetParam().normal.normalized()), 1e-3f);
}

// The gem has a radius of 0.4. A bounce straight back along -x passes about 2.83 m from its
// centre, and one along (-1, 0, -1) moves away from it in z, so only the first case can hit.
INSTANTIATE_TEST_SUITE_P(
    MirrorTurns, BeamBounce,
    ::testing::Values(Reflection{"FacingTheGem", {-1, 0, 1}, true}, Reflection{"StraightBack", {-1, 0, 0}, false},
                      Reflection{"TheOtherWay", {-1, 0, -1}, false}),
    [](const ::testing::TestParamInfo<Reflection>& p) { return p.param.name; });

TEST_F(TemplePropsTest, NothingBlocksTheBeamAndWithoutAHitTheLineIsOnlyDrawnWhenInfinite) {
  LightBeam& source = Segment("LaserBeam", {0, 1, 0}, {1, 0, 0}, "Mirror");
  LightBeam& bounce = Segment("ReflectedBeam", {}, {0, 0, 1}, "FinalGemTarget");
  source._bounceBeam = &bounce;
  world.runFrame(0.02f);
  source.Tick();
  EXPECT_FALSE(source._lineRenderer->enabled()) << "no hit, not infinite: no line";
  EXPECT_FALSE(bounce.object().activeSelf());
  source.infinit = true;
  source.Tick();
  EXPECT_TRUE(source._lineRenderer->enabled());
  EXPECT_FLOAT_EQ(End(source).x, 100);

  // A wall in front of the mirror does not stop the reflection.
  engine::SceneObject& wall = world.createObject("Wall");
  wall.transform().setPosition({3, 1, 0});
  // The wall spans x 2.9 to 3.1, y 0 to 2 and z -1 to 1, squarely across the source beam. The
  // bounced segment crosses x 3 near z 2, so it clears the wall.
  wall.addComponent<engine::BoxCollider>().setSize({0.2f, 2, 2});
  Mirror({5, 1, 0}, engine::Vector3{-1, 0, 1}.normalized());
  int resolved = 0;
  Gem(engine::Vector3{5, 1, 0} + engine::Vector3{-1, 0, 1}.normalized() * 4, resolved);
  world.runFrame(0.02f);
  source.Tick();
  // There is no TempleBeam in this scene, so the single Tick above is the only cast that can
  // resolve the gem.
  EXPECT_EQ(resolved, 1);
  EXPECT_TRUE(bounce.object().activeSelf());
}

TEST_F(TemplePropsTest, ABeamThatBouncesBackIntoItselfStopsWithAnError) {
  // The capture has to exist before the beams are cast, so that the error lands in it.
  engine::ScopedLogCapture log;
  // Two mirrors facing each other, each segment bouncing into the other.
  LightBeam& a = Segment("A", {0, 1, 0}, {1, 0, 0}, "Mirror");
  LightBeam& b = Segment("B", {}, {0, 0, 1}, "Mirror");
  a._bounceBeam = &b;
  b._bounceBeam = &a;
  Mirror({5, 1, 0}, {-1, 0, 0});
  Mirror({-5, 1, 0}, {1, 0, 0});
  world.runFrame(0.02f);
  // A hits the mirror at x 5 and hands over to B, which leaves along -x, hits the mirror at x -5
  // and hands back to A. Nothing in the scene ends that chain, so the segments must detect it
  // themselves; this call returning at all is part of the test.
  a.Tick();
  EXPECT_TRUE(log->contains("loops back on itself"));
}

TEST_F(TemplePropsTest, TheFlickerAveragesItsLastSamplesAndOneSampleIsTheFreshValue) {
  engine::SceneObject& torch = world.createObject("TorchLight");
  auto& light = torch.addComponent<engine::Light>();
  auto& noise = torch.addComponent<TorchlightNoise>();
  noise.minIntensity = 0.8f;
  noise.maxIntensity = 1.3f;
  noise.smoothing = 5;
  for (int i = 0; i < 30; ++i) {
    world.runFrame(0.02f);
    ASSERT_GE(light.intensity, 0.8f);
    ASSERT_LE(light.intensity, 1.3f);
    float sum = 0;
    for (float v : noise.smoothQueue) sum += v;
    // The divisor is the current queue size, not `smoothing`, because the check runs from the
    // first frame, when fewer than five samples exist. The queue must already hold one by then: an
    // empty queue would give 0 / 0, and NaN fails the comparison.
    ASSERT_NEAR(light.intensity, sum / static_cast<float>(noise.smoothQueue.size()), 1e-5f);
  }
  EXPECT_EQ(noise.smoothQueue.size(), 5u);
  EXPECT_EQ(noise.light.get(), &light) << "the light on its own object";

  // Lowering the value while running must shrink the queue from five samples to one within the
  // very next frame, as the first pass of the loop asserts.
  noise.smoothing = 1;
  for (int i = 0; i < 5; ++i) {
    world.runFrame(0.02f);
    ASSERT_EQ(noise.smoothQueue.size(), 1u);
    EXPECT_NEAR(light.intensity, noise.smoothQueue.back(), 1e-5f);
  }
  noise.Reset();
  EXPECT_TRUE(noise.smoothQueue.empty());
  // The sum has to be cleared along with the queue, or the two would no longer describe the same
  // samples.
  EXPECT_EQ(noise.lastSum, 0);
}

TEST_F(TemplePropsTest, ATorchCannotBeTakenUntilItsShakeEndsAndThenFalls) {
  engine::SceneObject& torch = world.createObject("Torch");
  torch.transform().setPosition({0, 2, 0});
  auto& body = torch.addComponent<engine::Rigidbody>();
  // Kinematic, so the torch hangs in place until the prop lets it go.
  body.setIsKinematic(true);
  auto& trigger = torch.addComponent<engine::SphereCollider>();
  trigger.setIsTrigger(true);
  auto& carriable = torch.addComponent<Carriable>();
  carriable._canBeCarried = true;  // the prop decides, not the authored flag
  carriable._trigger = &trigger;
  auto& prop = torch.addComponent<TempleTorchlight>();
  world.runFrame(0.02f);
  EXPECT_FALSE(carriable.GetCanBeCarried());
  EXPECT_FALSE(trigger.enabled());

  // The first argument is the length of the shake in seconds: after 45 frames (0.9 s) the torch
  // must still be held, and after 55 (1.1 s) it must be loose.
  prop.Detach(1, 0.035f);
  for (int i = 0; i < 45; ++i) world.runFrame(0.02f);  // 0.9 s: still shaking in place
  EXPECT_FALSE(prop.Loose());
  EXPECT_TRUE(body.isKinematic());
  EXPECT_LT(engine::distance(torch.transform().position(), {0, 2, 0}), 0.2f);
  for (int i = 0; i < 10; ++i) world.runFrame(0.02f);
  EXPECT_TRUE(prop.Loose());
  EXPECT_FALSE(body.isKinematic()) << "it falls";
  EXPECT_TRUE(trigger.enabled());
  EXPECT_TRUE(carriable.GetCanBeCarried());
  for (int i = 0; i < 20; ++i) world.runFrame(0.02f);
  // The 20 frames above are 0.4 s, a drop of roughly 0.78 m under normal gravity. The limit of 1.9
  // is therefore loose, yet still tells a fall from a torch hanging at 2.
  EXPECT_LT(torch.transform().position().y, 1.9f);

  // The prop can withdraw permission again even after the torch has come loose.
  prop.EnableCarry(false);
  EXPECT_FALSE(carriable.GetCanBeCarried());
}

// A character that carries whatever the test hands it, with a small body that can enter
// trigger volumes.
class CarryingHub : public test::BehaviourTestHub {
 public:
  // Returns the first item whose object has this name, or null when there is none. Platforms that
  // want a certain item depend on this lookup, so object names matter in these tests.
  ICarriable* IsCarrying(std::string_view name) const override {
    for (ICarriable* item : items)
      if (item->GetGameObject().name() == name) return item;
    return nullptr;
  }
  // The side is ignored: either hand reports the first item, so a hand counts as full whenever the
  // list is not empty.
  ICarriable* IsCarrying(UpperBodySide) const override { return items.empty() ? nullptr : items.front(); }
  // Empties both hands whatever the side. The items themselves are not told, so state kept in a
  // Carriable has to be changed by someone else.
  void DropItem(UpperBodySide) override { items.clear(); }
  // Not owned; the items are components of objects living in the world.
  std::vector<ICarriable*> items;
};

class TempleSocketsTest : public TemplePropsTest {
 protected:
  // The character starts at z -5, well outside the sockets' triggers, which reach from z -1 to 1.
  // Its body is kinematic, so it stays where the tests place it.
  TempleSocketsTest() {
    engine::SceneObject& o = world.createObject("Puppet");
    o.transform().setPosition({0, 0, -5});
    auto& body = o.addComponent<engine::Rigidbody>();
    body.setIsKinematic(true);
    o.addComponent<engine::BoxCollider>().setSize({0.4f, 1.6f, 0.4f});
    hub = &o.addComponent<CarryingHub>();
  }
  // A carried item of that name: a kinematic body, its trigger and a Carriable.
  Carriable& Item(const std::string& name) {
    engine::SceneObject& o = world.createObject(name);
    // Items stay back at z -5 even while the character walks in, so it is the character's body
    // that enters a platform's trigger, not the item.
    o.transform().setPosition({0, 1, -5});
    o.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& trigger = o.addComponent<engine::SphereCollider>();
    trigger.setIsTrigger(true);
    auto& carriable = o.addComponent<Carriable>();
    carriable._trigger = &trigger;
    return carriable;
  }
  // Links both sides, the item to the hub and the hub to the item. Tests that assign hub->items
  // directly change only the hub's list; the stone and the shield are never given a
  // _playerControl.
  void Carry(Carriable& item) {
    item._playerControl = hub;
    hub->items.push_back(&item);
  }
  // Walks the character into the trigger at the origin (or out of it).
  void Enter(bool in = true) {
    // The move is a single jump, and the frames after it let physics notice the overlap. To enter
    // a second time a test must first call Enter(false), since staying inside is not a new entry.
    hub->transform().setPosition({0, 0, in ? 0.0f : -5.0f});
    for (int i = 0; i < 3; ++i) world.runFrame(0.01f);
  }
  // Only creates the child object, 1 m above the platform's origin. The caller still has to assign
  // it to _socket.
  engine::SceneObject& Socketed(engine::Component& platform, const std::string& name) {
    engine::SceneObject& socket = world.createObject(name + "Socket", &platform.object());
    socket.transform().setLocalPosition({0, 1, 0});
    return socket;
  }
  CarryingHub* hub = nullptr;
};

TEST_F(TempleSocketsTest, TheGemPlatformTakesTheGemOnlyOnceLiftedAndOnlyTheGem) {
  engine::SceneObject& o = world.createObject("GemPlatform");
  o.setActive(false);  // created once its fields are set, as a loaded scene does
  o.addComponent<engine::Rigidbody>().setIsKinematic(true);
  auto& trigger = o.addComponent<engine::BoxCollider>();
  trigger.setIsTrigger(true);
  trigger.setSize({2, 2, 2});
  engine::SceneObject& shieldBeam = world.createObject("ShieldBeam");
  engine::SceneObject& laserBeam = world.createObject("LaserBeam");
  // Both beams start switched off, so finding them active at the end shows that installing the gem
  // turned them on.
  shieldBeam.setActive(false);
  laserBeam.setActive(false);
  auto& platform = o.addComponent<TempleGemPlatform>();
  platform.initialPosition = {0, -1, 0};
  platform.liftPosition = {0, 0.5f, 0};
  platform._shieldBeam = &shieldBeam;
  platform._laserBeam = &laserBeam;
  engine::SceneObject& socket = Socketed(platform, "Gem");
  platform._socket = &socket;
  int installed = 0, lifted = 0;
  platform.OnSocketInstalled.subscribe(this, [&installed] { ++installed; });
  platform.OnLifted.subscribe(this, [&lifted] { ++lifted; });
  o.setActive(true);
  world.runFrame(0.01f);
  EXPECT_FLOAT_EQ(o.transform().position().y, -1) << "it starts at its initial position";

  Carriable& gem = Item("Gem");
  Carry(gem);
  platform.LiftUp();
  // At y -1 the trigger spans y -2 to 0 and the character's box spans -0.8 to 0.8, so they overlap
  // even at the bottom. The gem is refused because of the unfinished lift, not because the trigger
  // was missed.
  Enter();  // still rising
  EXPECT_EQ(installed, 0) << "a gem brought before the lift has ended is not taken";
  EXPECT_FALSE(platform.lifted);
  Enter(false);
  // 1.5 s of frames, enough for the lift to end. The character has left beforehand, so that the
  // later visits are fresh entries on a raised platform.
  for (int i = 0; i < 150; ++i) world.runFrame(0.01f);
  EXPECT_TRUE(platform.lifted);
  EXPECT_EQ(lifted, 1);
  EXPECT_FLOAT_EQ(o.transform().position().y, 0.5f);

  Carriable& stone = Item("Stone");
  hub->items = {&stone};
  Enter();
  EXPECT_EQ(installed, 0) << "only the item named Gem";
  Enter(false);

  hub->items = {&gem};
  Enter();
  EXPECT_EQ(installed, 1);
  EXPECT_EQ(gem.transform().parent(), &socket.transform());
  EXPECT_LT(engine::distance(gem.transform().position(), socket.transform().position()), 1e-4f);
  EXPECT_FALSE(gem.IsCarried());
  // With both the component and its trigger off, a gem in its socket no longer offers itself to be
  // picked up.
  EXPECT_FALSE(gem.enabled());
  EXPECT_FALSE(gem._trigger->enabled());
  EXPECT_TRUE(shieldBeam.activeSelf());
  EXPECT_TRUE(laserBeam.activeSelf());
}

TEST_F(TempleSocketsTest, TheShieldStandHoldsTheShieldStillAndTurnsItselfDynamic) {
  engine::SceneObject& o = world.createObject("ShieldPlatform");
  auto& body = o.addComponent<engine::Rigidbody>();
  // All axes are frozen, which leaves the body nothing to move along when it turns dynamic at the
  // end of the test.
  body.setConstraints(engine::kFreezeAll);
  auto& trigger = o.addComponent<engine::BoxCollider>();
  trigger.setIsTrigger(true);
  trigger.setSize({2, 2, 2});
  auto& stand = o.addComponent<TempleShieldPlatform>();
  engine::SceneObject& socket = Socketed(stand, "Shield");
  stand._socket = &socket;
  int installed = 0;
  stand.OnSocketInstalled.subscribe(this, [&installed] { ++installed; });
  world.runFrame(0.01f);
  EXPECT_TRUE(body.isKinematic()) << "kinematic until the shield is in place";

  Carriable& gem = Item("Gem");
  Carry(gem);
  Enter();
  EXPECT_EQ(installed, 0) << "only the item named Shield";
  Enter(false);

  Carriable& shield = Item("Shield");
  auto& solid = shield.object().addComponent<engine::MeshCollider>();
  solid.setConvex(true);
  // The four points do not lie in one plane, so the convex hull has some volume.
  solid.setMesh({{-0.3f, -0.3f, 0}, {0.3f, -0.3f, 0}, {0, 0.3f, 0.05f}, {0, 0, -0.05f}}, {});
  // Item made this body kinematic. Setting it back to dynamic gives the later isKinematic check
  // something to prove.
  shield.object().getComponent<engine::Rigidbody>()->setIsKinematic(false);
  hub->items = {&shield};
  Enter();
  EXPECT_EQ(installed, 1);
  EXPECT_EQ(shield.transform().parent(), &socket.transform());
  EXPECT_TRUE(shield.object().getComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_FALSE(solid.enabled());
  EXPECT_FALSE(shield._trigger->enabled());
  EXPECT_FALSE(shield.enabled());
  EXPECT_FALSE(body.isKinematic());
}

// The actor a step reaches its character through.
class HubActor : public IActor {
 public:
  // The hub is not owned. It is the one real link here: vision, locomotion and body are null and
  // their setters drop the argument, so a step run with this actor can use nothing but the player
  // control.
  explicit HubActor(IPlayerControl* hub) : hub_(hub) {}
  IActorVision* GetActorVision() const override { return nullptr; }
  void SetActorVision(IActorVision*) override {}
  IActorLocomotion* GetActorLocomotion() const override { return nullptr; }
  void SetActorLocomotion(IActorLocomotion*) override {}
  IActorBody* GetActorBody() const override { return nullptr; }
  void SetActorBody(IActorBody*) override {}
  IPlayerControl* GetPlayerControl() const override { return hub_; }
  void SetPlayerControl(IPlayerControl* value) override { hub_ = value; }
  void OnActionChangeTo(TypeKey, TypeKey) override {}

 private:
  IPlayerControl* hub_;
};

// No frame is run in this test. Trigger entries and the socket event are raised by hand, so what
// happens comes from the step's own handlers and not from physics.
TEST_F(TempleSocketsTest, WhileTheGemIsBeingBroughtAnyTriggerWithTheRightHandFullCostsTheTorchForGood) {
  engine::SceneObject& platformObject = world.createObject("GemPlatform");
  auto& platform = platformObject.addComponent<TempleGemPlatform>();
  Carriable& torchCarriable = Item("Torch");
  auto& torch = torchCarriable.object().addComponent<TempleTorchlight>();
  torchCarriable.SetCanBeCarried(true);  // taken earlier, after its shake
  Carry(torchCarriable);
  engine::SceneObject& someTrigger = world.createObject("AnyTrigger");
  auto& trigger = someTrigger.addComponent<engine::BoxCollider>();
  trigger.setIsTrigger(true);

  HubActor actor(hub);
  ActorTempleInstallGem step;
  step.Set_actor(&actor);
  step.TempleGemPlatform = &platformObject;
  step.TempleTorchlight = &torchCarriable.object();
  // The actor and both object references must be set before this check and before OnStart, and the
  // step must be started before the first event is raised.
  step.CheckReferences();
  step.OnStart();
  // The right hand empty (the stand-in's one hand holds nothing): nothing happens.
  hub->items.clear();
  // This trigger has nothing to do with the platform; the step is expected to react to any trigger
  // and to look only at the right hand.
  hub->PlayerOnTriggerEnterEvent.raise(trigger);
  EXPECT_TRUE(torchCarriable.GetCanBeCarried());
  // Something in the right hand: the torch falls and cannot be taken again.
  hub->items = {&torchCarriable};
  hub->PlayerOnTriggerEnterEvent.raise(trigger);
  EXPECT_FALSE(torchCarriable.IsCarried());
  EXPECT_FALSE(torchCarriable.GetCanBeCarried());
  EXPECT_FALSE(torch.Loose()) << "it was never shaken here; it simply drops";

  // Once the gem is in place the step is done and ends; triggers no longer matter.
  platform.OnSocketInstalled.raise();
  EXPECT_TRUE(step.Completed());
  step.OnEnd();
  // Permission is restored and the hand filled again, which are the same conditions that cost the
  // torch before. If the step were still listening after OnEnd, the last check would fail.
  torchCarriable.SetCanBeCarried(true);
  hub->items = {&torchCarriable};
  hub->PlayerOnTriggerEnterEvent.raise(trigger);
  EXPECT_TRUE(torchCarriable.GetCanBeCarried());
}

}  // namespace
}  // namespace game
