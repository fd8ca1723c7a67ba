// The whole game frame of the steering yard (the first level's services on an open
// platform) with 1, 4 and 16 standing puppets (the player and idle non-player
// characters on the platform), against the bare Bullet step of the same bodies,
// colliders and joints, in the same run. Aim: the frame costs at most 1.15 times the
// bare step.
//
// The game runs headless as a player starts it (menu, Play, the flow into the level),
// at a frame time of one physics step, so every frame holds exactly one step. The bare
// world is a plain Bullet world with the same shapes, masses, joint frames and limits
// and the same collision filtering. After each game frame the placements, velocities
// and joint motor settings the game's Bullet world holds are recorded (untimed); the
// bare world takes each record in turn (untimed) and steps from it, so both step the
// same scenes.
//
// Each world is timed in runs of its own, as a game runs alone: the game plays
// kRunLength frames in a row, then the bare world steps the kRunLength records. Stepping
// the bare world after every game frame makes the two worlds share the core's caches
// frame by frame (together they hold more than the 1 MB a core has here), which a game
// running alone does not; BM_GameFrameInterleaved/16 times it that way too, for
// comparison.
//
//   ./bench_game_frame  -> BM_GameFrame/N: the frame time (microseconds); counters
//                          bare_us (the bare step, microseconds), ratio (frame / bare
//                          step), and the contact manifolds and broadphase pairs of
//                          both worlds (equal, give or take one: the same scene).
#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "bench/headless_game.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/detail/bullet_world.h"
#include "engine/physics/physics_world.h"
#include "game/composition/player_spawn_actor.h"
#include "game/composition/players_manager.h"
#include "game/data/game_data_control.h"

namespace {

using Clock = std::chrono::steady_clock;

// The game's pair rules, as its near callback applies them.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  auto* c0 = engine::detail::singleColliderOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
  auto* c1 = engine::detail::singleColliderOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
  if (c0 && c1 && !engine::detail::collidersMayTouch(*c0, *c1)) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// A plain Bullet world holding a copy of every object and joint of a game's physics
// world. Shapes are shared with the game (read only while stepping).
class BareWorld {
 public:
  explicit BareWorld(btDiscreteDynamicsWorld& source) {
    world_.setGravity(source.getGravity());
    world_.getSolverInfo() = source.getSolverInfo();
    world_.setForceUpdateAllAabbs(false);
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
    dispatcher_.setNearCallback(&NearCallback);
    const btCollisionObjectArray& objects = source.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
      const btCollisionObject* from = objects[i];
      const btBroadphaseProxy* proxy = from->getBroadphaseHandle();
      if (const btRigidBody* body = btRigidBody::upcast(from)) {
        const btVector3 invInertia = body->getInvInertiaDiagLocal();
        const auto inverse = [](btScalar v) { return v != 0 ? 1 / v : 0; };
        const btScalar mass = body->getInvMass() != 0 ? 1 / body->getInvMass() : 0;
        btRigidBody::btRigidBodyConstructionInfo ci(
            mass, nullptr, const_cast<btCollisionShape*>(body->getCollisionShape()),
            btVector3(inverse(invInertia.x()), inverse(invInertia.y()), inverse(invInertia.z())));
        auto copy = std::make_unique<btRigidBody>(ci);
        copy->setFlags(body->getFlags());
        copy->setGravity(body->getGravity());
        copy->setDamping(body->getLinearDamping(), body->getAngularDamping());
        copy->setSleepingThresholds(body->getLinearSleepingThreshold(), body->getAngularSleepingThreshold());
        copy->setLinearFactor(body->getLinearFactor());
        copy->setAngularFactor(body->getAngularFactor());
        Copy(*from, *copy);
        world_.addRigidBody(copy.get(), proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
        bodies_.push_back({body, copy.get()});
        copies_[from] = copy.get();
        owned_.push_back(std::move(copy));
      } else {
        auto copy = std::make_unique<btCollisionObject>();
        copy->setCollisionShape(const_cast<btCollisionShape*>(from->getCollisionShape()));
        Copy(*from, *copy);
        world_.addCollisionObject(copy.get(), proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
        statics_.push_back({from, copy.get()});
        copies_[from] = copy.get();
        owned_.push_back(std::move(copy));
      }
    }
    for (int i = 0; i < source.getNumConstraints(); ++i) {
      auto* from = dynamic_cast<btGeneric6DofSpring2Constraint*>(source.getConstraint(i));
      if (!from) throw std::runtime_error("the bare world copies 6-dof joints only");
      auto* a = static_cast<btRigidBody*>(copies_.at(&from->getRigidBodyA()));
      auto found = copies_.find(&from->getRigidBodyB());
      btRigidBody& b = found != copies_.end() ? *static_cast<btRigidBody*>(found->second) : btTypedConstraint::getFixedBody();
      auto copy = std::make_unique<btGeneric6DofSpring2Constraint>(*a, b, from->getFrameOffsetA(), from->getFrameOffsetB(),
                                                                    from->getRotationOrder());
      btVector3 v;
      from->getLinearLowerLimit(v), copy->setLinearLowerLimit(v);
      from->getLinearUpperLimit(v), copy->setLinearUpperLimit(v);
      from->getAngularLowerLimit(v), copy->setAngularLowerLimit(v);
      from->getAngularUpperLimit(v), copy->setAngularUpperLimit(v);
      if (from->getJointFeedback()) {
        copy->setJointFeedback(&feedback_.emplace_back());
        copy->enableFeedback(true);
      }
      // A joint added with its bodies' collisions disabled is in their constraint refs.
      bool disableCollisions = false;
      btRigidBody& bodyA = from->getRigidBodyA();
      for (int k = 0; k < bodyA.getNumConstraintRefs(); ++k)
        disableCollisions = disableCollisions || bodyA.getConstraintRef(k) == from;
      world_.addConstraint(copy.get(), disableCollisions);
      joints_.push_back({from, copy.get()});
      ownedJoints_.push_back(std::move(copy));
    }
  }

  ~BareWorld() {
    for (auto& j : ownedJoints_) world_.removeConstraint(j.get());
    for (auto& o : owned_) world_.removeCollisionObject(o.get());
  }

  // What the game's Bullet world holds after a frame: placements, velocities, sleep
  // states and joint motors.
  struct Record {
    struct Body {
      btTransform world, interpolation;
      btVector3 linear, angular;
      int flags, activation;
      btScalar deactivation, friction, restitution;
    };
    struct Motors {
      bool on[3];
      btScalar target[3], maxForce[3];
    };
    std::vector<btTransform> statics;
    std::vector<Body> bodies;
    std::vector<Motors> joints;
  };

  void Take(Record& r) const {
    r.statics.resize(statics_.size());
    for (size_t i = 0; i < statics_.size(); ++i) r.statics[i] = statics_[i].first->getWorldTransform();
    r.bodies.resize(bodies_.size());
    for (size_t i = 0; i < bodies_.size(); ++i) {
      const btRigidBody& from = *bodies_[i].first;
      r.bodies[i] = {from.getWorldTransform(),    from.getInterpolationWorldTransform(),
                     from.getLinearVelocity(),    from.getAngularVelocity(),
                     from.getCollisionFlags(),    from.getActivationState(),
                     from.getDeactivationTime(),  from.getFriction(),
                     from.getRestitution()};
    }
    r.joints.resize(joints_.size());
    for (size_t i = 0; i < joints_.size(); ++i)
      for (int axis = 0; axis < 3; ++axis) {
        const btRotationalLimitMotor2& m = *joints_[i].first->getRotationalLimitMotor(axis);
        r.joints[i].on[axis] = m.m_enableMotor;
        r.joints[i].target[axis] = m.m_targetVelocity;
        r.joints[i].maxForce[axis] = m.m_maxMotorForce;
      }
  }

  void Load(const Record& r) {
    for (size_t i = 0; i < statics_.size(); ++i) {
      btCollisionObject* to = statics_[i].second;
      if (to->getWorldTransform() == r.statics[i]) continue;
      to->setWorldTransform(r.statics[i]);
      world_.updateSingleAabb(to);
    }
    for (size_t i = 0; i < bodies_.size(); ++i) {
      const Record::Body& from = r.bodies[i];
      btRigidBody& to = *bodies_[i].second;
      to.setCollisionFlags(from.flags);
      to.setFriction(from.friction);
      to.setRestitution(from.restitution);
      to.setWorldTransform(from.world);
      to.setInterpolationWorldTransform(from.interpolation);
      to.forceActivationState(from.activation);
      to.setDeactivationTime(from.deactivation);
      to.setLinearVelocity(from.linear);
      to.setAngularVelocity(from.angular);
    }
    for (size_t i = 0; i < joints_.size(); ++i)
      for (int axis = 0; axis < 3; ++axis) {
        joints_[i].second->enableMotor(3 + axis, r.joints[i].on[axis]);
        joints_[i].second->setTargetVelocity(3 + axis, r.joints[i].target[axis]);
        joints_[i].second->setMaxMotorForce(3 + axis, r.joints[i].maxForce[axis]);
      }
  }

  // Not inlined, so that a profiler can collect the bare steps alone (see Level::Frame).
  [[gnu::noinline]] void Step(btScalar dt) {
    world_.stepSimulation(dt, 0, dt);
    benchmark::ClobberMemory();
  }
  int Manifolds() { return dispatcher_.getNumManifolds(); }
  int Pairs() { return world_.getPairCache()->getNumOverlappingPairs(); }

 private:
  static void Copy(const btCollisionObject& from, btCollisionObject& to) {
    to.setCollisionFlags(from.getCollisionFlags());
    to.setUserPointer(from.getUserPointer());  // the same collision filtering
    to.setFriction(from.getFriction());
    to.setRestitution(from.getRestitution());
    to.setWorldTransform(from.getWorldTransform());
    to.setInterpolationWorldTransform(from.getInterpolationWorldTransform());
    to.forceActivationState(from.getActivationState());
    to.setDeactivationTime(from.getDeactivationTime());
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  engine::detail::PairFilter filter_;
  std::vector<std::unique_ptr<btCollisionObject>> owned_;
  std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> ownedJoints_;
  std::deque<btJointFeedback> feedback_;  // stable addresses
  std::unordered_map<const btCollisionObject*, btCollisionObject*> copies_;
  std::vector<std::pair<const btRigidBody*, btRigidBody*>> bodies_;
  std::vector<std::pair<const btCollisionObject*, btCollisionObject*>> statics_;
  std::vector<std::pair<btGeneric6DofSpring2Constraint*, btGeneric6DofSpring2Constraint*>> joints_;
};

// The steering yard, played from the menu, with `puppets` characters standing on its platform.
class Level {
 public:
  explicit Level(int puppets) : game_("game-frame", "menu-to-level.json", kStep) {
    // The grid of puppets needs the open platform of the steering yard (the first level's
    // puppet and services); the first level itself is a narrow corridor.
    game::IGameDataControl& data = *game_.App().gameData().gameDataControl;
    auto yard = std::make_shared<game::LevelAsset>(*data.GetCurrentLevelAsset());
    yard->_scenePath = "SteeringYard";
    data.SetCurrentLevelAsset(yard);
    engine::World& world = game_.World();
    game_.RunUntilInLevel([&] { return world.findObject("SteeringYard/PlayerSpawn") != nullptr; }, 3000);
    engine::SceneObject* spawnObject = world.findObject("SteeringYard/PlayerSpawn");
    auto* spawn = spawnObject->getComponent<game::PlayerSpawnActor>();
    // The others stand on a 2.2 m grid around the player, who stands at the centre.
    for (int i = 0; i + 1 < puppets; ++i) {
      game::PlayerControl& npc = spawn->_playerFactory->Create(spawn->_characterContainer.get(), game::PlayerType::NPC);
      const float x = -3.3f + 2.2f * static_cast<float>(i % 4), z = -3.3f + 2.2f * static_cast<float>(i / 4 % 4);
      npc.transform().setPosition(spawnObject->transform().position() + engine::Vector3{x, 0, z});
      npc.transform().setRotation(spawnObject->transform().localRotation());
    }
    for (int i = 0; i < 300; ++i) game_.Frame();  // everyone standing, joints made
  }

  static constexpr float kStep = 0.01f;  // the shipped fixed step
  // Not inlined, and not ending in a jump to the frame (the barrier after it), so that a
  // profiler can collect the measured frames alone:
  //   valgrind --tool=callgrind --toggle-collect='*Level::Frame*' ./bench_game_frame ...
  [[gnu::noinline]] void Frame() {
    game_.Frame();
    benchmark::ClobberMemory();
  }
  btDiscreteDynamicsWorld& Bullet() { return game_.World().system<engine::PhysicsWorld>()->bullet().world; }

 private:
  bench_support::HeadlessGame game_;
};

constexpr int kRunLength = 16;

// Puts the counters both ways of timing report.
void Report(benchmark::State& state, Level& level, BareWorld& bare, double frameSeconds, double bareSeconds,
            double frames) {
  // Both worlds hold the same contacts: the bare step does the same work.
  state.counters["manifolds_bare"] = bare.Manifolds();
  state.counters["manifolds_game"] = level.Bullet().getDispatcher()->getNumManifolds();
  state.counters["pairs_bare"] = bare.Pairs();
  state.counters["pairs_game"] = level.Bullet().getPairCache()->getNumOverlappingPairs();
  state.counters["bare_us"] = bareSeconds / frames * 1e6;
  state.counters["ratio"] = bareSeconds > 0 ? frameSeconds / bareSeconds : 0;
}

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// One benchmark iteration is a run of kRunLength game frames; the time reported is
// per frame.
void BM_GameFrame(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  BareWorld bare(level.Bullet());
  std::vector<BareWorld::Record> records(kRunLength);
  double frameSeconds = 0, bareSeconds = 0;
  for (auto _ : state) {
    double run = 0;
    for (BareWorld::Record& record : records) {
      const auto start = Clock::now();
      level.Frame();
      run += Seconds(start, Clock::now());
      bare.Take(record);
    }
    frameSeconds += run;
    state.SetIterationTime(run / kRunLength);
    for (const BareWorld::Record& record : records) {
      bare.Load(record);
      const auto start = Clock::now();
      bare.Step(Level::kStep);
      bareSeconds += Seconds(start, Clock::now());
    }
  }
  Report(state, level, bare, frameSeconds, bareSeconds, static_cast<double>(state.iterations()) * kRunLength);
}

// A bare step right after every game frame: both worlds share the caches each frame.
void BM_GameFrameInterleaved(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  BareWorld bare(level.Bullet());
  BareWorld::Record record;
  double frameSeconds = 0, bareSeconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    level.Frame();
    const auto framed = Clock::now();
    bare.Take(record);
    bare.Load(record);
    const auto loaded = Clock::now();
    bare.Step(Level::kStep);
    const double frame = Seconds(start, framed);
    frameSeconds += frame;
    bareSeconds += Seconds(loaded, Clock::now());
    state.SetIterationTime(frame);
  }
  Report(state, level, bare, frameSeconds, bareSeconds, static_cast<double>(state.iterations()));
}

BENCHMARK(BM_GameFrame)->Arg(1)->Arg(4)->Arg(16)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameInterleaved)->Arg(16)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
