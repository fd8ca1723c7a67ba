// Component creation modes, injection before onCreate, factories, memory pools,
// sub-container products and factories by class key.
#include <gtest/gtest.h>

#include "di_test_support.h"
#include "engine/di/object_context.h"

using namespace di_test;
using engine::Container;
using engine::Factory;
using engine::InjectionError;
using engine::MemoryPool;
using engine::SceneObject;

namespace {

// Tests bind services into local containers over one World, call build(), then resolve singles or
// make products from factories and pools. Results are judged mostly by address, because the same
// pointer shows sharing or reuse and a different one shows a new object or a shadowed binding.
// Values recorded in onCreate show whether injection came first. Failures are compared through
// errorOf, which catches InjectionError alone, so another exception type escapes and fails the
// test. The containers are locals of the test bodies and world is a fixture member, so they are
// destroyed before the world they refer to.
class ComponentsTest : public ::testing::Test {
 protected:
  // settings() registers the support types while it builds the argument, so they are known before
  // the World exists. The journal is one static vector shared by all tests in the process; without
  // the clear, entries from an earlier test would break the exact comparisons below.
  ComponentsTest() : world(settings()) { journal().clear(); }
  engine::World world;
};

// A component that declares an injected field but whose class nobody registers.
class Unregistered : public engine::Component {
 public:
  IClock* _clock = nullptr;
  // Declares the field while the test leaves the class out of the TypeRegistry; that combination
  // is what the container has to refuse.
  static void describe(engine::TypeBuilder<Unregistered>& t) { t.inject("_clock", &Unregistered::_clock); }
};

TEST_F(ComponentsTest, AnUnregisteredClassWithInjectedFieldsIsRefusedNotMadeWithNulls) {
  SceneObject& root = world.createObject("Player");
  Container single(world, nullptr, &root);
  single.bind<IClock>().to<Clock>();
  single.bind<Unregistered>().fromNewComponentOnRoot();
  EXPECT_NE(errorOf([&] { single.build(); }).find("declares injected fields but its class is not registered"),
            std::string::npos);
  // The refusal comes before the component is added, so the failed build leaves the root object as
  // it was.
  EXPECT_EQ(root.getComponent<Unregistered>(), nullptr);

  Container products(world, nullptr, &root);
  products.bind<IClock>().to<Clock>();
  products.bindFactory<Unregistered>().fromNewComponentOnNewObject();
  // This build stands outside errorOf and must succeed: for a factory product the same refusal
  // comes at create(), not at build.
  products.build();
  EXPECT_NE(errorOf([&] { products.resolve<Factory<Unregistered>>().create(); }).find("Unregistered declares injected"),
            std::string::npos);
}

TEST_F(ComponentsTest, NewComponentsAreInjectedBeforeOnCreate) {
  SceneObject& root = world.createObject("Player");
  Container c(world, nullptr, &root);
  c.bind<IClock>().to<Clock>();
  // "Controls" names a group object under the container's root, and the component's own object
  // takes the class name, giving Player/Controls/Hud.
  c.bindInterfacesAndSelfTo<Hud, IHud>().fromNewComponentOnNewObject("Controls");
  c.bind<Reader>().fromNewComponentOnRoot();
  c.build();

  Hud& hud = c.resolve<Hud>();
  EXPECT_EQ(&c.resolve<IHud>(), static_cast<IHud*>(&hud));
  EXPECT_EQ(hud.object().name(), "Hud");
  EXPECT_EQ(hud.object().parent()->name(), "Controls");
  EXPECT_EQ(hud.object().parent()->parent(), &root);
  EXPECT_EQ(hud.clockAtCreate, 42);  // its field was filled before onCreate

  Reader& reader = c.resolve<Reader>();
  EXPECT_EQ(&reader.object(), &root);
  EXPECT_EQ(reader.hudAtCreate, "hud");
  EXPECT_EQ(reader.clockAtCreate, 42);
  EXPECT_EQ(reader._container, &c);
  // The field is declared optional and nothing binds IMissing, so it stays null without failing
  // the build.
  EXPECT_EQ(reader._missing, nullptr);

  // A destroyed single is reported, not handed out dangling.
  world.destroy(hud.object());
  EXPECT_NE(errorOf([&] { c.resolve<IHud>(); }).find("was destroyed"), std::string::npos);
}

TEST_F(ComponentsTest, FoundInTheHierarchyIncludesInactiveObjectsAndMissingFailsTheBuild) {
  SceneObject& root = world.createObject("Context");
  SceneObject& hidden = world.createObject("Hidden", &root);
  // Switched off before the Hud is added, so the search succeeds only if it looks at inactive
  // objects too.
  hidden.setActive(false);
  Hud& hud = hidden.addComponent<Hud>();
  SceneObject& elsewhere = world.createObject("Elsewhere");
  elsewhere.addComponent<Reader>();

  Container c(world, nullptr, &root);
  c.bind<IHud>().to<Hud>().fromComponentInHierarchy();
  c.bind<Hud>().fromComponentOnRoot();  // not on the root: reported together
  c.bind<Reader>().fromComponentInHierarchy();  // outside this container's subtree
  // The IHud binding is satisfied, so the message holds the two other problems, gathered in one
  // build instead of stopping at the first.
  const std::string message = errorOf([&] { c.build(); });
  EXPECT_NE(message.find("Hud (component on the root): no Hud on the root object"), std::string::npos) << message;
  EXPECT_NE(message.find("Reader (found in the hierarchy): no Reader in the hierarchy of object 'Context'"),
            std::string::npos)
      << message;

  Container ok(world, nullptr, &root);
  ok.bind<IHud>().to<Hud>().fromComponentInHierarchy();
  ok.build();
  EXPECT_EQ(&ok.resolve<IHud>(), static_cast<IHud*>(&hud));
}

TEST_F(ComponentsTest, FactoriesWithAndWithoutArguments) {
  Container c(world, nullptr, nullptr);
  c.bind<IClock>().to<Clock>();
  c.bindFactory<Service>();
  // The template arguments after the product are the parameters of create(), handed on to the
  // constructor in the same order.
  c.bindFactory<Processor, IClock&, Container*>();  // Processor(IClock&, Container*)
  c.bindFactory<Store, std::string>().fromMethod([](Container&, std::string name) {
    return std::make_unique<Store>(name + "!");
  });
  c.build();

  // Ownership of a plain product passes to the caller, and a second create() makes a second
  // object.
  std::unique_ptr<Service> a = c.resolve<Factory<Service>>().create();
  std::unique_ptr<Service> b = c.resolve<Factory<Service>>().create();
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->_clock, &c.resolve<IClock>());  // products are injected
  Dual other;
  auto p = c.resolve<Factory<Processor, IClock&, Container*>>().create(other, &c);
  // The container has its own IClock binding, yet the caller's argument is the one that reaches
  // the constructor.
  EXPECT_EQ(p->clock, static_cast<IClock*>(&other));
  using StoreFactory = Factory<Store, std::string>;
  EXPECT_EQ(c.resolve<StoreFactory>().create("s")->name, "s!");
  EXPECT_EQ(c.tryResolve<MemoryPool<Service>>(), nullptr);  // not pooled
}

// A factory's products are injected when they are made: a container may hold factories
// of classes whose services it lacks and still build. Pool items made at build are the
// exception: they are made then, so the build checks them.
TEST_F(ComponentsTest, AFactoryNeedsItsProductsServicesOnlyWhenItMakesOne) {
  Container c(world, nullptr, nullptr);
  c.bindFactory<Service>();
  c.bindFactory<Reader>();
  EXPECT_NO_THROW(c.build());
  // Service notes its construction in the journal, so an empty journal shows that build made no
  // product.
  EXPECT_TRUE(journal().empty());
  EXPECT_EQ(errorOf([&] { c.resolve<Factory<Service>>().create(); }),
            "no binding for IClock (field _clock of Service, injected from container)");
  EXPECT_EQ(errorOf([&] { c.resolve<Factory<Reader>>().create(); }),
            "no binding for IHud (field _hud of Reader, injected from container)");
  Container lazyPool(world, nullptr, nullptr);
  // With an initial size of 0 build makes no items, so the missing service surfaces at the first
  // spawn, as with an unpooled factory.
  lazyPool.bindFactory<Service>().fromPool(0);
  EXPECT_NO_THROW(lazyPool.build());
  EXPECT_EQ(errorOf([&] { lazyPool.resolve<MemoryPool<Service>>().spawn(); }),
            "no binding for IClock (field _clock of Service, injected from container)");

  Container prewarmed(world, nullptr, nullptr);
  prewarmed.bindFactory<Service>().fromPool(2);
  const std::string message = errorOf([&] { prewarmed.build(); });
  // Here validation at build raises the error, so the text names the factory that needs the
  // service instead of the injecting container.
  EXPECT_NE(message.find("no binding for IClock (field _clock of Service, needed by the factory of Service)"), std::string::npos)
      << message;
}

TEST_F(ComponentsTest, SceneObjectPoolReusesItemsAndCallsSpawnAndDespawn) {
  Container c(world, nullptr, nullptr);
  // This container has no root object, so it is given a scene for the pool's objects to go into.
  c.setScene(world.activeScene());
  c.bind<IClock>().to<Clock>();
  std::vector<std::string> calls;
  using Pool = MemoryPool<Bullet, int>;
  c.bindFactory<Bullet, int>()
      .fromNewComponentOnNewObject("Bullets")
      .fromSceneObjectPool(2)
      .onSpawn([&](Bullet& b, int damage, Pool& pool) {
        // The spawn argument reaches the item through this hook; Bullet has no constructor that
        // takes it.
        b.damage = damage;
        // Reads 1 on the first spawn, which shows that the item is counted as active before the
        // hook runs.
        calls.push_back("spawn " + std::to_string(damage) + " active " + std::to_string(pool.numActive()));
      })
      .onDespawn([&](Bullet& b, Pool&) { calls.push_back("despawn " + std::to_string(b.damage)); });
  c.build();

  Pool& pool = c.resolve<Pool>();
  EXPECT_EQ(pool.numIdle(), 2u);  // initial size, made at build
  SceneObject* group = world.findObject("Bullets");
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->childCount(), 2u);
  EXPECT_FALSE(group->child(0).activeSelf());  // idle items are inactive

  Bullet& first = pool.spawn(5);
  EXPECT_TRUE(first.object().activeInHierarchy());
  EXPECT_EQ(first.damage, 5);
  EXPECT_EQ(first._clock, &c.resolve<IClock>());
  pool.despawn(first);
  EXPECT_FALSE(first.object().activeSelf());
  EXPECT_EQ(pool.numIdle(), 2u);
  // The plain factory contract spawns from the same pool: the item comes back.
  Bullet* again = c.resolve<Factory<Bullet, int>>().create(9);
  // Two items are idle at this point, so getting the first one back shows that the most recently
  // returned item goes out next.
  EXPECT_EQ(again, &first);
  // The exact list also shows that making the two initial items at build called neither hook.
  EXPECT_EQ(calls, (std::vector<std::string>{"spawn 5 active 1", "despawn 5", "spawn 9 active 1"}));

  // Spawning past the idle items grows the pool.
  pool.spawn(1);
  // One item is active and one idle before these two calls. spawn(1) takes the idle one and
  // spawn(2) finds none, so a third item is made: total 3.
  pool.spawn(2);
  EXPECT_EQ(pool.numTotal(), 3u);
  EXPECT_EQ(group->childCount(), 3u);

  // Despawning twice is refused; the pool is not corrupted by it.
  pool.despawn(*again);
  EXPECT_NE(errorOf([&] { pool.despawn(*again); }).find("not active in its pool"), std::string::npos);
  // The first despawn made one item idle. The refused second call must leave that count at 1, or
  // the same item could be spawned twice.
  EXPECT_EQ(pool.numIdle(), 1u);

  // Discarding idle items destroys their objects.
  pool.clearIdle();
  EXPECT_EQ(pool.numIdle(), 0u);
  // Three objects less the one idle item leaves the two active ones. The destroyed item is the one
  // that `first` and `again` point to, so neither may be used from here on.
  EXPECT_EQ(group->childCount(), 2u);
  EXPECT_EQ(pool.numActive(), 2u);
}

TEST_F(ComponentsTest, PlainPoolKeepsItsProducts) {
  Container c(world, nullptr, nullptr);
  c.bind<IClock>().to<Clock>();
  c.bindFactory<Service>().fromPool(1);
  c.build();
  EXPECT_EQ(journal(), (Journal{"Service"}));
  auto& pool = c.resolve<MemoryPool<Service>>();
  Service& s = pool.spawn();
  EXPECT_EQ(s._clock, &c.resolve<IClock>());
  pool.despawn(s);
  // The same address comes back and the journal keeps its single entry from build, so spawning
  // again constructs nothing.
  EXPECT_EQ(&pool.spawn(), &s);
  EXPECT_EQ(journal().size(), 1u);
  // Handing pooled plain products out as owned objects would free them twice.
  EXPECT_NE(errorOf([&] { c.resolve<Factory<Service>>(); }).find("does not answer for Factory<Service>"), std::string::npos);
}

// A character hub whose parts live in its own sub-container.
class Puppet : public engine::Component {
 public:
  // Both fields are required: a puppet cannot be made unless its own container or a parent
  // supplies them.
  IHud* _hud = nullptr;
  IClock* _clock = nullptr;
  int kind = -1;
  static void describe(engine::TypeBuilder<Puppet>& t) {
    t.inject("_hud", &Puppet::_hud);
    t.inject("_clock", &Puppet::_clock);
  }
};

TEST_F(ComponentsTest, SubContainerProductsHaveTheirOwnBindingsAndAreReusedWithTheirContainer) {
  // Puppet is not among the types registerTestTypes() adds, and a class with injected fields has
  // to be registered before a container will make it.
  engine::TypeRegistry::global().add<Puppet, engine::Component>("Puppet");
  SceneObject& sceneRoot = world.createObject("Scene");
  Container scene(world, nullptr, &sceneRoot);
  scene.bind<IClock>().to<Clock>();
  scene.bind<IHud>().to<Hud>();  // the scene's hud, shadowed in every puppet
  // Counts runs of the installer, which equals the number of sub-containers set up.
  int installs = 0;
  using Pool = MemoryPool<Puppet, int>;
  scene.bindFactory<Puppet, int>()
      .fromSubContainer("PlayerControl", "PlayerControls",
                        [&](Container& sub) {
                          // The initial size is 0, so the installer first runs at a spawn. It
                          // binds a Hud on a child object of its own and the Puppet on the
                          // sub-container's root, the object that is later pooled.
                          ++installs;
                          sub.bind<IHud>().to<Hud>().fromNewComponentOnNewObject("Controls");
                          sub.bind<Puppet>().fromNewComponentOnRoot();
                        })
      .fromSceneObjectPool(0)
      .onSpawn([](Puppet& p, int kind, Pool&) { p.kind = kind; });
  scene.build();

  Pool& pool = scene.resolve<Pool>();
  Puppet& a = pool.spawn(0);
  Puppet& b = pool.spawn(1);
  EXPECT_EQ(installs, 2);
  EXPECT_EQ(a.object().name(), "PlayerControl");
  EXPECT_EQ(a.object().parent()->name(), "PlayerControls");
  EXPECT_NE(a._hud, b._hud);                       // separate parts
  EXPECT_NE(a._hud, &scene.resolve<IHud>());       // the sub-container shadows the scene
  EXPECT_EQ(a._clock, &scene.resolve<IClock>());   // and falls through to it
  // The product's object carries an ObjectContext, which gives access to the container that made
  // its parts.
  Container* sub = a.object().getComponent<engine::ObjectContext>()->container();
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->parent(), &scene);
  EXPECT_EQ(&sub->resolve<IHud>(), a._hud);

  pool.despawn(a);
  EXPECT_FALSE(a.object().activeSelf());  // the whole sub-container object
  Puppet& c = pool.spawn(3);
  EXPECT_EQ(&c, &a);
  // The hook runs on reuse as well, so the item's old kind of 0 is replaced by 3.
  EXPECT_EQ(c.kind, 3);
  EXPECT_EQ(installs, 2);  // reused with its container
  EXPECT_TRUE(a.object().activeInHierarchy());
}

TEST_F(ComponentsTest, FactoriesAreFoundByClassKeyThroughParents) {
  Container parent(world, nullptr, nullptr);
  parent.bind<IClock>().to<Clock>();
  parent.bindFactory<WaitAction>();
  parent.build();
  Container child(world, &parent, nullptr);
  child.bindFactory<JumpAction>();
  child.build();

  // The child has no factory for this key, so the search goes on to the parent, whose clock is
  // then injected into the field declared in Action.
  std::unique_ptr<Action> wait = child.createByKey<Action>("WaitAction");
  EXPECT_EQ(wait->kind(), "WaitAction");
  EXPECT_EQ(wait->_clock, &parent.resolve<IClock>());
  EXPECT_EQ(child.createByKey<Action>(std::type_index(typeid(JumpAction)))->kind(), "JumpAction");
  EXPECT_EQ(child.factoryFor("JumpAction").product(), std::type_index(typeid(JumpAction)));
  EXPECT_EQ(parent.tryFactoryFor("JumpAction"), nullptr);  // a parent does not see its child's
  EXPECT_EQ(errorOf([&] { child.createByKey<Action>("RunAction"); }), "no factory for RunAction");
  // The key does lead to a factory here; the request fails because WaitAction is not registered
  // with Service as a base.
  EXPECT_EQ(errorOf([&] { child.createByKey<Service>("WaitAction"); }), "WaitAction is not registered as a Service");
}

TEST_F(ComponentsTest, InstantiateInjectsTheCopyBeforeItsComponentsAreCreated) {
  SceneObject& root = world.createObject("Root");
  Container c(world, nullptr, &root);
  c.bind<IHud>().to<Hud>();
  c.build();
  SceneObject& source = world.createObject("Source");
  // Keeps Reader's onCreate from running on the source, which no container has injected. The copy
  // starts inactive as well, so setActive(true) below is what triggers onCreate, after injection.
  source.setActive(false);
  source.addComponent<Reader>();
  SceneObject& copy = c.instantiate(source, {});
  copy.setActive(true);
  Reader* reader = copy.getComponent<Reader>();
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(copy.name(), "Source(Clone)");
  EXPECT_EQ(reader->_container, &c);
  EXPECT_EQ(reader->hudAtCreate, "hud");
}

}  // namespace
