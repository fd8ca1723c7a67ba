// Scenes and templates from content files: references, held activation, single and
// additive loads, copies, resources, and errors that name where content is wrong.
#include <gtest/gtest.h>

#include "core_test_support.h"
#include "engine/core/assets.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "harness/temp_dir.h"

using namespace core_test;
using engine::LoadSceneMode;
using engine::Ref;
using engine::SceneObject;

namespace {

// Writes small JSON scenes, templates and assets into a temporary content folder, loads them
// through an engine world and compares the resulting objects with the text. The describe functions
// tie JSON keys to members, and registerTypes must make the component and asset names known before
// a load meets them. Files are written before the load that needs them, since the loader takes
// them from disk. Mover also records what it saw in onCreate, which lets the tests tell whether
// fields were filled in before or after that call.
enum class Mood { Calm = 0, Angry = 1 };

// Not registered under a name: having a describe function is enough for it to be read as a nested
// JSON object inside a Mover.
struct Settings {
  float speed = 1;
  std::string label;
  static void describe(engine::TypeBuilder<Settings>& t) {
    t.field("speed", &Settings::speed);
    t.field("label", &Settings::label);
  }
};

// An asset that a Mover refers to by its content path. The inherited name comes from the file, so
// B.json gives "B".
struct Level : engine::DataAsset {
  int order = 0;
  static void describe(engine::TypeBuilder<Level>& t) { t.field("order", &Level::order); }
};

// A component with one field of every kind the loader understands.
class Mover : public engine::Component {
 public:
  float speed = 0;
  int count = 0;
  bool loud = false;
  std::string title;
  std::optional<std::string> note;
  Mood mood = Mood::Calm;
  engine::Vector3 offset{};
  engine::Quaternion turn{};
  engine::Color tint = engine::Color::white();
  std::vector<int> steps;
  Settings settings;
  Ref<SceneObject> target;
  Ref<engine::Transform> anchor;
  Ref<Mover> partner;
  std::shared_ptr<Level> level;
  // -1 means that onCreate has not run; no speed used in these tests is negative.
  int createdWithSpeed = -1;
  bool targetKnownAtCreate = false;

  // Keeps the state of the fields at this moment, because later checks could not tell when they
  // were set. The cast drops fractions, so tests that read createdWithSpeed use whole speeds.
  void onCreate() override {
    createdWithSpeed = static_cast<int>(speed);
    targetKnownAtCreate = static_cast<bool>(target);
  }
  // These strings are the keys that content must use; one that is not listed, such as "sped", is
  // an error. createdWithSpeed and targetKnownAtCreate are left out on purpose of the description,
  // so content cannot set them.
  static void describe(engine::TypeBuilder<Mover>& t) {
    t.field("speed", &Mover::speed);
    t.field("count", &Mover::count);
    t.field("loud", &Mover::loud);
    t.field("title", &Mover::title);
    t.field("note", &Mover::note);
    t.field("mood", &Mover::mood);
    t.field("offset", &Mover::offset);
    t.field("turn", &Mover::turn);
    t.field("tint", &Mover::tint);
    t.field("steps", &Mover::steps);
    t.field("settings", &Mover::settings);
    t.field("target", &Mover::target);
    t.field("anchor", &Mover::anchor);
    t.field("partner", &Mover::partner);
    t.field("level", &Mover::level);
  }
};

// Runs for each test from the fixture's constructor and works on a global registry, so within one
// process add has to accept the same names repeatedly.
void registerTypes() {
  engine::registerCoreTypes();
  engine::TypeRegistry::global().add<Mover, engine::Component>("Mover");
  engine::TypeRegistry::global().add<Level, engine::DataAsset>("Level");
}

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() { registerTypes(); }
  // Declared before world and therefore destroyed after it, so the folder lasts as long as the
  // world that reads from it.
  testing_support::TempDir content{"marionette-content"};
  std::unique_ptr<engine::World> world;
  // Called by the test and not by the constructor, so that files can be written first. A second
  // call would destroy the earlier world and leave references into it dangling.
  engine::World& boot() {
    world = std::make_unique<engine::World>(settingsWithContent(content.path()));
    return *world;
  }
};

// Goal stands after Player, so Player's references to it cannot be resolved until later objects
// have been built. "Player/Hand" is a path from a root to its child. A test that loads this scene
// must also write Resources/Levels/B.json, or the "level" field fails.
const char* kArena = R"({"objects": [
  {"name": "Player", "tag": "Player", "layer": 2, "position": [1, 2, 3], "rotation": [0, 90, 0],
   "components": [{"type": "Mover", "speed": 4, "count": 3, "loud": true, "title": "hero", "note": null,
                   "mood": 1, "offset": [1, 0, 0], "turn": [0, 0, 90], "tint": "#FF000080", "steps": [3, 1, 2],
                   "settings": {"speed": 2.5, "label": "fast"},
                   "target": {"ref": "Goal"}, "anchor": {"ref": "Player/Hand"},
                   "partner": {"ref": "Goal", "component": "Mover"}, "level": "Resources/Levels/B.json"}],
   "children": [{"name": "Hand", "position": [0, 1, 0]}]},
  {"name": "Goal", "active": false, "components": [{"type": "Mover", "speed": 9}]}
]})";

TEST_F(SceneTest, LoadsObjectsComponentsFieldsAndReferences) {
  content.write("Scenes/Arena.json", kArena);
  content.write("Resources/Levels/B.json", R"({"type": "Level", "order": 2})");
  auto& w = boot();
  engine::Scene& scene = w.scenes().loadScene("Arena");
  ASSERT_EQ(scene.rootCount(), 2u);
  SceneObject* player = w.findObject("Player");
  // A path that begins with the scene name works as well as a bare name, and the search finds Goal
  // although it is inactive.
  SceneObject* goal = w.findObject("Arena/Goal");
  ASSERT_TRUE(player && goal);
  EXPECT_EQ(player->tag(), "Player");
  EXPECT_EQ(player->layer(), 2);
  // A turn of 90 degrees about Y takes the forward axis to the right axis.
  EXPECT_NEAR((player->transform().forward() - engine::Vector3::right()).length(), 0, 1e-5);
  // Hand's offset (0, 1, 0) lies on the axis of Player's turn, so the turn leaves it alone: (1, 2,
  // 3) + (0, 1, 0) = (1, 3, 3).
  EXPECT_NEAR((player->find("Hand")->transform().position() - engine::Vector3{1, 3, 3}).length(), 0, 1e-5);
  Mover* m = player->getComponent<Mover>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->createdWithSpeed, 4);           // fields are read before onCreate
  EXPECT_TRUE(m->targetKnownAtCreate);         // and so are references
  EXPECT_EQ(m->count, 3);
  EXPECT_TRUE(m->loud);
  EXPECT_EQ(m->title, "hero");
  // A JSON null reads as an empty optional, not as an empty text.
  EXPECT_FALSE(m->note.has_value());
  EXPECT_EQ(m->mood, Mood::Angry);
  // The last two digits of "#FF000080" are the alpha: hex 80 is 128, about 0.502 of 255.
  EXPECT_NEAR(m->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(m->steps, (std::vector<int>{3, 1, 2}));
  EXPECT_FLOAT_EQ(m->settings.speed, 2.5f);
  EXPECT_EQ(m->settings.label, "fast");
  EXPECT_EQ(m->target.get(), goal);
  EXPECT_EQ(m->anchor.get(), &player->find("Hand")->transform());
  EXPECT_EQ(m->partner.get(), goal->getComponent<Mover>());
  ASSERT_TRUE(m->level);
  EXPECT_EQ(m->level->order, 2);
  EXPECT_EQ(m->level->name, "B");
  // The inactive object exists, but its component has not been created.
  EXPECT_FALSE(goal->activeInHierarchy());
  EXPECT_EQ(goal->getComponent<Mover>()->createdWithSpeed, -1);
}

// The message is only a part to search for in the error text. The members are plain pointers, so
// the strings behind them must outlive the table.
struct BadContent {
  const char* name;
  const char* scene;
  const char* message;
};

TEST_F(SceneTest, BadFilesFailWithAMessageNamingWhere) {
  // Messages narrow down from the file to the object path, the component and the field, as far as
  // each applies. A child is named by its path, as in 'A/B'. Some entries hold only the end of the
  // message.
  const std::vector<BadContent> cases = {
      {"malformed", R"({"objects": [)", "Scenes/Bad.json: malformed JSON"},
      {"no objects", R"({"things": []})", "Scenes/Bad.json: a scene needs an \"objects\" array"},
      {"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "Scenes/Bad.json: object 'A', component 'Nope': unknown component type"},
      {"misspelt field", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Mover", "sped": 1}]}]}]})",
       "Scenes/Bad.json: object 'A/B', component 'Mover', field 'sped': unknown field"},
      {"wrong value", R"({"objects": [{"name": "A", "components": [{"type": "Mover", "speed": "fast"}]}]})",
       "Scenes/Bad.json: object 'A', component 'Mover', field 'speed': expected a number"},
      {"vector size", R"({"objects": [{"name": "A", "components": [{"type": "Mover", "offset": [1, 2]}]}]})",
       "field 'offset': expected an array of 3 numbers"},
      {"dangling reference", R"({"objects": [{"name": "A", "components": [{"type": "Mover", "target": {"ref": "Ghost"}}]}]})",
       "Scenes/Bad.json: object 'A', component 'Mover', field 'target': no object 'Ghost' to refer to"},
      {"missing asset", R"({"objects": [{"name": "A", "components": [{"type": "Mover", "level": "Nope.json"}]}]})",
       "field 'level': cannot load asset: Nope.json: file not found"},
      {"bad layer", R"({"objects": [{"name": "A", "layer": "Lava"}]})", "object 'A', field 'layer': unknown layer \"Lava\""},
      {"unknown key", R"({"objects": [{"name": "A", "colour": 1}]})", "field 'colour': unknown object key"},
      {"missing template", R"({"objects": [{"name": "A", "template": "Templates/None.json"}]})",
       "object 'A', field 'template': Templates/None.json: file not found"},
      {"number too large", R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})", "Scenes/Bad.json: malformed JSON"},
      {"name not a text", R"({"objects": [{"name": 7}]})", "Scenes/Bad.json: field 'name': expected a text"},
      {"id not a text", R"({"objects": [{"name": "A", "id": [1]}]})", "object 'A', field 'id': expected a text"},
      {"template outside", R"({"objects": [{"name": "A", "template": "../outside.json"}]})",
       "object 'A', field 'template': ../outside.json: a content path must be relative to the content folder"},
      {"far position", R"({"objects": [{"name": "A", "position": [3e38, 0, 0]}]})",
       "object 'A', field 'position': a position must stay within 1000000"},
      {"zero scale", R"({"objects": [{"name": "Floor", "scale": [10, 0, 10]}]})",
       "object 'Floor', field 'scale': a scale must not be 0"},
      {"template absolute", R"({"objects": [{"name": "A", "template": "/etc/passwd"}]})",
       "field 'template': /etc/passwd: a content path must be relative"},
  };
  // A value nested 100,000 deep, followed by another key, is refused before it is built.
  const std::string deep = R"({"objects": [], "x": )" + std::string(100000, '[') + std::string(100000, ']') + R"(, "y": 1})";
  // Objects nested 200 deep fit the JSON limit but not the builder's.
  std::string open, close;
  // Each round adds two JSON levels, the object and its "children" array. 200 rounds make 400, and
  // the outer object and array bring it to 402: below the JSON limit of 512, while 200 nested
  // objects are above the builder's 128.
  for (int i = 0; i < 200; ++i) {
    open += R"({"children": [)";
    close += "]}";
  }
  auto& w = boot();
  auto withDeep = cases;
  const std::string deepObjects = R"({"objects": [)" + open + close + "]}";
  // c_str() points into deep, and the next entry into deepObjects, so both strings must stay alive
  // and unchanged until the loop ends.
  withDeep.push_back({"deep JSON", deep.c_str(), "Scenes/Bad.json: the JSON is nested deeper than 512 levels"});
  withDeep.push_back({"deep objects", deepObjects.c_str(), "objects are nested deeper than 128 levels"});
  for (const auto& c : withDeep) {
    // The same path is rewritten for each case in one world, so a load must read the file again; a
    // text kept from an earlier case would give the wrong message.
    content.write("Scenes/Bad.json", c.scene);
    try {
      w.scenes().loadScene("Bad");
      // Reached only when the load did not throw. It records a failure without leaving the loop,
      // so the remaining cases still run.
      ADD_FAILURE() << c.name << ": loaded";
    } catch (const engine::ContentError& ex) {
      EXPECT_NE(std::string(ex.what()).find(c.message), std::string::npos) << c.name << ": " << ex.what();
    }
    // A failed load must not leave its scene listed as loaded, and this has to hold before the
    // next case reuses the name.
    EXPECT_FALSE(w.scenes().isLoaded("Bad")) << c.name;
  }
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  content.write("Scenes/Arena.json", kArena);
  content.write("Resources/Levels/B.json", R"({"type": "Level", "order": 2})");
  auto& w = boot();
  auto op = w.scenes().loadSceneAsync("Scenes/Arena", LoadSceneMode::Additive);
  // Set before the first frame runs, because the frames carry the load forward and could otherwise
  // activate the scene.
  op->allowSceneActivation = false;
  for (int i = 0; i < 5; ++i) w.runFrame(0.02f);
  // 0.9 means read but held back: no object can be found yet, and the scene does not count as
  // loaded.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_FALSE(w.scenes().isLoaded("Arena"));
  EXPECT_EQ(w.findObject("Player"), nullptr);
  op->allowSceneActivation = true;
  // One frame is enough for activation, as the reading was finished during the hold.
  w.runFrame(0.02f);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_NE(w.findObject("Player"), nullptr);
  EXPECT_EQ(w.findObject("Player")->getComponent<Mover>()->createdWithSpeed, 4);

  // A missing scene does not throw here, unlike with loadScene. The operation ends as done and
  // failed, so a caller that looks only at isDone would take it for a success.
  auto missing = w.scenes().loadSceneAsync("Nowhere", LoadSceneMode::Additive);
  // Starting the capture after the request is early enough, because the failure is logged while
  // the frames run.
  engine::ScopedLogCapture log;
  for (int i = 0; i < 3; ++i) w.runFrame(0.02f);
  EXPECT_TRUE(missing->isDone());
  EXPECT_TRUE(missing->failed());
  EXPECT_TRUE(log->contains("Scene 'Nowhere' failed to load"));
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
  content.write("Scenes/One.json", R"({"objects": [{"name": "InOne"}]})");
  content.write("Scenes/Two.json", R"({"objects": [{"name": "InTwo"}]})");
  content.write("Scenes/Three.json", R"({"objects": [{"name": "InThree"}]})");
  auto& w = boot();
  w.scenes().loadScene("One");
  w.scenes().loadScene("Two", LoadSceneMode::Additive);
  EXPECT_EQ(w.scenes().loadedSceneNames(), (std::vector<std::string>{"One", "Two"}));
  // An additive load leaves the active scene as it was, which decides where "Fresh" goes below.
  EXPECT_EQ(w.activeScene()->name(), "One");
  SceneObject& service = w.createObject("Service");
  w.dontDestroyOnLoad(service);
  // Held through a Ref because the single load removes the object: the Ref then tests false, where
  // a plain pointer would dangle.
  Ref<SceneObject> inOne(w.findObject("InOne"));
  SceneObject& fresh = w.createObject("Fresh");  // goes to the active scene
  EXPECT_EQ(fresh.scene()->name(), "One");
  // Without a mode this is a single load, which takes away both One and Two. The reference fresh
  // belongs to One and must not be used from here on.
  w.scenes().loadScene("Three");
  EXPECT_EQ(w.scenes().loadedSceneNames(), (std::vector<std::string>{"Three"}));
  EXPECT_FALSE(inOne);
  EXPECT_NE(w.findObject("Service"), nullptr);
  EXPECT_EQ(w.activeScene()->name(), "Three");
}

TEST_F(SceneTest, TemplateCyclesAndLongTemplateChainsAreRefusedNamingThePath) {
  content.write("Templates/Self.json", R"({"object": {"name": "S", "children": [{"template": "Templates/Self.json"}]}})");
  content.write("Templates/A.json", R"({"object": {"name": "A", "children": [{"template": "Templates/B.json"}]}})");
  content.write("Templates/B.json", R"({"object": {"name": "B", "children": [{"name": "Inner", "template": "Templates/A.json"}]}})");
  // 200 distinct templates, each holding the next: no cycle, but too deep.
  for (int i = 0; i < 200; ++i)
    content.write("Templates/Chain" + std::to_string(i) + ".json",
                  R"({"object": {"name": "C", "children": [{"template": "Templates/Chain)" + std::to_string(i + 1) + R"(.json"}]}})");
  // Chain199 refers to this file. With it every template in the chain exists, so depth is the only
  // reason left to refuse the load.
  content.write("Templates/Chain200.json", R"({"object": {"name": "End"}})");
  // An object without a name appears as "Object", hence 'S/Object'. The printed chain starts at
  // the scene and ends at the template that is met again: Loop, A, B, A. The file in front is the
  // one that holds the closing reference, so for that case it is B.json.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"objects": [{"name": "Top", "template": "Templates/Self.json"}]})",
       "Templates/Self.json: object 'S/Object', field 'template': the template includes itself: Scenes/Loop.json -> "
       "Templates/Self.json -> Templates/Self.json"},
      {R"({"objects": [{"template": "Templates/A.json"}]})",
       "Templates/B.json: object 'B/Inner', field 'template': the template includes itself: Scenes/Loop.json -> "
       "Templates/A.json -> Templates/B.json -> Templates/A.json"},
      {R"({"objects": [{"template": "Templates/Chain0.json"}]})", "objects are nested deeper than 128 levels"},
  };
  auto& w = boot();
  for (const auto& [scene, message] : cases) {
    content.write("Scenes/Loop.json", scene);
    try {
      w.scenes().loadScene("Loop");
      ADD_FAILURE() << scene << ": loaded";
    } catch (const engine::ContentError& ex) {
      EXPECT_NE(std::string(ex.what()).find(message), std::string::npos) << ex.what();
    }
  }
  // A template instantiated on its own is checked the same way.
  auto self = w.assets().load<engine::ObjectTemplate>("Templates/Self.json");
  // Loading the template succeeds even though it includes itself; the cycle comes to light only
  // when its objects are built.
  EXPECT_THROW(engine::instantiate(w, *self), engine::ContentError);
}

TEST_F(SceneTest, TemplatesAndCopiesAreNamedCloneAndRemapInnerReferences) {
  // The anchor is written as a path from the template's own root, "Crate/Lid", whatever name the
  // placed object gets.
  content.write("Templates/Crate.json", R"({"object": {"name": "Crate", "components": [{"type": "Mover", "speed": 2,
      "anchor": {"ref": "Crate/Lid"}}], "children": [{"name": "Lid", "position": [0, 1, 0]}]}})");
  content.write("Scenes/Yard.json", R"({"objects": [
    {"name": "Outside"},
    {"template": "Templates/Crate.json", "name": "BigCrate", "position": [5, 0, 0]}]})");
  auto& w = boot();
  w.scenes().loadScene("Yard");
  SceneObject* placed = w.findObject("BigCrate");
  ASSERT_NE(placed, nullptr);
  EXPECT_FLOAT_EQ(placed->transform().position().x, 5);
  // The placed root is called BigCrate, so "Crate/Lid" would match nothing by final names; the
  // reference has to be resolved inside the template.
  EXPECT_EQ(placed->getComponent<Mover>()->anchor.get(), &placed->find("Lid")->transform());

  auto crate = w.assets().load<engine::ObjectTemplate>("Templates/Crate.json");
  SceneObject* outside = w.findObject("Outside");
  int createdSpeed = 0;
  // The options give the parent, a position, one value left unset and the callback. The callback
  // writes to a local by reference, which works because it runs before instantiate returns.
  SceneObject& copy = engine::instantiate(w, *crate, {outside, engine::Vector3{0, 3, 0}, std::nullopt,
                                                      [&](SceneObject& o) { createdSpeed = o.getComponent<Mover>()->createdWithSpeed; }});
  EXPECT_EQ(copy.name(), "Crate(Clone)");
  EXPECT_EQ(copy.parent(), outside);
  EXPECT_EQ(createdSpeed, -1);  // beforeActivate runs before onCreate
  EXPECT_EQ(copy.getComponent<Mover>()->createdWithSpeed, 2);

  // Copying a live object: inner references point into the copy, outer ones stay.
  Mover* original = placed->getComponent<Mover>();
  // Changed after loading, so that the copy has to take the live values: speed 7 instead of the
  // template's 2, and a target outside the copied tree.
  original->target = outside;
  original->speed = 7;
  SceneObject& twin = engine::instantiate(w, *placed);
  Mover* twinMover = twin.getComponent<Mover>();
  EXPECT_EQ(twin.name(), "BigCrate(Clone)");
  EXPECT_FLOAT_EQ(twinMover->speed, 7);
  EXPECT_EQ(twinMover->target.get(), outside);
  EXPECT_EQ(twinMover->anchor.get(), &twin.find("Lid")->transform());
  EXPECT_FLOAT_EQ(twin.transform().position().x, 5);
}

TEST_F(SceneTest, ResourceFoldersLoadInNameOrder) {
  // Written ahead of 01_a, so that a result in the order of writing would fail the test.
  content.write("Resources/Levels/02_b.json", R"({"type": "Level", "order": 2})");
  content.write("Resources/Levels/01_a.json", R"({"type": "Level", "order": 1})");
  content.write("Resources/Levels/10_c.json", R"({"order": 3})");  // the type may be left out
  content.write("Resources/Levels/readme.txt", "not an asset");
  auto& w = boot();
  // The folder is given relative to Resources, and readme.txt is passed over without an error.
  auto levels = w.assets().loadAll<Level>("Levels");
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0]->name, "01_a");
  EXPECT_EQ(levels[1]->order, 2);
  EXPECT_EQ(levels[2]->order, 3);
  // Compares the pointers and not the contents: both calls must hand out the same asset. The path
  // here starts at the content folder, whereas loadAll was given one below Resources.
  EXPECT_EQ(w.assets().load<Level>("Resources/Levels/01_a.json"), levels[0]);  // cached
}

}  // namespace
