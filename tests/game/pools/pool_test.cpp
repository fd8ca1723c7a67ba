// The object pools: instances handed out again instead of made anew, pre-spawned
// instances, despawning back to the creation parent, the static facade's fallbacks and
// the frame-by-frame take-back of every pool.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/objects/destroy_me.h"
#include "game/objects/object_types.h"
#include "game/pools/global_pool.h"
#include "game/pools/mega_pool.h"
#include "game/pools/pool_manager.h"
#include "game/pools/pool_member.h"
#include "game/pools/pooling_helper.h"

namespace {

// Builds a template in memory instead of loading one, with a path derived from the name. Without
// components it describes a bare object. Each call returns a separate template, and the tests
// recognise instances by that pointer, so a template must be kept and passed again to reach the
// same instances.
std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name, engine::Json components = engine::Json::array()) {
  auto t = std::make_shared<engine::ObjectTemplate>();
  t->root = {{"name", name}, {"components", components}};
  t->path = "Templates/" + name + ".json";
  return t;
}

// The members depend on each other in declaration order: the world makes the holder, and the
// holder carries the pool. The constructor body registers the object types after that, but before
// any test spawns from a template.
class PoolTest : public ::testing::Test {
 protected:
  PoolTest() { game::registerObjectTypes(); }
  engine::World world;
  engine::SceneObject& holder = world.createObject("Pools");
  game::PoolManager& pool = holder.addComponent<game::PoolManager>();
  std::shared_ptr<engine::ObjectTemplate> spark = Template("Spark");
  // Counts the pool members made from the spark template by adding each comparison as 0 or 1. An
  // unchanged count after a spawn means that an instance was reused.
  size_t Sparks() {
    size_t n = 0;
    for (game::PoolMember* m : world.findAll<game::PoolMember>(true)) n += m->GetPrefab() == spark;
    return n;
  }
};

TEST_F(PoolTest, ADespawnedInstanceIsHandedOutAgainInsteadOfANewOne) {
  engine::SceneObject& a = pool.Spawn(spark, {1, 0, 0}, engine::Quaternion::identity());
  engine::SceneObject& b = pool.Spawn(spark, {2, 0, 0}, engine::Quaternion::identity());
  EXPECT_NE(&a, &b);
  EXPECT_EQ(a.name(), "Spark(Instantiated)");
  EXPECT_EQ(Sparks(), 2u);
  // The static call gets only the instance, not the pool, and switches it off at once without a
  // frame being run.
  game::MegaPool::Despawn(&a);
  EXPECT_FALSE(a.activeSelf());
  engine::SceneObject& again = pool.Spawn(spark, {5, 0, 0}, engine::Quaternion::identity());
  EXPECT_EQ(&again, &a) << "reused";
  EXPECT_EQ(Sparks(), 2u) << "no third instance";
  EXPECT_TRUE(again.activeSelf());
  // A reused instance takes the newly requested position: it was first spawned at x 1 and must now
  // be at x 5.
  EXPECT_EQ(again.transform().position(), (engine::Vector3{5, 0, 0}));
}

TEST_F(PoolTest, APreSpawnedInstanceIsInactiveAndTheNextOneHandedOut) {
  engine::SceneObject& pre = game::MegaPool::PreSpawn(holder, spark, {}, engine::Quaternion::identity());
  EXPECT_EQ(pre.name(), "Spark(PoolPrespawned)");
  EXPECT_FALSE(pre.activeSelf());
  // Comparing addresses shows that the waiting instance itself is handed out, not a fresh one with
  // the same name.
  EXPECT_EQ(&pool.Spawn(spark, {}, engine::Quaternion::identity()), &pre);
  engine::SceneObject& plain = world.createObject("NoPool");
  // Pre-spawning needs an object that carries a pool and throws without one, unlike Instantiate,
  // which falls back to plain creation.
  EXPECT_THROW(game::MegaPool::PreSpawn(plain, spark, {}, engine::Quaternion::identity()), std::invalid_argument);
}

TEST_F(PoolTest, AReusedInstanceStaysUnderItsRootUnlessPulledAndDespawnGivesTheRootBack) {
  engine::SceneObject& root = world.createObject("Root");
  engine::SceneObject& other = world.createObject("Other");
  engine::SceneObject& a = pool.Spawn(spark, {}, engine::Quaternion::identity(), &root.transform());
  EXPECT_EQ(a.getComponent<game::PoolMember>()->GetRoot(), &root.transform());
  pool.Despawn(a);
  // The only free instance is the one just despawned, so this is the same object again. The last
  // argument decides whether it moves: with false the requested parent is ignored.
  engine::SceneObject& kept = pool.Spawn(spark, {}, engine::Quaternion::identity(), &other.transform(), false);
  EXPECT_EQ(kept.transform().parent(), &root.transform()) << "not pulled: stays under its root";
  // Moved by hand, behind the pool's back, so that the next despawn has a wrong parent to correct.
  a.transform().setParent(&other.transform());
  pool.Despawn(a);
  EXPECT_EQ(a.transform().parent(), &root.transform()) << "despawn gives the root back";
  engine::SceneObject& pulled = pool.Spawn(spark, {}, engine::Quaternion::identity(), &other.transform(), true);
  EXPECT_EQ(pulled.transform().parent(), &other.transform());
}

TEST_F(PoolTest, TheFacadeFallsBackToPlainCreationAndDestruction) {
  engine::SceneObject& plain = world.createObject("NoPool");
  // The given object has no pool, so the result is a plain clone without a PoolMember. That
  // missing member is what makes the later Despawn destroy it instead of keeping it for reuse.
  engine::SceneObject& made = game::MegaPool::Instantiate(world, &plain, spark, {}, engine::Quaternion::identity());
  EXPECT_EQ(made.getComponent<game::PoolMember>(), nullptr);
  EXPECT_EQ(made.name(), "Spark(Clone)");
  EXPECT_TRUE(game::MegaPool::PoolExist(&holder));
  EXPECT_FALSE(game::MegaPool::PoolExist(&plain));
  EXPECT_FALSE(game::MegaPool::PoolExist(nullptr));
  game::MegaPool::Despawn(&made);
  // Runs a frame so that the destruction has taken effect before the world is searched.
  world.runFrame(0.01f);
  EXPECT_TRUE(world.findAll<game::PoolMember>(true).empty());
  EXPECT_EQ(world.findObject("Spark(Clone)"), nullptr) << "destroyed";
  // Written as a try block because the message text is checked too. FAIL covers the case where
  // nothing is thrown.
  try {
    game::MegaPool::Despawn(nullptr);
    FAIL() << "despawning nothing must throw";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Trying to delete object that do not exist");
  }
}

TEST_F(PoolTest, DespawnPoolsTakesEveryTemplateBackOnePerFrame) {
  auto smoke = Template("Smoke");
  engine::SceneObject& a = pool.Spawn(spark, {}, engine::Quaternion::identity());
  engine::SceneObject& b = pool.Spawn(smoke, {}, engine::Quaternion::identity());
  // The routine runs up to its first wait inside startRoutine, so one template is already taken
  // back before any frame has run.
  pool.startRoutine(pool.DespawnPools());
  // Exactly one of the two must be inactive here. The check does not depend on which template
  // comes first.
  EXPECT_NE(a.activeSelf(), b.activeSelf()) << "the first template at once, the second a frame later";
  world.runFrame(0.01f);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
  EXPECT_EQ(&pool.Spawn(smoke, {}, engine::Quaternion::identity()), &b);
}

TEST_F(PoolTest, HelperFillsThePoolAndATimedObjectComesBackAtItsScale) {
  engine::SceneObject& helperObject = world.createObject("Helper", &holder);
  // Kept inactive until its list is filled, because the helper works through the list once it is
  // active. The pool it fills is on the parent object, not on the helper's own.
  helperObject.setActive(false);
  auto& helper = helperObject.addComponent<game::PoolingHelper>();
  game::PoolObject entry;
  entry.name = "Sparks";
  // The lifetime of 0.05 s is what later sends the instance back without an explicit despawn, and
  // restoreScale asks for its scale to be put back.
  entry.Prefab = Template("Timed", engine::Json::parse(R"([{"type": "DestroyMe", "deathtimer": 0.05, "restoreScale": true}])"));
  entry.PrespawnNumber = 3;
  helper.poolObjects.push_back(entry);
  helperObject.setActive(true);
  world.runFrame(0.01f);
  // The pre-spawned instances are gathered under a child of the helper that is named after the
  // entry.
  ASSERT_NE(helperObject.find("Sparks"), nullptr);
  EXPECT_EQ(helperObject.find("Sparks")->childCount(), 3u);
  engine::SceneObject& timed = pool.Spawn(entry.Prefab, {}, engine::Quaternion::identity());
  EXPECT_NE(timed.name().find("(PoolPrespawned)"), std::string::npos);
  // Changes the scale so that the restoring can be seen. The ten frames that follow last 0.1 s,
  // twice the lifetime.
  timed.transform().setLocalScale({3, 3, 3});
  for (int i = 0; i < 10; ++i) world.runFrame(0.01f);
  EXPECT_FALSE(timed.activeSelf()) << "its lifetime is over: back in the pool";
  EXPECT_EQ(timed.transform().localScale(), (engine::Vector3{1, 1, 1}));
}

// Works without the fixture because the world must start empty: the first Instance call has to
// create the object and its manager, and the second must find the same one.
TEST(GlobalPoolTest, ThereIsAlwaysOneAndItPools) {
  game::registerObjectTypes();
  engine::World world;
  game::GlobalPool& pool = game::GlobalPool::Instance(world);
  EXPECT_EQ(&game::GlobalPool::Instance(world), &pool);
  EXPECT_EQ(pool.object().name(), "GlobalPool");
  EXPECT_NE(pool.Manager(), nullptr);
}

}  // namespace
