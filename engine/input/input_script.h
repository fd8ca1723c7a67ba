#pragma once
// Input scripts: timed input events that drive the game as a player would.
//
//   [ {"at": 1.0, "press": "MainMenu/Canvas/PlayButton"},
//     {"at": 3.0, "down": [640, 360]}, {"at": 3.5, "move": [900, 360]}, {"at": 5, "up": [900, 360]},
//     {"at": 6, "touch_down": [640, 360], "finger": 1}, {"at": 6.5, "touch_move": [640, 600], "finger": 1},
//     {"at": 7, "touch_up": [640, 600], "finger": 1},
//     {"frame": 400, "key_down": "Space"}, {"frame": 410, "key_up": "Space"},
//     {"at": 20, "quit": true} ]
//
// or an object that holds the steps and top-level string fields the engine does not
// interpret, each one the caller allows by name (the game's "level", for example):
//
//   {"level": "Temple", "steps": [ {"at": 0.5, "press": "MainMenu/Canvas/PlayButton"}, ... ]}
//
// "at" is in seconds of unscaled game time since the start (so a frozen game can still be
// driven), "frame" a frame number; a step runs at the start of the first frame that
// reaches it, in file order, so steps of each kind must be listed in time order (a step
// earlier than the one above it is refused). Pointer positions are screen pixels, origin
// bottom left.
// Touch steps name their finger; the first finger down also drives the primary pointer.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/world_system.h"
#include "engine/math/vector2.h"

namespace engine {

class World;

struct ScriptStep {
  enum class Action { PointerDown, PointerMove, PointerUp, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Press, Quit };
  double at = -1;       // seconds, or -1
  int64_t frame = -1;   // frame number, or -1
  Action action = Action::Quit;
  Vector2 position{};
  std::string text;     // key name or button path
  int fingerId = 0;     // touch steps
};

struct InputScript {
  std::vector<ScriptStep> steps;
  // The object form's top-level string fields by name; only those the caller allowed,
  // and only those the script gives (none for the bare array).
  std::map<std::string, std::string> fields;
};

// Parses a script, the bare array or the object form whose top-level fields besides
// "steps" may be the non-empty strings named in `fields`. Throws ContentError naming the
// file and the step on a bad step, the file and the field on a bad or unknown field.
InputScript parseInputScript(const Json& document, const std::string& file, const std::vector<std::string>& fields = {});
InputScript loadInputScript(const std::filesystem::path& path, const std::vector<std::string>& fields = {});

class InputScriptPlayer final : public WorldSystem {
 public:
  // `press` presses a UI button by its object path and says whether it found one.
  InputScriptPlayer(World& world, std::vector<ScriptStep> steps, std::function<bool(const std::string&)> press);
  int order() const override { return -200; }  // before Input applies the queued events
  void frameBegin() override;
  bool finished() const { return next_ >= steps_.size(); }

 private:
  World& world_;
  std::vector<ScriptStep> steps_;
  std::function<bool(const std::string&)> press_;
  size_t next_ = 0;
};

}  // namespace engine
