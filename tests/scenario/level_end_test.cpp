// The in-game interface of the first level, played headless on the shipped content: the
// win pop-up after the outro and its next button, the lose pop-up with its revive
// countdown, the skip widget, hints with and without advertisements, and the quest bar's
// queue.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/scene_object.h"
#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "engine/render/follow_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/actions/actor_hintable_node.h"
#include "game/composition/composition_root.h"
#include "game/camera/targeting_arrow.h"
#include "game/combat/combat_controller.h"
#include "game/composition/flow_control.h"
#include "game/composition/players_manager.h"
#include "game/puppet/i_body_physics.h"
#include "game/puppet/player_control.h"
#include "game/data/i_game_data_control.h"
#include "game/data/player_prefs_data.h"
#include "game/objects/hide_quest_action.h"
#include "game/objects/hint_control.h"
#include "game/objects/quest_control.h"
#include "game/objects/show_quest_action.h"
#include "game/objects/ui_hint_bar_control.h"
#include "game/services/ad_controller.h"
#include "game/ui/ui_revive_timer.h"
#include "harness/game_harness.h"

namespace {

using testing_support::GameHarness;

// Plays the first level in a headless game that a script takes from the menu into the level. A
// fixture starts the game and reaches its objects by path and its services through the container.
// The tests press buttons or call the combat, quest and hint controls directly, then step time to
// just before and just after something is due. Results are read from the active state of objects,
// component fields, player data, the log and the analytics file, which is read whole, one string
// to a line.
std::vector<std::string> analyticsLines(const std::filesystem::path& dataDir) {
  std::ifstream in(dataDir / "analytics.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Counts lines, not occurrences: a line that holds the text twice adds one.
size_t countContaining(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// Gives a run player data with the tutorial passed but the first level still current, so both
// modes are tested on the same level. The folders are made first because an output stream does not
// create them.
void passTheTutorial(const std::filesystem::path& dataDir) {
  const auto file = dataDir / "GameData/Data/PlayerPrefsData/PlayerPrefsData.json";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << R"({"currentLevel": "Level1", "firstLaunch": 0, "vibration": 1, "sound": 1, "tutorialPassed": 1,
                             "currency": 0, "level_number": 1, "level_loop": 1, "level_count": 0, "stage_count": 0})";
}

// There is no SetUp: each test calls Start itself, because the advertisement outcome and the
// player data have to be in the options before the harness is built.
class InGameInterface : public ::testing::Test {
 protected:
  // Returns once the level is playable and its first quest line has come to rest, so the tests can
  // count their times from there. The return type is void because ASSERT_TRUE needs it.
  void Start(std::string ads = "watched", bool tutorialPassed = false) {
    GameHarness::Options options;
    options.scriptFile = testing_support::shippedContent() / "Scripts" / "menu-to-level.json";
    options.ads = std::move(ads);
    if (tutorialPassed) options.prepareData = passTheTutorial;
    game = std::make_unique<GameHarness>(options);
    ASSERT_TRUE(game->runUntil([&] { return InLevel(); }, 10));
    game->runSeconds(1.5);  // the first quest line has slid in
  }
  // The order of the checks matters: the manager may not exist yet, it may have no player yet, and
  // the flow is resolved only once both are there. A flow that is still in its run process does
  // not count as in the level.
  bool InLevel() {
    auto* players = game::PlayersManager::Instance();
    return players && !players->mainPlayer.empty() && !Flow().gameRunProcess;
  }
  // The service is looked up in the current world on each call, so after a second Start it belongs
  // to the new game.
  game::FlowControl& Flow() { return engine::ProjectContext::of(game->world())->resolve<game::FlowControl>(); }
  game::IGameDataControl& Data() { return engine::ProjectContext::of(game->world())->resolve<game::IGameDataControl>(); }
  // Throws when either the object or the component is missing, so a wrong path fails the test with
  // its name and callers can use the reference unchecked.
  template <typename T>
  T& Component(const std::string& path) {
    engine::SceneObject* object = game->world().findObject(path);
    if (!object || !object->getComponent<T>()) throw std::runtime_error("no " + path);
    return *object->getComponent<T>();
  }
  game::CombatController& Combat() { return Component<game::CombatController>("CombatScene/CombatController"); }
  // False for an object that is missing, hidden itself or under a hidden parent.
  bool Active(const std::string& path) {
    engine::SceneObject* object = game->world().findObject(path);
    return object && object->activeInHierarchy();
  }
  // Returns whether the press was taken; a button that has already used up its press gives false.
  bool Press(const std::string& path) { return engine::uiOf(game->world()).pressButton(path); }

  // Held by pointer so that one test can play several games in a row. Reset it before the next
  // Start, or the new harness is built while the old one is still alive.
  std::unique_ptr<GameHarness> game;
};

TEST_F(InGameInterface, TheWinPopUpOpensAsTheOutroEndsAndItsNextButtonPaysAndMovesOn) {
  Start();
  EXPECT_FALSE(Active("InGameGUI/WinPopUp")) << "hidden while the level runs";
  // Starts the outro directly, without playing the level. The checks at 0.9 s and 1.1 s then close
  // in on its end at 1 s.
  Combat().OutroStarts();
  game->runSeconds(0.9);
  EXPECT_FALSE(Active("InGameGUI/WinPopUp"));
  game->runSeconds(0.2);
  ASSERT_TRUE(Active("InGameGUI/WinPopUp"));

  ASSERT_TRUE(Press("InGameGUI/WinPopUp/Next"));
  EXPECT_FALSE(Press("InGameGUI/WinPopUp/Next")) << "the button takes one press";
  // The checks fall 1.4 s and 1.6 s after the press, on either side of the 1.5 s at which the
  // button hides. The last wait brings the total to 3.6 s, by which time the flow has moved on and
  // paid the 50.
  game->runSeconds(1.4);
  EXPECT_TRUE(Active("InGameGUI/WinPopUp/Next"));
  game->runSeconds(0.2);
  EXPECT_FALSE(Active("InGameGUI/WinPopUp/Next")) << "hidden 1.5 s after the press";
  EXPECT_EQ(Data().GetPlayerPrefsData()->currency, 0) << "paid when the flow moves on";
  game->runSeconds(2.0);
  EXPECT_EQ(game->log().count("FlowControl: RunNextGameStartProcess"), 1u);
  EXPECT_EQ(Data().GetPlayerPrefsData()->currency, 50);
}

TEST_F(InGameInterface, TheReviveCountdownRunsInFrozenTimeAndLeavesOnlyTheAgainButton) {
  Start();
  EXPECT_FALSE(Active("InGameGUI/LoosePopUp"));
  EXPECT_FALSE(Active("InGameGUI/LoosePopUp/Again"));
  Combat().MainPlayerDied(game::PlayersManager::Instance()->mainPlayer.front());
  ASSERT_TRUE(Active("InGameGUI/LoosePopUp"));
  EXPECT_TRUE(Active("InGameGUI/LoosePopUp/Revive"));
  EXPECT_FALSE(Active("InGameGUI/LoosePopUp/Again")) << "hidden while a revive is offered";
  // The harness steps real time, which the slowed clock does not hold back. At a scale of 0.07,
  // 1.5 s is only about 0.1 s of game time, so a timer near 1.5 shows that it ignores the scale.
  game->runSeconds(1.5);
  EXPECT_NEAR(game->world().time().timeScale(), 0.07f, 1e-3f) << "time is frozen while the pop-up is up";
  auto& timer = Component<game::UIReviveTimer>("InGameGUI/LoosePopUp/ReviveTimer");
  EXPECT_NEAR(timer.t, 1.5f, 0.05f) << "the countdown counts real time";
  EXPECT_EQ(game->world().findObject("InGameGUI/LoosePopUp/ReviveTimer/Seconds")->getComponent<engine::Text>()->text, "8");
  // Brings the total to 10.5 s, past the end of the countdown.
  game->runSeconds(9.0);
  EXPECT_FALSE(Active("InGameGUI/LoosePopUp/Revive"));
  EXPECT_FALSE(Active("InGameGUI/LoosePopUp/NoThanks"));
  EXPECT_FALSE(Active("InGameGUI/LoosePopUp/ReviveTimer"));
  ASSERT_TRUE(Active("InGameGUI/LoosePopUp/Again")) << "after the countdown only a restart remains";

  ASSERT_TRUE(Press("InGameGUI/LoosePopUp/Again"));
  EXPECT_EQ(game->log().count("FlowControl: RunRestartGame"), 1u);
  const auto lines = analyticsLines(game->dataDir());
  EXPECT_EQ(countContaining(lines, R"("result":"lose","time":0)"), 1u) << "restarted with a zero level timer";
  // A restart has to close the pop-up and reach a playable level again; the normal time scale is
  // checked half a second later.
  ASSERT_TRUE(game->runUntil([&] { return InLevel() && !Active("InGameGUI/LoosePopUp"); }, 10));
  game->runSeconds(0.5);
  EXPECT_FLOAT_EQ(game->world().time().timeScale(), 1.0f);
}

TEST_F(InGameInterface, ACancelledReviveLeavesThePopUpWithItsCountdownRunning) {
  Start("canceled");
  Combat().MainPlayerDied(game::PlayersManager::Instance()->mainPlayer.front());
  game->runSeconds(1.0);
  ASSERT_TRUE(Press("InGameGUI/LoosePopUp/Revive"));
  // One second before the press and two after it make 3 s on the timer, so the cancelled
  // advertisement neither paused the countdown nor started it again.
  game->runSeconds(2.0);
  EXPECT_TRUE(Active("InGameGUI/LoosePopUp"));
  EXPECT_NEAR(Component<game::UIReviveTimer>("InGameGUI/LoosePopUp/ReviveTimer").t, 3.0f, 0.1f);
}

TEST_F(InGameInterface, AReviveWithoutAnAdvertisementIsGrantedAtOnce) {
  Start("not_available");
  game->runSeconds(1.0);  // the revive point has a track of the body
  Combat().MainPlayerDied(game::PlayersManager::Instance()->mainPlayer.front());
  game->runSeconds(0.5);
  ASSERT_TRUE(Press("InGameGUI/LoosePopUp/Revive"));
  // Only 0.1 s is allowed for the pop-up to close, as there is no advertisement to wait for. The
  // time scale is checked 0.3 s later.
  game->runSeconds(0.1);
  EXPECT_FALSE(Active("InGameGUI/LoosePopUp"));
  game->runSeconds(0.3);
  EXPECT_FLOAT_EQ(game->world().time().timeScale(), 1.0f) << "closing the pop-up unfreezes time";
}

TEST_F(InGameInterface, TheSkipWidgetIsHiddenDuringTheTutorialOnly) {
  Start();
  EXPECT_FALSE(Active("InGameGUI/InGameHUD/SkipWidget"));
  EXPECT_TRUE(Active("InGameGUI/InGameHUD/Help")) << "the help button stays: the tutorial needs it";
  // Ends the tutorial game before a second one starts with the tutorial passed, so the two modes
  // are compared in one test.
  game.reset();
  Start("watched", true);
  EXPECT_TRUE(Active("InGameGUI/InGameHUD/SkipWidget"));
  ASSERT_TRUE(Press("InGameGUI/InGameHUD/SkipWidget/Skip"));
  ASSERT_TRUE(game->runUntil([&] { return game->log().contains("FlowControl: RunNextGameStartProcess"); }, 5))
      << "the skip is granted once the advertisement is watched";
}

TEST_F(InGameInterface, ThePauseScreenStopsTimeUntilResumed) {
  Start();
  ASSERT_TRUE(Press("InGameGUI/InGameHUD/Pause"));
  // Frames go on while the time scale is 0, so the interface can still be checked and Resume
  // pressed.
  game->runSeconds(0.1);
  EXPECT_TRUE(Active("InGameGUI/PauseScreen"));
  EXPECT_FLOAT_EQ(game->world().time().timeScale(), 0.0f);
  ASSERT_TRUE(Press("InGameGUI/PauseScreen/Resume"));
  game->runSeconds(0.1);
  EXPECT_FALSE(Active("InGameGUI/PauseScreen"));
  EXPECT_FLOAT_EQ(game->world().time().timeScale(), 1.0f);
}

TEST_F(InGameInterface, QuestMessagesQueueAndPlayInOrderHideHideShow) {
  Start();
  auto& bar = Component<game::UIHintBarControl>("InGameGUI/InGameHUD/QuestBar");
  auto& quests = Component<game::QuestControl>("CombatScene/QuestControl");
  ASSERT_TRUE(bar._questActionsQueue.empty()) << "the first quest line has slid in";
  EXPECT_FLOAT_EQ(bar._hintPlate->anchoredPosition.y, game::QuestAction::textWithImagePos);
  quests.QuestPassed({"A", ""});
  game->runSeconds(0.3);
  quests.QuestPassed({"B", ""});
  game->runSeconds(0.3);
  quests.QuestStart({"C", ""});
  // An action stays in the queue while it plays. The first hide, 0.6 s old by now, is therefore
  // still at the front and the count is three.
  ASSERT_EQ(bar._questActionsQueue.size(), 3u);
  EXPECT_NE(dynamic_cast<game::HideQuestAction*>(bar._questActionsQueue[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<game::HideQuestAction*>(bar._questActionsQueue[1].get()), nullptr);
  EXPECT_NE(dynamic_cast<game::ShowQuestAction*>(bar._questActionsQueue[2].get()), nullptr);
  // Counted from the first hide, this reaches 1.9 s, just past its end at 1.81 s. The second hide
  // then ends at about 3.62 s and the next check comes at 3.8 s, with only the show left. The last
  // check, at 4.9 s, gives the show about 1.3 s to finish.
  game->runSeconds(1.3);  // the first hide ends 1.81 s after it started
  EXPECT_EQ(bar._questActionsQueue.size(), 2u);
  EXPECT_LT(bar._hintPlate->anchoredPosition.y, -250) << "slid out";
  game->runSeconds(1.9);
  ASSERT_EQ(bar._questActionsQueue.size(), 1u);
  game->runSeconds(1.1);
  EXPECT_TRUE(bar._questActionsQueue.empty());
  EXPECT_EQ(bar._text->text, "C");
  EXPECT_FLOAT_EQ(bar._hintPlate->anchoredPosition.y, game::QuestAction::singleTextPos) << "a text alone rests at 80";
}

TEST_F(InGameInterface, ABodyThatFallsOffTheWorldIsCaughtAndStandsAgainAtTheRespawnPoint) {
  Start();
  game::IPlayerControl* puppet = game::PlayersManager::Instance()->mainPlayer.front();
  puppet->SetBodyCenter({0, -6, 30});  // below the level, beside the exit
  const engine::Vector3 respawn = game->world().findObject("Level1/RespawnPoint")->transform().position();
  ASSERT_TRUE(game->runUntil([&] { return engine::distance(puppet->GetBodyCenter(), respawn) < 1.0f; }, 5));
  // The extra second tells a body that stays at the respawn point from one that only passes
  // through it.
  game->runSeconds(1.0);
  EXPECT_LT(engine::distance(puppet->GetBodyCenter(), respawn), 1.5f) << "it stays on the floor";
  EXPECT_GT(puppet->GetBodyCenter().y, 0.5f);
  // The knocked-out state is read through the concrete player type, so the interface pointer is
  // cast first.
  auto* hub = dynamic_cast<game::PlayerControl*>(puppet);
  ASSERT_NE(hub, nullptr);
  EXPECT_FALSE(hub->devezOrizPhysics->IsKnockedOut()) << "stood up, not lying limp";
  EXPECT_TRUE(game->log().contains("ActorFallAndRespawn: the puppet fell off the level"));
}

TEST_F(InGameInterface, ATutorialIconShowsTheTutorialPictureAndDisablingTheBarDropsItsQueue) {
  Start();
  auto& bar = Component<game::UIHintBarControl>("InGameGUI/InGameHUD/QuestBar");
  // The first quest line has the icon "tutorial".
  EXPECT_TRUE(Active("InGameGUI/InGameHUD/QuestBar/Tutorial"));
  EXPECT_FALSE(Active("InGameGUI/InGameHUD/QuestBar/Icon"));
  EXPECT_FLOAT_EQ(bar._hintPlate->anchoredPosition.y, game::QuestAction::textWithImagePos);
  auto& quests = Component<game::QuestControl>("CombatScene/QuestControl");
  quests.QuestPassed({"A", ""});
  quests.QuestStart({"B", "Textures/UI/QuestIcon.png"});
  // The hide takes 1.81 s, so at 0.9 s it is about half way through and the show is still waiting
  // behind it.
  game->runSeconds(0.9);  // the hide runs
  bar.setEnabled(false);
  EXPECT_TRUE(bar._questActionsQueue.empty());
  const float y = bar._hintPlate->anchoredPosition.y;
  // Long enough for the hide to have ended and the show to have begun, at 2.4 s in all, so a queue
  // still running would move the plate.
  game->runSeconds(1.5);
  EXPECT_FLOAT_EQ(bar._hintPlate->anchoredPosition.y, y) << "the slide stopped with the queue";
}

TEST_F(InGameInterface, AHintOnTheSameObjectTwiceAppendsTheShineOnce) {
  Start();
  auto& hints = Component<game::HintControl>("CombatScene/HintControl");
  engine::SceneObject* button = game->world().findObject("Level1/BridgeButton");
  auto* cap = game->world().findObject("Level1/BridgeButton/Cap")->getComponent<engine::MeshRenderer>();
  hints.ShowHint(button, 10);
  hints.ShowHint(button, 10);
  // One material of its own plus the shine makes two; a second shine would make three.
  EXPECT_EQ(cap->sharedMaterials().size(), 2u);
  hints.HideHint();
  EXPECT_EQ(cap->sharedMaterials().size(), 1u) << "hiding gives the renderer its own materials back";
  hints.HideHint();  // nothing shown: only the arrow is hidden again
  EXPECT_EQ(cap->sharedMaterials().size(), 1u);
}

TEST_F(InGameInterface, TheLevelsCameraNodeHoldsItsFramingAndRotationEveryFrame) {
  Start();
  auto& framing = Component<engine::FollowCamera>("CombatScene/CameraRig");
  EXPECT_FLOAT_EQ(framing.cameraDistance, 9);
  EXPECT_EQ(framing.trackedObjectOffset, (engine::Vector3{0, 1, -0.8f}));
  engine::Transform& camera = game->world().findObject("CombatScene/CameraRig/Main Camera")->transform();
  // Taken from the running camera, so the test compares against the rotation the level really
  // holds and not a number copied from its settings.
  const engine::Quaternion held = camera.rotation();
  camera.setRotation(engine::Quaternion::fromEuler(10, 20, 0));  // something else turns it
  game->runFrames(2);
  EXPECT_LT(engine::angle(camera.rotation(), held), 0.01f) << "turned back every frame";
}

// The level's own hint node (under the hint step), run by the test while the level
// is still at its first step.
class HintNode : public InGameInterface {
 protected:
  // Searches the available action of each stage for the node's type and returns the first match.
  // The level has not reached this node's step, so the tests run it by hand: OnStart, then Tick,
  // then OnEnd.
  game::ActorHintableNode* Node() {
    auto* root = game->world().findFirst<game::CompositionRoot>();
    for (game::ActorAction* stage : root->_stageActions)
      if (auto* found = stage->AvailableAction().Find(game::TypeKey::Of<game::ActorHintableNode>()))
        return dynamic_cast<game::ActorHintableNode*>(found);
    throw std::runtime_error("no hint node in the level");
  }
  bool ArrowShown() { return Active("CombatScene/TargetingArrow/Arrow"); }
  // The cap has one material of its own, so a count of two means that the shine has been added.
  bool ButtonShines() {
    auto* cap = game->world().findObject("Level1/BridgeButton/Cap")->getComponent<engine::MeshRenderer>();
    return cap->sharedMaterials().size() == 2;
  }
};

TEST_F(HintNode, DuringTheTutorialAHintIsFreeAndShownOnTheNextTick) {
  Start();
  game::ActorHintableNode* node = Node();
  node->OnStart();
  // The request alone shows nothing: the node takes it up in its next Tick, which is why the arrow
  // is checked on both sides of that call.
  Component<game::HintControl>("CombatScene/HintControl").HintRequest();
  EXPECT_FALSE(ArrowShown());
  node->Tick();
  EXPECT_TRUE(ArrowShown());
  EXPECT_TRUE(ButtonShines());
  EXPECT_EQ(countContaining(analyticsLines(game->dataDir()), "\"placement\":\"hint\""), 0u) << "no advertisement";
  node->OnEnd();
  EXPECT_FALSE(ArrowShown()) << "ending the node hides its hint";
  EXPECT_FALSE(ButtonShines());
}

TEST_F(HintNode, AfterTheTutorialAHintNeedsAWatchedOrMissingAdvertisement) {
  struct Case {
    const char* ads;
    bool shown;
  };
  // The node grants the hint when the advertisement was watched or could not be had, and refuses
  // it only when the player cancelled.
  for (const Case& c : {Case{"watched", true}, Case{"canceled", false}, Case{"not_available", true}}) {
    SCOPED_TRACE(c.ads);
    game.reset();
    Start(c.ads);
    // The game starts as a tutorial run and the flag is changed in its live player data, before
    // the node starts and the hint is requested.
    Data().GetPlayerPrefsData()->tutorialPassed = 1;  // passed from now on
    game::ActorHintableNode* node = Node();
    node->OnStart();
    Component<game::HintControl>("CombatScene/HintControl").HintRequest();
    // The game's frames move the advertisement on, and the node is ticked after each one so that
    // it can act on the outcome. A refused hint has to stay hidden through all 240 frames.
    for (int frame = 0; frame < 240; ++frame) {  // the advertisement plays out
      game->runFrames(1);
      node->Tick();
    }
    EXPECT_EQ(ArrowShown(), c.shown);
    EXPECT_EQ(ButtonShines(), c.shown);
    node->OnEnd();
  }
}

}  // namespace
