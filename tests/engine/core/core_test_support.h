#pragma once
// Small components that record what happens to them, for the core tests.
#include <string>
#include <vector>

#include "engine/core/core_types.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace core_test {

using Journal = std::vector<std::string>;

// Appends "<name>.<hook>" to a shared journal for every hook.
class Recorder : public engine::Component {
 public:
  Recorder() = default;
  Recorder(Journal* j, std::string l) : journal(j), label(std::move(l)) {}
  Journal* journal = nullptr;
  std::string label;
  void note(const char* hook) {
    if (journal) journal->push_back(label + "." + hook);
  }
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void fixedUpdate() override { note("fixed"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
};

inline Recorder& addRecorder(engine::SceneObject& o, Journal& j, std::string label) {
  return o.addComponent<Recorder>(&j, std::move(label));
}

// A world whose frames last exactly `frameTime` and whose physics step is 1/100 s.
inline engine::WorldSettings settingsWithContent(const std::filesystem::path& content = {}) {
  engine::registerCoreTypes();
  engine::WorldSettings s;
  s.contentDir = content;
  s.fixedDeltaTime = 0.01f;
  return s;
}

}  // namespace core_test
