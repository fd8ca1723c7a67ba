#pragma once
// Scenes by name from the content folder ("Scenes/<Name>.json"), loaded single or
// additively over several frames.
//
// A load reads the file in its first frame, builds the objects (held inactive) in the
// next, and reaches progress 0.9. It activates when `allowSceneActivation` is set:
// a single load first unloads every other scene (the persistent scene survives), the
// `sceneBuilding` event lets modules install the scene's services and inject its
// components, then the objects are released (creation and enable hooks run) and the
// operation is done with progress 1.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"

namespace engine {

class Scene;
class World;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& sceneName() const { return sceneName_; }
  // While false, loading stops at progress 0.9 and the scene does not activate.
  bool allowSceneActivation = true;
  Event<AsyncOperation&> completed;

 private:
  friend class SceneManager;
  enum class Kind { Load, Unload } kind_ = Kind::Load;
  enum class Stage { Read, Build, Activate, Finished } stage_ = Stage::Read;
  std::string sceneName_;
  std::string path_;
  LoadSceneMode mode_ = LoadSceneMode::Additive;
  Json document_;
  std::unique_ptr<Scene> pending_;
  float progress_ = 0;
  bool done_ = false;
  bool waited_ = false;  // loadScene: the caller gets the error as an exception
  std::string error_;
};

class SceneManager {
 public:
  explicit SceneManager(World& world);
  ~SceneManager();

  // "Level1", "Scenes/Level1" and "Assets/Scenes/Level1.json" all name the scene "Level1".
  static std::string shortName(const std::string& nameOrPath);
  bool sceneExists(const std::string& nameOrPath) const;
  std::vector<std::string> availableScenes() const;

  std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads at once (start-up, tests). Throws ContentError when the scene cannot load.
  Scene& loadScene(const std::string& nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> unloadSceneAsync(const std::string& name);
  // Builds the objects of a scene file (`path` relative to the content folder), or one
  // object of the scene-object format (a template), into a scene that is never
  // activated, then discards it: every file, object, component, field and reference is
  // read, nothing starts. Throws ContentError naming what is wrong.
  void checkSceneFile(const std::string& path);
  void checkObject(const std::string& file, const Json& object);

  Scene* getSceneByName(const std::string& name) const;
  bool isLoaded(const std::string& name) const { return getSceneByName(name) != nullptr; }
  Scene* activeScene() const;
  bool setActiveScene(Scene& scene);
  std::vector<std::string> loadedSceneNames() const;
  bool busy() const { return !operations_.empty(); }

  // After a scene's objects are built, before any of them starts.
  Event<Scene&> sceneBuilding;
  Event<Scene&> sceneLoaded;
  Event<const std::string&> sceneUnloaded;

  // Advances pending operations; the world calls it at the start of each frame.
  void update();

 private:
  void step(AsyncOperation& op);
  void fail(AsyncOperation& op, const std::string& error);
  void activate(AsyncOperation& op);
  void finish(AsyncOperation& op);
  std::string scenePath(const std::string& shortName) const;

  World& world_;
  std::vector<std::shared_ptr<AsyncOperation>> operations_;
};

}  // namespace engine
