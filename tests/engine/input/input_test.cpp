// Frame-by-frame input state and input scripts.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/content_error.h"
#include "engine/core/core_types.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"

namespace {

// Checks that queued input events become visible when a frame runs, and that JSON input scripts
// are validated and then played back into the same Input. The fixture ties one Input to one World;
// a test queues events, calls frame() to advance 0.1 s, and reads the down, held and up states.
// world must stay declared before input, because members are initialised in declaration order and
// input is obtained from world. The script tests turn JSON into steps, and InputScriptPlayer,
// added to a world as a system, carries them out as frames and seconds pass.
class InputTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::Input& input = engine::inputOf(world);
  void frame() { world.runFrame(0.1f); }
};

TEST_F(InputTest, PointerStatesLastOneFrame) {
  input.queuePointerDown({10, 20});
  frame();
  EXPECT_TRUE(input.pointerDown());
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_FALSE(input.pointerUp());
  input.queuePointerMove({30, 20});
  frame();
  EXPECT_FALSE(input.pointerDown());
  EXPECT_TRUE(input.pointerHeld());
  // The delta covers the movement since the previous frame: from x 10 to x 30 gives 20.
  EXPECT_FLOAT_EQ(input.pointerDelta().x, 20);
  input.queuePointerUp({30, 25});
  frame();
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerHeld());
  frame();
  EXPECT_FALSE(input.pointerUp());
  // A tap inside one frame reads as down and up in that frame.
  input.queuePointerDown({1, 1});
  input.queuePointerUp({1, 1});
  frame();
  EXPECT_TRUE(input.pointerDown());
  EXPECT_TRUE(input.pointerUp());
  // Down and up are both reported for the tap, but held reflects the state after the last event,
  // so it is already false.
  EXPECT_FALSE(input.pointerHeld());
}

TEST_F(InputTest, KeysAndTouches) {
  input.queueKeyDown("Space");
  input.queueKeyDown("Space");  // a repeat is not a second press
  frame();
  EXPECT_TRUE(input.getKeyDown("Space"));
  EXPECT_TRUE(input.getKey("Space"));
  // With no new event the press edge is gone after one frame, while the held state stays until a
  // key up arrives.
  frame();
  EXPECT_FALSE(input.getKeyDown("Space"));
  EXPECT_TRUE(input.getKey("Space"));
  input.queueKeyUp("Space");
  frame();
  EXPECT_TRUE(input.getKeyUp("Space"));
  EXPECT_FALSE(input.getKey("Space"));

  input.queueTouch(3, engine::TouchPhase::Began, {5, 5});
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.getTouch(0).phase, engine::TouchPhase::Began);
  // A finger without a new event keeps its entry and changes to Stationary, so a resting finger
  // still counts as a touch.
  frame();
  EXPECT_EQ(input.getTouch(0).phase, engine::TouchPhase::Stationary);
  input.queueTouch(3, engine::TouchPhase::Moved, {9, 5});
  frame();
  EXPECT_EQ(input.getTouch(0).phase, engine::TouchPhase::Moved);
  // The finger moved from x 5 to x 9, hence 4.
  EXPECT_FLOAT_EQ(input.getTouch(0).deltaPosition.x, 4);
  input.queueTouch(3, engine::TouchPhase::Ended, {9, 5});
  frame();
  EXPECT_EQ(input.getTouch(0).phase, engine::TouchPhase::Ended);
  // An ended touch stays listed for the one frame that reports Ended, so readers can see it lift,
  // and is dropped in the next.
  frame();
  EXPECT_EQ(input.touchCount(), 0);
  input.queuePointerDown({7, 7});
  input.queuePointerMove({8, 7});
  frame();
  EXPECT_EQ(input.touchCount(), 0);  // the mouse never makes touches
}

TEST_F(InputTest, TheFirstFingerDrivesThePrimaryPointerUntilItLifts) {
  using engine::TouchPhase;
  input.queueTouch(4, TouchPhase::Began, {100, 50});
  frame();
  EXPECT_TRUE(input.pointerDown());
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 100);
  // A second finger and the mouse leave the pointer to the first finger.
  input.queueTouch(9, TouchPhase::Began, {500, 500});
  input.queuePointerMove({700, 700});
  input.queueTouch(4, TouchPhase::Moved, {160, 50});
  frame();
  EXPECT_FALSE(input.pointerDown());
  EXPECT_TRUE(input.pointerHeld());
  // Finger 4 moved from 100 to 160, so the delta is 60. Following the second finger would give 500
  // here, and following the mouse 700.
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 160);
  EXPECT_FLOAT_EQ(input.pointerDelta().x, 60);
  EXPECT_EQ(input.touchCount(), 2);
  input.queueTouch(9, TouchPhase::Ended, {500, 500});
  frame();
  EXPECT_TRUE(input.pointerHeld());  // the second finger lifting does not release it
  input.queueTouch(4, TouchPhase::Canceled, {170, 60});
  frame();
  // A cancelled touch releases the pointer just as an ended one does, and the position carried by
  // that last event is still taken over, so y becomes 60.
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerHeld());
  EXPECT_FLOAT_EQ(input.pointerPosition().y, 60);
  // While the mouse button is down a finger is only a touch.
  input.queuePointerDown({10, 10});
  input.queueTouch(5, TouchPhase::Began, {300, 300});
  frame();
  input.queueTouch(5, TouchPhase::Ended, {300, 300});
  frame();
  // The mouse pressed first and keeps the pointer: neither the finger's start at 300 nor its lift
  // may move or release it.
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_FALSE(input.pointerUp());
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 10);
}

TEST(InputScript, RejectsBadStepsNamingThem) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Step numbers in the messages count from 0. Time order is checked separately for "at" and
  // "frame" steps: in the last case step 2 (frame 3) is compared with step 0 (frame 9), skipping
  // step 1, which is timed in seconds.
  const std::vector<Case> cases = {
      {R"(7)", "an input script is a JSON array of steps or an object with \"steps\""},
      // The object form: "steps" and the top-level string fields the caller allows ("level" here).
      {R"({"at": 1})", "s.json: field 'at': unknown field (an input script object has \"steps\", \"level\")"},
      {R"({"level": "Temple"})", "s.json: field 'steps': missing"},
      {R"({"level": "Temple", "steps": {"at": 1, "quit": true}})", "s.json: field 'steps': must be an array of steps"},
      {R"({"level": 3, "steps": []})", "s.json: field 'level': must be a non-empty string"},
      {R"({"level": "", "steps": []})", "s.json: field 'level': must be a non-empty string"},
      {R"({"steps": [{"at": 1, "quit": true}, {"at": 2, "jump": true}]})", "s.json: step 1: unknown action \"jump\""},
      {R"([{"down": [1, 2]}])", "step 0: give exactly one of"},
      {R"([{"at": 1, "frame": 2, "quit": true}])", "step 0: give exactly one of"},
      {R"([{"at": 1, "quit": true}, {"at": 2, "jump": true}])", "step 1: unknown action \"jump\""},
      {R"([{"at": 1, "down": [1]}])", "needs a screen position"},
      {R"([{"at": 1, "press": ""}])", "\"press\" needs a name"},
      {R"([{"at": -1, "quit": true}])", "\"at\" must be seconds"},
      {R"([{"at": 1, "down": [1, 2], "up": [1, 2]}])", "exactly one action"},
      {R"([{"at": 1, "touch_down": [1, 2]}])", "a touch step needs \"finger\""},
      {R"([{"at": 1, "touch_move": [1, 2], "finger": -1}])", "a touch step needs \"finger\""},
      {R"([{"at": 1, "touch_up": [1], "finger": 0}])", "needs a screen position"},
      {R"([{"at": 1, "down": [1, 2], "finger": 0}])", "\"finger\" belongs to touch steps only"},
      // Out of time order: the later step would wait behind the earlier one.
      {R"([{"at": 2, "quit": true}, {"at": 1.5, "key_down": "W"}])", "step 1: \"at\" 1.5 comes before step 0's 2.0"},
      {R"([{"frame": 9, "quit": true}, {"at": 0, "up": [1, 2]}, {"frame": 3, "quit": true}])",
       "step 2: \"frame\" 3 comes before step 0's 9"},
  };
  // Every case has to throw a ContentError; a parse that returns runs into ADD_FAILURE. The
  // expected message only needs to occur somewhere in the full text, which is why some entries
  // hold just the telling part.
  for (const auto& c : cases) {
    try {
      engine::parseInputScript(engine::Json::parse(c.json), "s.json", {"level"});
      ADD_FAILURE() << c.json;
    } catch (const engine::ContentError& ex) {
      EXPECT_NE(std::string(ex.what()).find(c.message), std::string::npos) << ex.what();
    }
  }
}

TEST(InputScript, TheObjectFormHoldsTheStepsAndTheFieldsTheCallerAllows) {
  const std::string steps = R"([{"at": 0.5, "press": "Menu/Play"}, {"frame": 9, "quit": true}])";
  // The allowed field names are permissions, not requirements: a bare array is accepted although
  // "level" is allowed, and it simply yields no fields.
  const engine::InputScript bare = engine::parseInputScript(engine::Json::parse(steps), "s.json", {"level"});
  EXPECT_TRUE(bare.fields.empty());
  // "note" is allowed here but absent from the JSON, so it must not appear in fields, not even as
  // an empty entry.
  const engine::InputScript object = engine::parseInputScript(
      engine::Json::parse(R"({"level": "Temple", "steps": )" + steps + "}"), "s.json", {"level", "note"});
  EXPECT_EQ(object.fields, (std::map<std::string, std::string>{{"level", "Temple"}}));
  ASSERT_EQ(object.steps.size(), bare.steps.size());
  for (size_t i = 0; i < bare.steps.size(); ++i) {
    EXPECT_EQ(object.steps[i].action, bare.steps[i].action);
    EXPECT_EQ(object.steps[i].at, bare.steps[i].at);
    EXPECT_EQ(object.steps[i].frame, bare.steps[i].frame);
    EXPECT_EQ(object.steps[i].text, bare.steps[i].text);
  }
  // A caller that allows no fields refuses them.
  EXPECT_THROW(engine::parseInputScript(engine::Json::parse(R"({"level": "Temple", "steps": []})"), "s.json"),
               engine::ContentError);
}

TEST(InputScript, PlaysStepsWhenTheirTimeOrFrameComes) {
  engine::World world;
  auto& input = engine::inputOf(world);
  std::vector<std::string> pressed;
  // Steps timed by frame and by seconds may be mixed in one script. At 0.1 s per frame, the
  // pointer goes down in frame 2 and up in frame 4, the press comes in frame 5, and the touch and
  // the quit both come in frame 6.
  auto steps = engine::parseInputScript(engine::Json::parse(R"([
    {"frame": 2, "down": [100, 50]}, {"at": 0.35, "up": [120, 50]},
    {"at": 0.5, "press": "Menu/Play"}, {"at": 0.55, "touch_down": [30, 40], "finger": 7},
    {"at": 0.6, "quit": true}])"), "s.json").steps;
  // A press step is handed to this callback with its name, whereas pointer and touch steps show up
  // in input.
  world.addSystem<engine::InputScriptPlayer>(world, steps, [&](const std::string& p) {
    pressed.push_back(p);
    return true;
  });
  world.runFrame(0.1f);  // frame 1
  EXPECT_FALSE(input.pointerHeld());
  world.runFrame(0.1f);  // frame 2
  EXPECT_TRUE(input.pointerDown());
  // Only 0.3 s have passed, so the step at 0.35 is not due yet; it plays in the first frame whose
  // time reaches it.
  world.runFrame(0.1f);
  EXPECT_FALSE(input.pointerUp());
  world.runFrame(0.1f);  // 0.4 s
  EXPECT_TRUE(input.pointerUp());
  world.runFrame(0.1f);
  EXPECT_EQ(pressed, (std::vector<std::string>{"Menu/Play"}));
  EXPECT_FALSE(world.quitRequested());
  // This frame takes the time from 0.5 to 0.6 s, which makes two steps due at once: the touch at
  // 0.55 and the quit at 0.6. Both must take effect in the same frame.
  world.runFrame(0.1f);
  EXPECT_TRUE(world.quitRequested());
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.getTouch(0).fingerId, 7);
  EXPECT_FLOAT_EQ(input.getTouch(0).position.y, 40);
}

}  // namespace
