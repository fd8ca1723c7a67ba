// Clips sampled into bones, controller transitions and triggers, events by name.
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "harness/temp_dir.h"

namespace {

// Drives an Animator with small JSON clips written to a temporary directory and checks the state,
// the bone angle and the events heard. The fixture builds a world with a Model object, a Thigh
// bone below it, and a listener beside the animator; a test then sets parameters or calls play,
// steps the world in 0.1 s frames and reads the result back. The expected numbers follow from the
// clip lengths, key angles and exit times in the fixture's JSON, so a change there changes them
// too. The last test stands apart: it loads faulty controllers in a world of its own and compares
// the error texts.
struct EventListener : engine::Component {
  // Keeps repeats and arrival order, so a test can count how often an event was sent.
  std::vector<std::string> heard;
  bool onMessage(std::string_view name, const engine::MessageArg&) override {
    // Copies the name into a string, since the view need not stay valid after the call.
    heard.emplace_back(name);
    return true;
  }
};

// Turns the forward axis by the bone's local rotation and measures its tilt in the YZ plane, in
// degrees. A positive turn about X tips forward towards -Y, hence the minus sign: at 54 degrees f
// is about (0, -0.81, 0.59) and atan2(0.81, 0.59) gives 54 again.
float angleAboutX(const engine::Transform& t) {
  const engine::Vector3 f = t.localRotation() * engine::Vector3::forward();
  return std::atan2(-f.y, f.z) * engine::kRad2Deg;
}

// Walk plays Swing, a 1 s loop that turns the thigh from 0 to 90 degrees; Idle and Stagger share
// Still, a 2 s clip that does not loop. All transitions have duration 0, so no blend between two
// states disturbs the expected angles.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    engine::registerAnimationTypes();
    content.write("Clips/Swing.json", R"({"length": 1, "loop": true,
      "curves": [{"bone": "Thigh", "keys": [[0, [0, 0, 0]], [1, [90, 0, 0]]]}],
      "events": [{"time": 0.5, "function": "KickLeftLegForward"}]})");
    // The event lies exactly on the clip's end, the edge case that the end mark test relies on.
    content.write("Clips/Still.json", R"({"length": 2, "loop": false,
      "curves": [{"bone": "Thigh", "keys": [[0, [0, 0, 0]]]}],
      "events": [{"time": 2, "function": "Die"}]})");
    // Stagger can be entered from any state by Hit, but is left by exit time alone: 0.5 of the 2 s
    // clip, so after 1 s.
    content.write("Body.json", R"({"parameters": [{"name": "Move", "type": "bool"}, {"name": "Hit", "type": "trigger"},
        {"name": "Velocity X", "type": "float"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": "Clips/Still.json"}, {"name": "Walk", "clip": "Clips/Swing.json"},
                   {"name": "Stagger", "clip": "Clips/Still.json"}],
        "transitions": [{"from": "Idle", "to": "Walk", "duration": 0, "conditions": [{"parameter": "Move", "mode": "if"}]},
                        {"from": "Walk", "to": "Idle", "duration": 0, "conditions": [{"parameter": "Move", "mode": "ifNot"}]},
                        {"from": "Any", "to": "Stagger", "duration": 0, "conditions": [{"parameter": "Hit", "mode": "if"}]},
                        {"from": "Stagger", "to": "Idle", "duration": 0, "hasExitTime": true, "exitTime": 0.5}]}]})");
    engine::WorldSettings s;
    // Makes the short names used below, such as Body.json and Clips/Swing.json, resolve inside the
    // temporary directory.
    s.contentDir = content.path();
    world = std::make_unique<engine::World>(s);
    // Must come before the load at the end of this constructor, which needs the controller and
    // clip loaders.
    engine::registerAnimationLoaders(world->assets());
    auto& root = world->createObject("Model");
    // The object's name has to match the "bone" field of the clip curves, or the clips would not
    // move it.
    thigh = &world->createObject("Thigh", &root).transform();
    // Sits on the same object as the animator, where the clip events are delivered.
    listener = &root.addComponent<EventListener>();
    animator = &root.addComponent<engine::Animator>();
    animator->controller = world->assets().load<engine::AnimatorController>("Body.json");
  }
  // Steps n frames of 0.1 s each, so ten frames are one full loop of Swing or half of Still.
  void frames(int n) {
    for (int i = 0; i < n; ++i) world->runFrame(0.1f);
  }
  // Declared before the world, so the directory exists when the constructor body writes to it and
  // is removed after the world is gone.
  testing_support::TempDir content{"marionette-anim"};
  std::unique_ptr<engine::World> world;
  // This and the two pointers below are borrowed: the world owns what they point to, and they are
  // valid as long as it lives.
  engine::Transform* thigh = nullptr;
  EventListener* listener = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersDriveTransitionsAndClipsPoseTheBones) {
  frames(1);
  EXPECT_EQ(animator->getCurrentStateInfo(0).name, "Idle");
  animator->setBool("Move", true);
  frames(6);  // the transition is taken in the first frame, then 0.6 s of walking
  EXPECT_EQ(animator->getCurrentStateInfo(0).fullPath, "Base Layer.Walk");
  // Six frames of 0.1 s over a 1 s clip give 0.6, so the whole first frame counts towards the new
  // state.
  EXPECT_NEAR(animator->getCurrentStateInfo(0).normalizedTime, 0.6f, 1e-4);
  // 0.6 of the way from 0 to 90 degrees is 54.
  EXPECT_NEAR(angleAboutX(*thigh), 54, 0.5);
  EXPECT_EQ(std::count(listener->heard.begin(), listener->heard.end(), "KickLeftLegForward"), 1);
  // One more second takes the clip from 0.6 to 1.6 loops, past the event's second occurrence at
  // 1.5.
  frames(10);
  EXPECT_EQ(std::count(listener->heard.begin(), listener->heard.end(), "KickLeftLegForward"), 2);  // once per loop

  // A trigger is consumed by the transition that used it.
  animator->setTrigger("Hit");
  // Move is still true here, so the change of state can come from Hit alone.
  frames(1);
  EXPECT_EQ(animator->getCurrentStateInfo(0).name, "Stagger");
  EXPECT_FALSE(animator->getBool("Hit"));
  // Cleared before Stagger ends; otherwise Idle would go straight on to Walk and the last check
  // would fail.
  animator->setBool("Move", false);
  // Exit is due after 1 s, ten frames; the two extra leave room for rounding in the summed frame
  // times.
  frames(12);  // exit time 0.5 of a 2 s clip
  EXPECT_EQ(animator->getCurrentStateInfo(0).name, "Idle");
}

TEST_F(AnimatorTest, PlayByPathAtATimeAndFreezeWhenDisabled) {
  // The path already names the layer, so -1 is passed as the layer index. The start is halfway
  // through the clip.
  ASSERT_TRUE(animator->play("Base Layer.Walk", -1, 0.5f));
  // An unknown state, and below it an unknown layer, give false and leave the running state alone:
  // the later checks still find Walk.
  EXPECT_FALSE(animator->play("Base Layer.Fly"));
  EXPECT_FALSE(animator->play("Nowhere.Walk"));
  // Without this the Walk to Idle transition, which needs Move to be false, would be taken in the
  // next frame.
  animator->setBool("Move", true);
  frames(1);
  // Started at 0.5 plus one frame of 0.1 is 0.6 of the clip, again 54 degrees.
  EXPECT_NEAR(angleAboutX(*thigh), 54, 0.5);
  animator->setEnabled(false);
  // If the animator still ran, three frames would bring it to 0.9 and the thigh to 81 degrees.
  frames(3);
  EXPECT_NEAR(angleAboutX(*thigh), 54, 0.5);  // the pose stays where it was
  EXPECT_NEAR(animator->getCurrentStateInfo(0).normalizedTime, 0.6f, 1e-4);
}

TEST_F(AnimatorTest, NonLoopingClipSendsItsEndMarkOnce) {
  animator->play("Idle", 0, 0);
  // 2.5 s, so the clip runs past its 2 s end by several frames in which the event must not be sent
  // again.
  frames(25);
  EXPECT_EQ(std::count(listener->heard.begin(), listener->heard.end(), "Die"), 1);
  // The time of a clip that does not loop is not held at 1: here it is about 2.5 / 2 = 1.25.
  EXPECT_GT(animator->getCurrentStateInfo(0).normalizedTime, 1.0f);
}

// Places are given by name where there is one and by index where the name is missing or unusable,
// as in states[0]. A transition without "from" is reported as coming from Any.
TEST(AnimationContent, BadControllersNameTheFilePlaceAndField) {
  struct Case {
    const char* document;
    // The expected start of the error text; the loader may add detail after it.
    const char* message;
  };
  // One state "Idle" (and "Run" where a case needs two) in a layer, a bool "Move".
  const std::vector<Case> cases = {
      {R"({"layers": [{"name": "Base Layer", "states": [{"name": "Idle"}],
          "transitions": [{"from": "Idle", "to": "Run"}]}]})",
       "Bad.json: layer 'Base Layer', transition Idle -> Run, field 'to': no state 'Run' in the layer"},
      {R"({"parameters": [], "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}],
          "transitions": [{"from": "Idle", "to": "Idle", "conditions": [{"parameter": "Move"}]}]}]})",
       "Bad.json: layer 'Base Layer', transition Idle -> Idle, conditions[0], field 'parameter': unknown parameter "
       "'Move'"},
      {R"({"layers": []})", "Bad.json: controller, field 'layers': expected a non-empty array"},
      {R"({"layers": [{"name": "L", "states": [{"name": "Idle", "speed": "fast"}]}]})",
       "Bad.json: layer 'L', state 'Idle', field 'speed': expected a number"},
      {R"({"layers": [{"name": "L", "states": [{"name": "Idle", "clip": 7}]}]})",
       "Bad.json: layer 'L', state 'Idle', field 'clip': expected a non-empty text"},
      {R"({"layers": [{"name": "L", "states": [{"name": "Idle", "clip": "Gone.json"}]}]})",
       "Bad.json: layer 'L', state 'Idle', field 'clip': cannot load the clip: Gone.json: file not found"},
      {R"({"layers": [{"name": "L", "states": [{"name": 3}]}]})",
       "Bad.json: layer 'L', states[0], field 'name': expected a non-empty text"},
      {R"({"layers": [{"name": "L", "states": [{"name": "Idle"}, {"name": "Idle"}]}]})",
       "Bad.json: layer 'L', state 'Idle', field 'name': a second state of this name in the layer"},
      {R"({"layers": [{"name": "L", "states": [{"name": "Idle", "loop": true}]}]})",
       "Bad.json: layer 'L', state 'Idle', field 'loop': unknown field"},
      {R"({"layers": [{"name": "L", "defaultState": "Run", "states": [{"name": "Idle"}]}]})",
       "Bad.json: layer 'L', field 'defaultState': no state 'Run' in the layer"},
      {R"({"layers": [{"name": "L", "weight": "half", "states": [{"name": "Idle"}]}]})",
       "Bad.json: layer 'L', field 'weight': expected a number"},
      {R"({"layers": [{"name": "L", "states": [{"name": "Idle"}], "transitions": [{"from": "Idle"}]}]})",
       "Bad.json: layer 'L', transitions[0], field 'to': missing (expected a text)"},
      {R"({"layers": [{"name": "L", "states": [{"name": "Idle"}, {"name": "Run"}],
          "transitions": [{"from": "Idle", "to": "Run", "duration": "1s"}]}]})",
       "Bad.json: layer 'L', transition Idle -> Run, field 'duration': expected a number"},
      {R"({"layers": [{"name": "L", "states": [{"name": "Idle"}, {"name": "Run"}],
          "transitions": [{"from": "Idle", "to": "Run", "hasExitTime": 1}]}]})",
       "Bad.json: layer 'L', transition Idle -> Run, field 'hasExitTime': expected true or false"},
      {R"({"layers": [{"name": "L", "states": [{"name": "Idle"}, {"name": "Run"}],
          "transitions": [{"from": "Walk", "to": "Run"}]}]})",
       "Bad.json: layer 'L', transition Walk -> Run, field 'from': no state 'Walk' in the layer"},
      {R"({"parameters": [{"name": "Move", "type": "bool"}], "layers": [{"name": "L",
          "states": [{"name": "Idle"}, {"name": "Run"}],
          "transitions": [{"to": "Run", "conditions": [{"parameter": "Move", "mode": "above"}]}]}]})",
       "Bad.json: layer 'L', transition Any -> Run, conditions[0], field 'mode': unknown condition mode 'above'"},
      {R"({"parameters": [{"name": "Speed", "type": "float"}], "layers": [{"name": "L",
          "states": [{"name": "Idle"}, {"name": "Run"}],
          "transitions": [{"to": "Run", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 1e39}]}]}]})",
       "Bad.json: layer 'L', transition Any -> Run, conditions[0], field 'threshold': the number is out of range"},
      {R"({"parameters": [{"name": "Move", "type": "vector"}], "layers": [{"states": [{"name": "Idle"}]}]})",
       "Bad.json: parameter 'Move', field 'type': 'vector' is not bool, float, int or trigger"},
      {R"({"parameters": [{"name": "Move", "default": "yes"}], "layers": [{"states": [{"name": "Idle"}]}]})",
       "Bad.json: parameter 'Move', field 'default': expected a number"},
      {R"({"parameters": [{"type": "bool"}], "layers": [{"states": [{"name": "Idle"}]}]})",
       "Bad.json: parameters[0], field 'name': missing (expected a text)"},
      {R"({"parameters": "Move", "layers": [{"states": [{"name": "Idle"}]}]})",
       "Bad.json: controller, field 'parameters': expected an array"},
  };
  testing_support::TempDir content("marionette-anim-bad");
  engine::WorldSettings s;
  s.contentDir = content.path();
  engine::World world(s);
  engine::registerAnimationLoaders(world.assets());
  for (const auto& c : cases) {
    content.write("Bad.json", c.document);
    // Every case reuses the same file name, so the cache is emptied to make the loader read the
    // new text.
    world.assets().clearCache();
    // Stays in place when nothing is thrown, so a faulty controller that loads fails the
    // comparison below.
    std::string message = "loaded";
    try {
      world.assets().load<engine::AnimatorController>("Bad.json");
    } catch (const engine::ContentError& ex) {
      message = ex.what();
    }
    EXPECT_EQ(message.substr(0, std::string(c.message).size()), c.message) << c.document;
  }
}

}  // namespace
