// The menus around the levels, played headless on the shipped menu scene: the settings
// switches (saved and shown again at the next start), the level map on saved progress,
// the progress bar and the achievements window.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/json.h"
#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "engine/ui/button.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/composition/flow_control.h"
#include "game/data/i_game_data_control.h"
#include "game/data/player_prefs_data.h"
#include "game/ui/achivment.h"
#include "game/ui/chip_controller.h"
#include "game/ui/settings_window.h"
#include "game/ui/ui_like_fx.h"
#include "game/ui/ui_progress_bar_control.h"
#include "game/ui/ui_progress_bar_unit.h"
#include "harness/game_harness.h"

namespace {

using testing_support::GameHarness;
using testing_support::TempDir;

// Scripts come from the shipped content folder, not from test data, so changing one of those files
// changes what the tests below play.
std::filesystem::path script(const char* name) { return testing_support::shippedContent() / "Scripts" / name; }
// Test data, not shipped content: a data folder with progress in it, which two tests hand to the
// harness as `dataTemplate`.
std::filesystem::path threeLevelsPassed() {
  return std::filesystem::path(MARIONETTE_SOURCE_DIR) / "tests/scenario/data/three-levels-passed";
}

// Sprites are compared as whole paths under the content folder. units() cuts off exactly this many
// characters, so the closing slash has to stay.
const std::string kUI = "Textures/UI/";

engine::Json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return engine::Json::parse(in);
}

// Reads the record from disk instead of asking the running game, so an expectation on the result
// shows that the value was really written. writePlayer() spells out the same path; change both
// together.
engine::Json savedPlayer(const std::filesystem::path& dataDir) {
  return readJson(dataDir / "GameData/Data/PlayerPrefsData/PlayerPrefsData.json");
}

// Runs the game until its script quits (or `maxSeconds` pass).
void playScript(GameHarness& game, double maxSeconds = 20) {
  // The result is not checked: a script that never quits just uses up `maxSeconds`, and the
  // caller's expectations then judge whatever state the game is in.
  game.runUntil([&] { return game.world().quitRequested(); }, maxSeconds);
}

template <typename T>
T& component(GameHarness& game, const std::string& path) {
  engine::SceneObject* object = game.find(path);
  // GoogleTest's ASSERT macros need a function returning void, so the missing path is recorded by
  // a non-fatal EXPECT, and the throw below ends the test before a null could be used as a
  // reference.
  EXPECT_NE(object, nullptr) << path;
  // A missing object and an object without a `T` both come out as null here, so one throw covers
  // the two cases.
  T* c = object ? object->getComponent<T>() : nullptr;
  if (!c) throw std::runtime_error("no component at " + path);
  return *c;
}

game::IGameDataControl& data(GameHarness& game) {
  return engine::ProjectContext::of(game.world())->resolve<game::IGameDataControl>();
}

// A saved player record (the other records are made with defaults at start).
void writePlayer(const TempDir& dir, const std::string& currentLevel, int levelNumber) {
  // Must be called before the harness is built with this folder as its template, since the record
  // is read at the start. The level name is pasted into the JSON as it stands, so it must hold no
  // quotes or backslashes.
  dir.write("GameData/Data/PlayerPrefsData/PlayerPrefsData.json",
            R"({"currentLevel": ")" + currentLevel + R"(", "firstLaunch": 0, "vibration": 1, "sound": 1,
                "tutorialPassed": 1, "currency": 0, "level_number": )" + std::to_string(levelNumber) +
                R"(, "level_loop": 1, "level_count": 0, "stage_count": 0})");
}

TEST(MenuSettings, TheScriptSwitchesSoundAndVibrationOffAndTheNextStartShowsThemOff) {
  int soundEvents = 0, vibrationEvents = 0;
  bool lastSound = true, lastVibration = true;
  // The event belongs to the class and not to a window, so it can be subscribed to before a game
  // exists. The address of the counter is the key under which the handler is removed later.
  game::SettingsWindow::OnSoundButtonClicked.subscribe(&soundEvents, [&](bool on) { ++soundEvents, lastSound = on; });
  game::SettingsWindow::OnVibrationButtonClicked.subscribe(&vibrationEvents, [&](bool on) { ++vibrationEvents, lastVibration = on; });
  // Declared outside the block because it has to outlive the first game: it carries that game's
  // saved data over to the second start.
  TempDir saved("marionette-saved");
  {
    GameHarness::Options options;
    options.scriptFile = script("menu-settings.json");
    GameHarness game(options);
    const std::string window = "MainMenu/Canvas/SettingsWindow";
    // Stops in the middle of the script, as soon as the window shows; the check of the time scale
    // needs this moment, because the script closes the window again later.
    ASSERT_TRUE(game.runUntil([&] { return game.find(window)->activeSelf(); }, 2)) << "the settings button opens the window";
    // Time stands still while the window is open.
    game.runFrames(2);
    EXPECT_EQ(game.world().time().timeScale(), 0.0f);
    // Takes the same script on from where the wait above stopped. When it ends, both switches have
    // been tapped and the window is closed, which gives time its normal speed back.
    playScript(game);
    EXPECT_FALSE(game.find(window)->activeSelf());
    EXPECT_EQ(game.world().time().timeScale(), 1.0f);
    EXPECT_EQ(component<engine::Image>(game, window + "/Panel/SoundButton").sprite, kUI + "sound_off.png");
    EXPECT_EQ(component<engine::Image>(game, window + "/Panel/VibrationButton").sprite, kUI + "vibro_off.png");
    // The labels name the switch, not its state, so they read the same whether it is on or off;
    // only the picture changes.
    EXPECT_EQ(component<engine::Text>(game, window + "/Panel/SoundLabel").text, "SOUND");
    EXPECT_EQ(component<engine::Text>(game, window + "/Panel/VibrationLabel").text, "VIBRO");
    const engine::Json player = savedPlayer(game.dataDir());
    EXPECT_EQ(player["sound"], 0);
    EXPECT_EQ(player["vibration"], 0);
    // Copied inside the block, while the harness that gives out `dataDir()` still exists, and
    // after the checks above have found both zeros in the file.
    std::filesystem::copy(game.dataDir(), saved.path(), std::filesystem::copy_options::recursive);
  }
  // The handlers hold references to this test's local variables, while the event outlives the
  // test. They have to be gone before it returns, and removing them here also keeps the second
  // start out of the counts.
  game::SettingsWindow::OnSoundButtonClicked.unsubscribe(&soundEvents);
  game::SettingsWindow::OnVibrationButtonClicked.unsubscribe(&vibrationEvents);
  // The count catches a switch that reports its change twice, which the last value alone would not
  // show.
  EXPECT_EQ(soundEvents, 1);
  EXPECT_EQ(vibrationEvents, 1);
  EXPECT_FALSE(lastSound);
  EXPECT_FALSE(lastVibration);

  // The second start reads both switches back.
  GameHarness::Options options;
  options.scriptFile = script("menu-settings-open.json");
  // The first run's files are the only link between the two games: whatever the second window
  // shows as off was read from them.
  options.dataTemplate = saved.path();
  GameHarness game(options);
  playScript(game);
  const std::string window = "MainMenu/Canvas/SettingsWindow";
  EXPECT_TRUE(game.find(window)->activeSelf());
  auto& settings = component<game::SettingsWindow>(game, window);
  // The state and the picture are checked apart, since a window could load the right state and
  // still show the picture it was authored with.
  EXPECT_FALSE(settings._soundState);
  EXPECT_FALSE(settings._vibrationState);
  EXPECT_EQ(component<engine::Image>(game, window + "/Panel/SoundButton").sprite, kUI + "sound_off.png");
  EXPECT_EQ(component<engine::Image>(game, window + "/Panel/VibrationButton").sprite, kUI + "vibro_off.png");
  EXPECT_EQ(component<engine::Text>(game, window + "/Panel/SoundLabel").text, "SOUND");
  EXPECT_EQ(component<engine::Text>(game, window + "/Panel/VibrationLabel").text, "VIBRO");
  EXPECT_EQ(savedPlayer(game.dataDir())["sound"], 0);
  EXPECT_FALSE(game.log().contains("error: "));
}

// The result counts from 0 while the objects count from 1, so chip 1 is at index 0. A missing chip
// throws in component(), so a returned list has ten entries.
std::vector<game::ChipStates> chipStates(GameHarness& game) {
  std::vector<game::ChipStates> out;
  for (int i = 1; i <= 10; ++i) {
    const std::string n = std::to_string(i);
    out.push_back(component<game::ChipController>(game, "MainMenu/Canvas/MapWindow/Panel/Chips/Slot" + n + "/Chip" + n).State());
  }
  return out;
}

// Takes the number used in the object names, from 1: chipPath(3) is the chip whose state is at
// index 2 of chipStates().
std::string chipPath(int i) {
  const std::string n = std::to_string(i);
  return "MainMenu/Canvas/MapWindow/Panel/Chips/Slot" + n + "/Chip" + n;
}

TEST(MenuMap, ThreePassedLevelsShowAsCompletedThenTheCurrentOneAndTappingTheFirstStartsIt) {
  TempDir out("marionette-trace");
  GameHarness::Options options;
  options.scriptFile = script("menu-map.json");
  options.dataTemplate = threeLevelsPassed();
  options.traceFile = out.path() / "trace.jsonl";
  // Held by pointer so that the game can be ended in the middle of the test: the trace is read
  // afterwards, while its folder `out` still exists.
  auto game = std::make_unique<GameHarness>(options);
  ASSERT_TRUE(game->runUntil([&] { return game->find("MainMenu/Canvas/MapWindow")->activeSelf(); }, 2));
  game->runFrames(2);
  using S = game::ChipStates;
  // Three passed levels fill indices 0 to 2, the next level in line is the current one at index 3,
  // and the six left over are closed: 3 + 1 + 6 = 10 chips.
  EXPECT_EQ(chipStates(*game), (std::vector<S>{S::Completed, S::Completed, S::Completed, S::Current, S::Close, S::Close,
                                               S::Close, S::Close, S::Close, S::Close}));
  // Open chips show their number; closed ones hide it and cannot be pressed.
  EXPECT_EQ(component<engine::Text>(*game, chipPath(4) + "/Number").text, "4");
  EXPECT_TRUE(game->find(chipPath(1) + "/Completed")->activeSelf());
  EXPECT_FALSE(game->find(chipPath(5) + "/Number")->activeSelf());
  EXPECT_TRUE(game->find(chipPath(5) + "/Closed")->activeSelf());
  EXPECT_FALSE(component<engine::Button>(*game, chipPath(5)).interactable);

  // The script taps chip 1: the tutorial level starts and becomes the current level.
  ASSERT_TRUE(game->runUntil([&] { return game->loadedScenes().back() == "Level1"; }, 10));
  // Checked in memory and on disk: the level picked on the map is already in the player record
  // when its scene has loaded, without waiting for the level to be won.
  EXPECT_EQ(data(*game).GetCurrentLevelAsset()->Id(), "Level1");
  EXPECT_EQ(savedPlayer(game->dataDir())["currentLevel"], "Level1");
  EXPECT_TRUE(game->log().contains("ChipController: start level 'Level1'"));
  game.reset();  // closes the trace

  std::ifstream trace(out.path() / "trace.jsonl");
  bool mapSeen = false;
  for (std::string line; std::getline(trace, line);) {
    // Each line of the trace is a JSON object of its own, and `visible` holds bare object names,
    // not paths. One line with the map is enough, as it is open for only part of the run; an empty
    // trace leaves `mapSeen` false and fails.
    const auto visible = engine::Json::parse(line)["ui"]["visible"];
    mapSeen = mapSeen || std::find(visible.begin(), visible.end(), "MapWindow") != visible.end();
  }
  EXPECT_TRUE(mapSeen) << "ui.visible never listed the map";
}

TEST(MenuMap, TheFirstChipIsOpenWhenLockedAndAClosedChipsTapDoesNothing) {
  TempDir saved("marionette-saved");
  writePlayer(saved, "Temple", 2);  // every level record is made locked at start
  GameHarness::Options options;
  options.dataTemplate = saved.path();
  GameHarness game(options);
  game.runFrames(2);
  // No script runs in this test, so it opens the map itself. A button that refuses the press ends
  // the test here.
  ASSERT_TRUE(game.world().findObject("MainMenu/Canvas/MapButton")->getComponent<engine::Button>()->press());
  game.runFrames(2);
  using S = game::ChipStates;
  const auto states = chipStates(game);
  // Level 1 is locked in the records, yet its chip comes out as Partial and not Close. Temple is
  // the saved level and so chip 2 is the current one; chip 3 shows how a locked level looks
  // otherwise.
  EXPECT_EQ(states[0], S::Partial);
  EXPECT_EQ(states[1], S::Current);
  EXPECT_EQ(states[2], S::Close);

  // A tap on closed chip 3 (by the pointer) starts nothing.
  const engine::Rect rect = game.find(chipPath(3))->getComponent<engine::RectTransform>()->screenRect();
  auto& input = engine::inputOf(game.world());
  // Press and release go into different frames, as with a real finger, and travel through the
  // pointer input instead of calling the button, so the way from screen position to chip is tested
  // too.
  input.queuePointerDown(rect.center());
  game.runFrames(1);
  input.queuePointerUp(rect.center());
  // A whole second leaves a level start set off by mistake enough time to show up in the scene
  // list or the log.
  game.runSeconds(1);
  EXPECT_EQ(game.loadedScenes(), std::vector<std::string>{"MainMenu"});
  EXPECT_FALSE(game.log().contains("FlowControl: RunGameStartProcess"));
  EXPECT_EQ(data(game).GetCurrentLevelAsset()->Id(), "Temple");
  // The map's close button hides it.
  EXPECT_TRUE(engine::uiOf(game.world()).pressButton("MainMenu/Canvas/MapWindow/Panel/CloseButton"));
  game.runFrames(1);
  EXPECT_FALSE(game.find("MainMenu/Canvas/MapWindow")->activeSelf());
}

// Holds copies, not references, so the look of the bar can be kept and compared after the bar has
// changed. `number` is the text even when `numberShown` is false.
struct UnitLook {
  std::string sprite;
  bool numberShown;
  std::string number;
};

// Unit 1 is at index 0 of the result, and a missing unit throws in component().
std::vector<UnitLook> units(GameHarness& game) {
  std::vector<UnitLook> out;
  for (int i = 1; i <= 9; ++i) {
    const std::string path = "MainMenu/Canvas/ProgressBarSlot/ProgressBar/Units/Unit" + std::to_string(i);
    auto& number = component<engine::Text>(game, path + "/Number");
    // Cuts off the 12 characters of `kUI`: "Textures/UI/unit_passed.png" becomes
    // "unit_passed.png". A sprite shorter than the prefix makes substr() throw. A number is hidden
    // by switching off its text component, not its object, hence enabled().
    out.push_back({component<engine::Image>(game, path + "/Icon").sprite.substr(kUI.size()), number.enabled(), number.text});
  }
  return out;
}

TEST(MenuProgressBar, ShowsTheLevelNumberAsPassedUnitsAndTheActiveOnePagedByNine) {
  struct Case {
    int levelNumber;
    int active;       // unit shown as current
    int firstNumber;  // number on unit 1
  };
  // With level n, the active unit is (n - 1) % 9 + 1 and unit 1 shows n - active + 1. Level 20
  // gives 19 % 9 + 1 = 2 and 20 - 2 + 1 = 19. Levels 9 and 10 stand on both sides of the page
  // turn: the last unit of one page, then the first of the next.
  for (const Case c : {Case{3, 3, 1}, Case{1, 1, 1}, Case{9, 9, 1}, Case{10, 1, 10}, Case{20, 2, 19}}) {
    SCOPED_TRACE("level_number " + std::to_string(c.levelNumber));
    // A new folder and a new game for each case, because the bar takes its level from the record
    // saved before the start.
    TempDir saved("marionette-saved");
    writePlayer(saved, "Level1", c.levelNumber);
    GameHarness::Options options;
    options.dataTemplate = saved.path();
    GameHarness game(options);
    game.runFrames(1);
    const auto looks = units(game);
    for (int i = 1; i <= 9; ++i) {
      const auto& look = looks[static_cast<size_t>(i - 1)];
      const char* expected = i < c.active ? "unit_passed.png" : i == c.active ? "unit_active.png" : "unit_locked.png";
      EXPECT_EQ(look.sprite, expected) << "unit " << i;
      EXPECT_EQ(look.numberShown, i <= c.active) << "unit " << i;
      // Numbers are filled in on locked units too, though hidden: for level 20, unit 9 holds 19 +
      // 9 - 1 = 27.
      EXPECT_EQ(look.number, std::to_string(c.firstNumber + i - 1));
    }
    // The current unit's icon rises 6 above its frame; the others stay where authored.
    const auto iconTop = [&](int i) {
      return component<game::UIProgressBarUnit>(game, "MainMenu/Canvas/ProgressBarSlot/ProgressBar/Units/Unit" + std::to_string(i)).IconTop();
    };
    // IconTop() counts downwards, so a raised icon has a negative value.
    EXPECT_FLOAT_EQ(iconTop(c.active), -6);
    // One unit at rest stands for the others: unit 1, or unit 2 where unit 1 is itself the active
    // one, as for levels 1 and 10.
    EXPECT_FLOAT_EQ(iconTop(c.active == 1 ? 2 : 1), 0);
  }
}

// SetProgress() takes the number of passed units, so 8 is the highest value that leaves a unit to
// be the active one: units 1 to 8 passed, unit 9 active.
TEST(MenuProgressBar, SetProgressPastEightActsAsEight) {
  GameHarness game;
  game.runFrames(1);
  auto& bar = component<game::UIProgressBarControl>(game, "MainMenu/Canvas/ProgressBarSlot/ProgressBar");
  auto& filled = component<engine::Image>(game, "MainMenu/Canvas/ProgressBarSlot/ProgressBar/Line/Filled");
  bar.SetProgress(12);
  const auto twelve = units(game);
  // Copied by value, because `filled` refers to the live image and would show the fill of the
  // second call.
  const float twelveFill = filled.fillAmount;
  bar.SetProgress(8);
  const auto eight = units(game);
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(twelve[i].sprite, eight[i].sprite);
    // Comparing the two bars alone would also pass if both were wrong, so one of them is held
    // against the expected pictures: indices 0 to 7 passed, index 8 active.
    EXPECT_EQ(twelve[i].sprite, i < 8 ? "unit_passed.png" : "unit_active.png");
  }
  EXPECT_FLOAT_EQ(twelveFill, 1.0f);
  EXPECT_FLOAT_EQ(filled.fillAmount, 1.0f);
  EXPECT_EQ(component<engine::Text>(game, "MainMenu/Canvas/ProgressBarSlot/ProgressBar/LeftText").text, "?");
  bar.SetProgress(-3);  // as 0: the first unit current, the line empty
  EXPECT_EQ(units(game)[0].sprite, "unit_active.png");
  EXPECT_EQ(units(game)[1].sprite, "unit_locked.png");
  EXPECT_FLOAT_EQ(filled.fillAmount, 0.0f);
}

TEST(MenuAchievements, AnEarnedAchievementOpensItsPopUpAndALockedOneCannotBeTapped) {
  GameHarness::Options options;
  options.scriptFile = script("menu-achievements.json");
  options.dataTemplate = threeLevelsPassed();  // "First Steps" has counter 1, the others 0
  GameHarness game(options);
  playScript(game);
  const std::string rows = "MainMenu/Canvas/AchievementsWindow/Panel/Rows/";
  auto& first = component<game::Achivment>(game, rows + "Slot1/Row1");
  auto& second = component<game::Achivment>(game, rows + "Slot2/Row2");
  auto& unused = component<game::Achivment>(game, rows + "Slot5/Row5");
  // A row can be tapped once its counter is above 0. Row 1 has 1 and shows its own picture; row 2
  // has 0 and shows the locked one.
  EXPECT_TRUE(first.Interactable());
  EXPECT_EQ(component<engine::Image>(game, rows + "Slot1/Row1/Icon").sprite, kUI + "achievement_first_steps.png");
  EXPECT_EQ(component<engine::Text>(game, rows + "Slot1/Row1/Name").text, "First Steps");
  EXPECT_FALSE(second.Interactable());
  EXPECT_EQ(component<engine::Image>(game, rows + "Slot2/Row2/Icon").sprite, kUI + "achievement_locked.png");
  // A locked row still carries its description; only the picture and the tap are held back. Row 5
  // has no achievement behind it, which shows as an empty description.
  EXPECT_EQ(second.description, "Light the way through the temple.");
  EXPECT_FALSE(unused.Interactable());
  EXPECT_EQ(unused.description, "");

  // The script tapped the first row: the shared pop-up shows its picture, description and count.
  const std::string popUp = "MainMenu/Canvas/AchievementPopUp";
  ASSERT_TRUE(game.find(popUp)->activeSelf());
  EXPECT_EQ(component<engine::Image>(game, popUp + "/Panel/Icon").sprite, kUI + "achievement_first_steps.png");
  EXPECT_EQ(component<engine::Text>(game, popUp + "/Panel/Description").text, "Finish the tutorial.");
  EXPECT_EQ(component<engine::Text>(game, popUp + "/Panel/Count").text, "1");
  EXPECT_TRUE(engine::uiOf(game.world()).pressButton(popUp + "/Panel/CloseButton"));
  // No frame runs between the press and this check, so the pop-up has to hide within the press
  // itself.
  EXPECT_FALSE(game.find(popUp)->activeSelf());
  // The pop-up must be closed before this press, or the check after it could not tell whether the
  // locked row had opened it.
  EXPECT_FALSE(engine::uiOf(game.world()).pressButton(rows + "Slot2/Row2"));
  EXPECT_FALSE(game.find(popUp)->activeSelf());
}

TEST(MenuContent, EveryPictureTheMenusNameIsAFileOfTheContentFolder) {
  GameHarness game;
  game.runFrames(1);
  engine::Assets& assets = game.world().assets();
  std::vector<std::string> pictures;
  // Inactive objects are included because windows such as the settings start closed, and their
  // pictures would be missed. An image without a sprite names no file and is skipped.
  for (engine::Image* image : game.world().findAll<engine::Image>(/*includeInactive*/ true))
    if (!image->sprite.empty()) pictures.push_back(image->sprite);
  // A switch shows one of its two pictures at a time, so the other is on no image in the scene and
  // has to be read from the window's fields.
  auto& settings = component<game::SettingsWindow>(game, "MainMenu/Canvas/SettingsWindow");
  for (const auto* p : {&settings._soundActiveSprite, &settings._soundUnActiveSprite, &settings._vibrationActiveSprite,
                        &settings._vibrationUnActiveSprite})
    pictures.push_back(*p);
  // The same goes for a unit, which shows one icon out of several. Only unit 1's fields are read;
  // what the other units show at the start is already in the list.
  auto& unit = component<game::UIProgressBarUnit>(game, "MainMenu/Canvas/ProgressBarSlot/ProgressBar/Units/Unit1");
  for (const auto* p : {&unit._unitActiveIcon, &unit._unitPassed, &unit._unitWasUnlocked, &unit._unitLocked})
    pictures.push_back(*p);
  // An achievement may leave an icon unset: `*icon` asks whether there is one, `**icon` is its
  // path.
  for (const auto& achievement : data(game).GetAchievementsData())
    for (const auto* icon : {&achievement->iconFull, &achievement->iconMini, &achievement->iconInactive})
      if (*icon) pictures.push_back(**icon);
  // Without this the loop below would pass on an empty list. Pictures used more than once are
  // counted each time.
  EXPECT_GT(pictures.size(), 40u);
  for (const auto& picture : pictures) EXPECT_TRUE(assets.exists(picture)) << picture;
}

TEST(InGameProgressBar, TheLevelScreenShowsTheSameBarAsTheMenu) {
  TempDir saved("marionette-saved");
  writePlayer(saved, "Level1", 3);
  GameHarness::Options options;
  options.scriptFile = script("menu-to-level.json");
  options.dataTemplate = saved.path();
  GameHarness game(options);
  const std::string bar = "InGameGUI/InGameHUD/ProgressBarSlot/ProgressBar/Units/Unit";
  // `bar` ends in "Unit", so the number is added to it. The object is absent until the level's
  // screen has loaded, which is what the wait is for.
  ASSERT_TRUE(game.runUntil([&] { return game.find(bar + "3") != nullptr; }, 10));
  game.runFrames(1);
  EXPECT_TRUE(game.find(bar + "3")->activeInHierarchy());
  EXPECT_EQ(component<engine::Image>(game, bar + "2/Icon").sprite, kUI + "unit_passed.png");
  EXPECT_EQ(component<engine::Image>(game, bar + "3/Icon").sprite, kUI + "unit_active.png");
  EXPECT_EQ(component<engine::Image>(game, bar + "4/Icon").sprite, kUI + "unit_locked.png");
}

TEST(QuestBar, APassedQuestTicksTheCheckBoxAndPlaysTheLikeBurst) {
  GameHarness::Options options;
  options.scriptFile = script("win-level1.json");
  GameHarness game(options);
  const std::string bar = "InGameGUI/InGameHUD/QuestBar";
  ASSERT_TRUE(game.runUntil([&] { return game.find(bar + "/CheckBox/Tick") != nullptr; }, 10));
  auto& tick = component<engine::Image>(game, bar + "/CheckBox/Tick");
  std::vector<game::UILikeFX*> likes;
  // These icons count from 0, unlike the units and chips. The pointers are good only as long as
  // the level's scene is loaded.
  for (int i = 0; i < 5; ++i) likes.push_back(&component<game::UILikeFX>(game, bar + "/Like/Burst" + std::to_string(i)));
  EXPECT_FLOAT_EQ(tick.fillAmount, 0.0f);
  for (auto* like : likes) EXPECT_FLOAT_EQ(like->image->color.a, 0.0f);
  // The first quest passes once the puppet has walked forward: the tick fills, then the icons show.
  ASSERT_TRUE(game.runUntil([&] { return tick.fillAmount >= 1.0f; }, 60)) << "the check box never ticked";
  // Waits for the last icon, since they start one after another: by then the first has been on its
  // way for longer, which the height check relies on.
  ASSERT_TRUE(game.runUntil([&] { return likes.back()->image->color.a > 0.5f; }, 2)) << "the like burst did not play";
  // The margin of 0.001 lets the check pass when both icons have reached the same height.
  EXPECT_GT(likes.front()->rect->anchoredPosition.y, likes.back()->rect->anchoredPosition.y - 1e-3f)
      << "the first icon started first and has risen further";
}

}  // namespace
