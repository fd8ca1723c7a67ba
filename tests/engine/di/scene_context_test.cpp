// Scenes get their containers while they load: installers in the scene, injection of
// every component (inactive ones too) before onCreate, object sub-containers, the
// project container and cross-scene parents. Real scene files in a temp content folder.
#include <gtest/gtest.h>

#include "di_test_support.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/di/object_context.h"
#include "engine/di/project_context.h"
#include "engine/di/scene_context.h"
#include "engine/di/scene_installer.h"
#include "harness/temp_dir.h"

using namespace di_test;
using engine::Container;
using engine::SceneContext;
using engine::SceneObject;

namespace {

// Binds the scene's HUD, found in the scene, and notes what it was injected with.
class CombatInstaller : public engine::SceneInstaller {
 public:
  IClock* _clock = nullptr;
  int clockAtInstall = -1;
  void installBindings(Container& c) override {
    clockAtInstall = _clock ? _clock->now() : -1;
    c.bindInterfacesAndSelfTo<Hud, IHud>().fromComponentInHierarchy();
    c.bind<IStore>().to<Store>();
  }
  static void describe(engine::TypeBuilder<CombatInstaller>& t) { t.inject("_clock", &CombatInstaller::_clock); }
};

// On a character object: the character's own HUD, shadowing the scene's.
class HeroInstaller : public engine::SceneInstaller {
 public:
  void installBindings(Container& c) override {
    c.bind<IHud>().to<Hud>().fromMethod([](Container& self) {
      Hud& hud = self.addComponentInjected<Hud>(self.createObject("HeroHud"));
      hud.text = "hero hud";
      return &hud;
    });
  }
};

class SceneContextTest : public ::testing::Test {
 protected:
  SceneContextTest() {
    registerTestTypes();
    auto& r = engine::TypeRegistry::global();
    r.add<CombatInstaller, engine::SceneInstaller>("CombatInstaller");
    r.add<HeroInstaller, engine::SceneInstaller>("HeroInstaller");
    content.write("Scenes/Combat.json", R"({"objects": [
      {"name": "Services", "components": [{"type": "CombatInstaller"}]},
      {"name": "Canvas", "active": false, "children": [
        {"name": "HUD", "components": [{"type": "Hud", "text": "combat hud"}]}]}
    ]})");
    content.write("Scenes/Level.json", R"({"objects": [
      {"name": "Link", "components": [{"type": "SceneParent", "parentScene": "Combat"}]},
      {"name": "Sleeper", "active": false, "components": [{"type": "Reader"}]},
      {"name": "Walker", "components": [{"type": "Reader"}]},
      {"name": "Hero", "components": [{"type": "ObjectContext"}, {"type": "HeroInstaller"}, {"type": "Reader"}],
       "children": [{"name": "Hand", "components": [{"type": "Reader"}]}]}
    ]})");
    content.write("Scenes/Broken.json", R"({"objects": [
      {"name": "Services", "components": [{"type": "CombatInstaller"}]}
    ]})");
    content.write("Templates/Probe.json", R"({"name": "Probe", "components": [{"type": "Reader"}]})");
    world = std::make_unique<engine::World>(settings(content.path()));
    engine::installInjection(*world, {[](Container& c) {
                               c.bind<IClock>().to<Clock>();
                               c.bind<Bullet>().fromNewComponentOnNewObject();
                             }});
  }
  testing_support::TempDir content{"marionette-di"};
  std::unique_ptr<engine::World> world;

  Reader& readerOn(const char* path) {
    SceneObject* o = world->findObject(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->getComponent<Reader>();
  }
};

TEST_F(SceneContextTest, SceneComponentsAreInjectedFromTheirContainersBeforeOnCreate) {
  engine::Scene& combat = world->scenes().loadScene("Combat", engine::LoadSceneMode::Additive);
  engine::Scene& level = world->scenes().loadScene("Level", engine::LoadSceneMode::Additive);
  Container* project = engine::ProjectContext::of(*world);
  Container* combatContainer = SceneContext::of(combat);
  Container* levelContainer = SceneContext::of(level);
  ASSERT_TRUE(project && combatContainer && levelContainer);
  EXPECT_EQ(combatContainer->parent(), project);
  EXPECT_EQ(levelContainer->parent(), combatContainer);  // named by SceneParent

  // The installer was injected from the project before it ran.
  auto* installer = world->findObject("Services")->getComponent<CombatInstaller>();
  EXPECT_EQ(installer->clockAtInstall, 42);
  // Found in the scene although its object is inactive.
  Hud* combatHud = world->findObject("Canvas/HUD")->getComponent<Hud>();
  EXPECT_EQ(&combatContainer->resolve<Hud>(), combatHud);

  // The level's components read the combat scene's HUD and the project clock in onCreate.
  Reader& walker = readerOn("Walker");
  EXPECT_EQ(walker.hudAtCreate, "combat hud");
  EXPECT_EQ(walker.clockAtCreate, 42);
  EXPECT_EQ(walker._container, levelContainer);
  EXPECT_EQ(walker._missing, nullptr);
  // Inactive objects are injected too, ready for when they wake up.
  Reader& sleeper = readerOn("Sleeper");
  EXPECT_EQ(sleeper._hud, static_cast<IHud*>(combatHud));
  EXPECT_EQ(sleeper.hudAtCreate, "<none>");  // not created yet
  world->findObject("Sleeper")->setActive(true);
  EXPECT_EQ(sleeper.hudAtCreate, "combat hud");

  // The hero's sub-container shadows the HUD for the hero and everything below it.
  Container* heroContainer = world->findObject("Hero")->getComponent<engine::ObjectContext>()->container();
  ASSERT_NE(heroContainer, nullptr);
  EXPECT_EQ(heroContainer->parent(), levelContainer);
  EXPECT_EQ(readerOn("Hero").hudAtCreate, "hero hud");
  EXPECT_EQ(readerOn("Hero/Hand").hudAtCreate, "hero hud");
  EXPECT_EQ(readerOn("Hero/Hand")._container, heroContainer);
  EXPECT_EQ(readerOn("Hero/Hand").clockAtCreate, 42);

  // Copies made through a container are injected before onCreate.
  auto probe = world->assets().load<engine::ObjectTemplate>("Templates/Probe.json");
  SceneObject& copy = heroContainer->instantiate(*probe);
  EXPECT_EQ(copy.getComponent<Reader>()->hudAtCreate, "hero hud");
}

TEST_F(SceneContextTest, ProjectServicesLiveUnderTheProjectRootAcrossSingleLoads) {
  Container* project = engine::ProjectContext::of(*world);
  Bullet& made = project->resolve<Bullet>();
  EXPECT_EQ(made.object().path(), "ProjectContext/Bullet");
  EXPECT_EQ(made._clock, &project->resolve<IClock>());
  world->scenes().loadScene("Combat");
  world->scenes().loadScene("Combat", engine::LoadSceneMode::Single);  // unloads the first Combat
  EXPECT_TRUE(made.alive());
  EXPECT_EQ(&project->resolve<Bullet>(), &made);
}

TEST_F(SceneContextTest, BuildFailuresFailTheLoadWithTheContainersMessage) {
  try {
    world->scenes().loadScene("Broken", engine::LoadSceneMode::Additive);
    ADD_FAILURE() << "loaded";
  } catch (const std::exception& ex) {
    EXPECT_NE(std::string(ex.what()).find("no Hud in the hierarchy of scene 'Broken'"), std::string::npos) << ex.what();
  }
  EXPECT_FALSE(world->scenes().isLoaded("Broken"));

  // A level whose parent scene is not loaded cannot resolve the combat services.
  try {
    world->scenes().loadScene("Level", engine::LoadSceneMode::Additive);
    ADD_FAILURE() << "loaded";
  } catch (const std::exception& ex) {
    EXPECT_NE(std::string(ex.what()).find("scene 'Level' needs the container of scene 'Combat', which is not loaded"),
              std::string::npos)
        << ex.what();
  }
  EXPECT_FALSE(world->scenes().isLoaded("Level"));
}

TEST_F(SceneContextTest, UnloadingTheParentSceneUnlinksTheChildContainer) {
  world->scenes().loadScene("Combat", engine::LoadSceneMode::Additive);
  engine::Scene& level = world->scenes().loadScene("Level", engine::LoadSceneMode::Additive);
  world->scenes().unloadSceneAsync("Combat");
  world->runFrame(0.02f);
  ASSERT_FALSE(world->scenes().isLoaded("Combat"));
  Container* levelContainer = SceneContext::of(level);
  EXPECT_EQ(levelContainer->parent(), nullptr);
  EXPECT_EQ(levelContainer->tryResolve<IHud>(), nullptr);
}

}  // namespace
