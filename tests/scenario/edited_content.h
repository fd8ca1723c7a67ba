#pragma once
// A copy of the shipped content folder in which one scene (`Scenes/<file>`) is edited:
// every other entry is a link to the shipped one. For bad-content cases of a level.
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "harness/game_harness.h"
#include "harness/temp_dir.h"

namespace testing_support {

class EditedContent {
 public:
  EditedContent(const std::string& sceneFile, const std::function<void(nlohmann::json&)>& edit) {
    namespace fs = std::filesystem;
    const fs::path shipped = shippedContent();
    for (const fs::directory_entry& e : fs::directory_iterator(shipped))
      if (e.path().filename() != "Scenes") fs::create_symlink(e.path(), dir_.path() / e.path().filename());
    fs::create_directories(dir_.path() / "Scenes");
    for (const fs::directory_entry& e : fs::directory_iterator(shipped / "Scenes"))
      if (e.path().filename() != sceneFile) fs::create_symlink(e.path(), dir_.path() / "Scenes" / e.path().filename());
    std::ifstream in(shipped / "Scenes" / sceneFile);
    nlohmann::json scene = nlohmann::json::parse(in);
    edit(scene);
    std::ofstream(dir_.path() / "Scenes" / sceneFile) << scene.dump(2);
  }
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  TempDir dir_{"marionette-edited-content"};
};

// The root object of a scene document by name.
inline nlohmann::json& SceneObjectNamed(nlohmann::json& scene, const std::string& name) {
  for (nlohmann::json& o : scene["objects"])
    if (o["name"] == name) return o;
  throw std::runtime_error("no object " + name);
}

// Log lines containing `text`.
inline size_t LinesContaining(GameHarness& game, const std::string& text) {
  const auto& entries = game.log().entries();
  return static_cast<size_t>(std::count_if(entries.begin(), entries.end(),
                                           [&](const engine::LogEntry& e) { return e.text.find(text) != std::string::npos; }));
}

}  // namespace testing_support
