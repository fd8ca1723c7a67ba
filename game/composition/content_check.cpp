/*
 * Checks a content folder by loading it through the same loaders the game uses and turning
 * exceptions into messages. Run reads the settings, boots a headless game on a scratch data
 * folder, then sends each JSON file to the check that fits its folder or its keys. Faults are
 * caught file by file, so one bad file does not hide the next, and identical messages are kept
 * once. If the game object cannot be constructed, the run ends there, since the file checks need
 * its world.
 */
#include "game/composition/content_check.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/assets.h"
#include "engine/core/json_text.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_manager.h"
#include "engine/core/type_registry.h"
#include "engine/graph/graph_asset.h"
#include "engine/render/mesh.h"
#include "engine/sdk/sdk_settings.h"
#include "game/composition/game_application.h"
#include "game/composition/level_script.h"
#include "game/data/data_io.h"
#include "game/data/record_json.h"

namespace fs = std::filesystem;

namespace game {
namespace {

// A data folder of its own, so that checking never touches the player's saves.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp writes the chosen name over the X characters, so it needs a mutable buffer, and the
    // path is taken from that buffer afterwards.
    std::string pattern = (fs::temp_directory_path() / "marionette-check-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch data folder for --check");
    path_ = pattern;
  }
  ~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // A copy would delete the folder while the first owner still used it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Searching backwards from position 0 can match only at the start. The trailing slash in the
// callers' folder names matters: "Graphs/" accepts "Graphs/a.json" but not "GraphsOld/a.json".
bool under(const std::string& relative, const char* folder) { return relative.rfind(folder, 0) == 0; }

// One file of the read-only store: the index, or records of the class its folder names.
void checkStoreFile(const fs::path& file, const std::string& relative) {
  const std::string text = engine::readRegularFile(file);
  if (file.filename() == "IndexedData.json") {
    DataIO::ParseIndex(text, relative);
    return;
  }
  // "StreamingAssets/Data/<class>/.../<name>.json"
  const fs::path parts(relative);  // the iterator below points into it
  auto part = parts.begin();
  // Two steps skip "StreamingAssets" and "Data". The caller has matched that prefix, so a third
  // part exists. For a file lying directly in Data, that part is the file name itself, which is
  // then looked up as a class.
  std::advance(part, 2);
  const engine::TypeInfo* type = engine::TypeRegistry::global().find(part->string());
  if (!type) throw std::runtime_error(relative + ": the folder '" + part->string() + "' names no record class");
  parseRecords(*type, text, relative, /*quiet=*/true);
}

// An input script, and the level it names in the level list (when the data services could start).
void checkScript(GameApplication& game, const fs::path& file, const std::string& relative) {
  const LevelScript script = loadLevelScript(file);
  // The level lookup is made for its error alone. It is skipped when the data services did not
  // start, a fault the boot error already reports.
  if (!script.levelId.empty() && game.gameData().gameDataControl)
    levelWithId(*game.gameData().gameDataControl, script.levelId, relative);
}

// The folder decides first, and for other files the keys do, in a fixed order: a document with
// both "object" and "type" is treated as a template. Loading is itself the check, so the loaded
// assets are discarded.
void checkFile(GameApplication& game, const fs::path& file, const std::string& relative) {
  engine::World& world = game.world();
  if (under(relative, "Scenes/")) return world.scenes().checkSceneFile(relative);
  if (under(relative, "Scripts/")) return checkScript(game, file, relative);
  if (under(relative, "StreamingAssets/Data/")) return checkStoreFile(file, relative);
  if (under(relative, "Graphs/")) return (void)world.assets().load<engine::GraphAsset>(relative);
  if (under(relative, "Meshes/")) return (void)world.assets().load<engine::Mesh>(relative);
  const engine::Json document = world.assets().readJson(relative);
  if (!document.is_object()) throw std::runtime_error(relative + ": an asset is a JSON object");
  if (document.contains("object"))
    return world.scenes().checkObject(relative, world.assets().load<engine::ObjectTemplate>(relative)->root);
  if (document.contains("curves")) return (void)world.assets().load<engine::AnimationClip>(relative);
  if (document.contains("layers") && document.contains("parameters"))
    return (void)world.assets().load<engine::AnimatorController>(relative);
  if (document.contains("type")) return (void)world.assets().loadAs(relative, typeid(engine::DataAsset));
  throw std::runtime_error(relative + ": not an asset of any known kind (no \"object\", \"type\", \"curves\" or \"layers\")");
}

// Several files can pull in the same broken asset and raise the same text. The linear search keeps
// the order in which faults were first met.
void note(std::vector<std::string>& errors, const std::string& message) {
  if (std::find(errors.begin(), errors.end(), message) == errors.end()) errors.push_back(message);
}

}  // namespace

std::vector<std::string> ContentCheck::Run(const fs::path& contentDir) {
  std::vector<std::string> errors;
  if (!fs::is_directory(contentDir)) return {"no content folder at " + contentDir.string()};
  // The two settings files are read in separate try blocks, so a fault in the first does not hide
  // one in the second.
  try {
    engine::loadProjectSettings(contentDir);
  } catch (const std::exception& ex) {
    note(errors, ex.what());
  }
  try {
    engine::loadSdkSettings(contentDir);
  } catch (const std::exception& ex) {
    note(errors, ex.what());
  }

  // Declared before the game and therefore destroyed after it, so the folder is still there while
  // the game shuts down.
  ScratchFolder data;
  GameOptions options;
  options.headless = true;
  options.contentDir = contentDir;
  options.dataDir = data.path();
  options.firstScene.clear();
  std::unique_ptr<GameApplication> game;
  try {
    game = std::make_unique<GameApplication>(options);
  } catch (const std::exception& ex) {
    note(errors, ex.what());
    return errors;
  }
  // Each line of the boot error is one fault (the data services, the SDK settings).
  std::string boot = game->bootError();
  // With "a\nb", end is 1: "a" is noted and two characters are erased, leaving "b". Then end is
  // npos and the whole rest is erased. Adding 1 to npos would give 0, erase nothing and loop
  // forever.
  for (size_t end; !boot.empty(); boot.erase(0, end == std::string::npos ? end : end + 1)) {
    end = boot.find('\n');
    note(errors, boot.substr(0, end));
  }

  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(contentDir)) {
    std::error_code ec;
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory iteration has no set order, so sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    const std::string relative = file.lexically_relative(contentDir).generic_string();
    if (relative == "ProjectSettings.json" || relative == engine::kSdkSettingsFile || under(relative, "tools/")) continue;
    try {
      checkFile(*game, file, relative);
    } catch (const std::exception& ex) {
      note(errors, ex.what());
    }
    // A component whose creation failed reports here, too.
    for (const auto& error : game->world().takeContentErrors()) note(errors, error);
  }
  return errors;
}

}  // namespace game
