/*
 * Builds a temporary content folder that mirrors the shipped one through symbolic links, with one
 * scene as a real, edited file. The Scenes folder is created and linked file by file, because
 * writing through a link to the whole folder would change the shipped content. The scene is
 * parsed, handed to the caller's edit and written out before the constructor returns.
 */
#include "harness/edited_content.h"

#include <fstream>
#include <stdexcept>

#include "harness/game_harness.h"

namespace testing_support {

EditedContent::EditedContent(const std::string& sceneName, const std::function<void(nlohmann::json&)>& edit) {
  namespace fs = std::filesystem;
  const fs::path shipped = shippedContent();
  const std::string file = sceneName + ".json";
  for (const fs::directory_entry& e : fs::directory_iterator(shipped))
    if (e.path().filename() != "Scenes") fs::create_symlink(e.path(), dir_.path() / e.path().filename());
  fs::create_directories(dir_.path() / "Scenes");
  for (const fs::directory_entry& e : fs::directory_iterator(shipped / "Scenes"))
    if (e.path().filename() != file) fs::create_symlink(e.path(), dir_.path() / "Scenes" / e.path().filename());
  std::ifstream in(shipped / "Scenes" / file);
  nlohmann::json scene = nlohmann::json::parse(in);
  edit(scene);
  std::ofstream(dir_.path() / "Scenes" / file) << scene.dump(2);
}

nlohmann::json& SceneObjectNamed(nlohmann::json& scene, const std::string& name) {
  // The returned reference points into the caller's document, so edits through it change the
  // scene, and adding or removing objects can make it dangle.
  for (nlohmann::json& o : scene["objects"])
    if (o["name"] == name) return o;
  throw std::runtime_error("no object " + name);
}

}  // namespace testing_support
