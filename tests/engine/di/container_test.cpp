// Bindings, the lookup rule over project -> scene -> object containers, eager singles
// and the errors a container raises.
#include <gtest/gtest.h>

#include "di_test_support.h"

using namespace di_test;
using engine::Container;
using engine::InjectionError;

namespace {

// Small containers, alone or linked to a parent, are bound, built and asked for services, and the
// addresses they answer with are compared with the instances known to have been made. The order of
// construction is read from the journal, a static vector shared by the whole process, which the
// fixture empties before each test. Failing calls go through errorOf, which turns an
// InjectionError into its text. Lookup starts in the container asked and moves up through its
// parents, so the tests build parents before their children.
class ContainerTest : public ::testing::Test {
 protected:
  ContainerTest() : world(settings()) { journal().clear(); }
  engine::World world;
};

TEST_F(ContainerTest, LookupFallsThroughToParentsAndChildBindingsShadowThem) {
  // project -> scene -> {hero, ghost}; each binding's instance is noted when it is made.
  engine::SceneObject& projectRoot = world.createObject("Project");
  engine::SceneObject& heroObject = world.createObject("Hero");
  engine::SceneObject& ghostObject = world.createObject("Ghost");
  Container project(world, nullptr, &projectRoot);
  Container scene(world, &project, nullptr);
  scene.setScene(world.activeScene());
  Container hero(world, &scene, &heroObject);
  Container ghost(world, &scene, &ghostObject);

  // These pointers are null while binding and are filled when build() runs the methods below, so
  // expectations can name an instance without resolving it.
  Clock* clock = nullptr;
  Store* projectStore = nullptr;
  Store* sceneStore = nullptr;
  Store* heroStore = nullptr;
  auto makeStore = [](Store*& out, const char* name) {
    // Capturing `out` by reference refers to the caller's pointer variable, not to the parameter,
    // so the lambda stays valid after makeStore returns. That variable must still exist when
    // build() calls it.
    return [&out, name](Container&) {
      auto s = std::make_unique<Store>(name);
      // The raw address is noted before the unique_ptr is handed over to the container.
      out = s.get();
      return s;
    };
  };
  project.bind<IClock>().to<Clock>().fromMethod([&](Container&) {
    auto c = std::make_unique<Clock>();
    clock = c.get();
    return c;
  });
  project.bind<IStore>().to<Store>().fromMethod(makeStore(projectStore, "project"));
  scene.bind<IStore>().to<Store>().fromMethod(makeStore(sceneStore, "scene"));
  hero.bind<IStore>().to<Store>().fromMethod(makeStore(heroStore, "hero"));
  project.build();
  scene.build();
  hero.build();
  ghost.build();

  struct Case {
    const char* name;
    Container* container;
    std::type_index request;
    std::function<const void*()> expected;
  };
  // Converts to the interface before the pointer becomes void*. A lookup by type_index yields an
  // untyped address, and the two are equal only if both point to the same base part of the object.
  auto store = [](Store*& s) { return [&s]() -> const void* { return static_cast<IStore*>(s); }; };
  const std::vector<Case> cases = {
      {"project sees its own", &project, typeid(IClock), [&]() -> const void* { return static_cast<IClock*>(clock); }},
      {"scene falls through to project", &scene, typeid(IClock), [&]() -> const void* { return static_cast<IClock*>(clock); }},
      {"object falls through two levels", &hero, typeid(IClock), [&]() -> const void* { return static_cast<IClock*>(clock); }},
      {"project store", &project, typeid(IStore), store(projectStore)},
      {"scene shadows project", &scene, typeid(IStore), store(sceneStore)},
      {"object shadows scene", &hero, typeid(IStore), store(heroStore)},
      {"sibling does not see the hero's binding", &ghost, typeid(IStore), store(sceneStore)},
      {"container itself: project", &project, typeid(Container), [&]() -> const void* { return &project; }},
      {"container itself: object", &hero, typeid(Container), [&]() -> const void* { return &hero; }},
      {"parent does not see its child's bindings", &project, typeid(IHud), []() -> const void* { return nullptr; }},
  };
  for (const Case& c : cases) {
    // Covers both forms for one request: tryResolve answers null on a miss, where resolve throws.
    EXPECT_EQ(c.container->tryResolve(c.request), c.expected()) << c.name;
    if (c.expected()) {
      EXPECT_EQ(c.container->resolve(c.request), c.expected()) << c.name;
    } else {
      // The text is fixed because the IHud row is the one case that expects null; a second such
      // row with another type would need its own message.
      EXPECT_EQ(errorOf([&] { c.container->resolve(c.request); }), "no binding for IHud") << c.name;
    }
  }
  EXPECT_EQ(heroStore->name, "hero");
}

TEST_F(ContainerTest, ClassAndInterfacesShareOneInstanceWithAdjustedPointers) {
  Container c(world, nullptr, nullptr);
  c.bindInterfacesAndSelfTo<Dual, IClock, IStore>();
  c.build();
  Dual& dual = c.resolve<Dual>();
  EXPECT_EQ(&c.resolve<IClock>(), static_cast<IClock*>(&dual));
  EXPECT_EQ(&c.resolve<IStore>(), static_cast<IStore*>(&dual));
  // The adjustment is real: the second base does not start where the object does.
  EXPECT_NE(static_cast<void*>(&c.resolve<IStore>()), static_cast<void*>(&dual));
  EXPECT_EQ(c.resolve<IStore>().id(), "dual");
  // 7 comes from Dual, as "dual" does above, so virtual calls work through both interface
  // pointers.
  EXPECT_EQ(c.resolve<IClock>().now(), 7);

  Container d(world, nullptr, nullptr);
  d.bindInterfacesTo<Dual, IClock, IStore>();
  d.build();
  // bindInterfacesTo leaves out the class itself, so the instance can be reached through its
  // interfaces alone.
  EXPECT_EQ(d.tryResolve<Dual>(), nullptr);
  EXPECT_EQ(d.resolve<IStore>().id(), "dual");
}

TEST_F(ContainerTest, SinglesAreMadeAtBuildInBindingOrderAndDependenciesFirstWhenNeeded) {
  Container c(world, nullptr, nullptr);
  c.bind<Noted<1>>();
  c.bind<NeedsNoted3>();
  c.bind<Noted<2>>();
  c.bind<Noted<3>>();
  EXPECT_TRUE(journal().empty());  // nothing is made while binding
  c.build();
  // NeedsNoted3 is constructed, then its field makes Noted3 ahead of its turn.
  EXPECT_EQ(journal(), (Journal{"Noted1", "NeedsNoted3", "Noted3", "Noted2"}));
  EXPECT_EQ(c.resolve<NeedsNoted3>()._three, &c.resolve<Noted<3>>());
  c.resolve<Noted<1>>();
  EXPECT_EQ(journal().size(), 4u);  // singles: resolving again makes nothing
}

TEST_F(ContainerTest, InjectsRequiredOptionalAndContainerFields) {
  Container parent(world, nullptr, nullptr);
  parent.bind<IClock>().to<Clock>();
  parent.build();
  Container child(world, &parent, nullptr);
  child.bind<Service>();
  child.build();
  Service& s = child.resolve<Service>();
  EXPECT_EQ(s._clock, &parent.resolve<IClock>());
  EXPECT_EQ(s._missing, nullptr);    // optional and missing: left empty
  EXPECT_EQ(s._container, &child);  // the container that injects

  // A plain object injected on request.
  Service loose;
  // A recognisable non-null address that is compared but never dereferenced. Starting from null
  // could not show whether injection had overwritten the field.
  IMissing* sentinel = reinterpret_cast<IMissing*>(&loose);
  loose._missing = sentinel;
  parent.injectObject(loose);
  EXPECT_EQ(loose._clock, &parent.resolve<IClock>());
  EXPECT_EQ(loose._missing, sentinel);  // a missing optional field keeps what it had
  EXPECT_EQ(loose._container, &parent);
}

TEST_F(ContainerTest, ConstructorInstanceAndMethodBindings) {
  Container c(world, nullptr, nullptr);
  Store given("given");
  c.bind<IClock>().to<Clock>();
  // Lists the contracts to resolve in the order of the constructor's parameters; Processor takes
  // the first as a reference and the second as a pointer.
  c.bind<Processor>().fromConstructor<IClock, Container>();
  // `given` is a stack object, so the container may refer to it but must not delete it.
  c.bind<IStore>().fromInstance(&given);
  int calls = 0;
  c.bind<Dual>().fromMethod([&](Container& self) {
    ++calls;
    EXPECT_EQ(&self, &c);
    return std::make_unique<Dual>();
  });
  c.build();
  EXPECT_EQ(c.resolve<Processor>().clock, &c.resolve<IClock>());
  EXPECT_EQ(c.resolve<Processor>().container, &c);
  EXPECT_EQ(&c.resolve<IStore>(), &given);
  c.resolve<Dual>();
  // The one call happened during build(); the resolve above returned the stored instance.
  EXPECT_EQ(calls, 1);
}

TEST_F(ContainerTest, FailuresNameWhatIsMissing) {
  Container c(world, nullptr, nullptr);
  EXPECT_EQ(errorOf([&] { c.resolve<IMissing>(); }), "no binding for IMissing");
  EXPECT_EQ(c.tryResolve<IMissing>(), nullptr);

  // Build validates everything first and reports every problem at once.
  Container bad(world, nullptr, nullptr);
  bad.bind<Service>();
  bad.bind<NeedsNoted3>();
  // The two classes lack different services, and both gaps must appear in the one message.
  const std::string message = errorOf([&] { bad.build(); });
  EXPECT_NE(message.find("no binding for IClock (field _clock of Service"), std::string::npos) << message;
  EXPECT_NE(message.find("no binding for Noted<3> (field _three of NeedsNoted3"), std::string::npos) << message;
  // Both constructors write to the journal, so one made before validation finished would show up
  // here.
  EXPECT_TRUE(journal().empty()) << "nothing is made when validation fails";

  Container twice(world, nullptr, nullptr);
  twice.bind<IClock>().to<Clock>();
  // The duplicate is refused while binding, before any build().
  EXPECT_EQ(errorOf([&] { twice.bind<IClock>().to<Dual>(); }), "IClock is bound twice in container");

  Container cycle(world, nullptr, nullptr);
  cycle.bind<CycleA>();
  cycle.bind<CycleB>();
  // Each class requires the other through an injected field. Both are bound, so the failure is the
  // cycle and not a missing binding.
  EXPECT_NE(errorOf([&] { cycle.build(); }).find("circular dependency"), std::string::npos);

  Container abstract(world, nullptr, nullptr);
  // Binding an abstract type without an implementation is accepted at this point and refused by
  // build().
  abstract.bind<IClock>();
  EXPECT_NE(errorOf([&] { abstract.build(); }).find("IClock: no implementation"), std::string::npos);
}

TEST_F(ContainerTest, DestroyedParentLeavesChildWithoutALink) {
  // Held by pointer so that the parent can be destroyed first; as locals, the child would go
  // before it.
  auto parent = std::make_unique<Container>(world, nullptr, nullptr);
  parent->bind<IClock>().to<Clock>();
  parent->build();
  Container child(world, parent.get(), nullptr);
  EXPECT_NE(child.tryResolve<IClock>(), nullptr);
  parent.reset();
  EXPECT_EQ(child.parent(), nullptr);
  // With the link cleared the search ends at the child, which has no bindings, instead of
  // following a dangling parent pointer.
  EXPECT_EQ(child.tryResolve<IClock>(), nullptr);
}

}  // namespace
