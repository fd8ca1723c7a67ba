/*
 * Turns scene files into live scenes through a queue of operations, each a small state machine
 * advanced by `step()`. `update()` steps the front operation once per frame, while `loadScene`
 * takes its operation out of the queue and steps it until it is done. A load parses the file,
 * builds the objects into a scene that the operation owns, then `activate()` gives that scene to
 * the world and raises the events. Read and build errors go through `fail()`, and every outcome
 * ends in `finish()`.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/object_builder.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {}

SceneManager::~SceneManager() {
  // A scene that was built but not activated still belongs to its operation, so it is unloaded
  // here while the world can still be called.
  for (auto& op : operations_)
    if (op->pending_) world_.unloadScene(*op->pending_);
}

std::string SceneManager::shortName(const std::string& nameOrPath) {
  std::string name = nameOrPath;
  // "Assets/Scenes/Level1.json" becomes "Level1.json" and then "Level1". The size tests keep a
  // bare ".json" from turning into an empty name, and "Level1.unity.json" loses both endings.
  if (auto slash = name.find_last_of("/\\"); slash != std::string::npos) name = name.substr(slash + 1);
  if (name.size() > 5 && name.ends_with(".json")) name.resize(name.size() - 5);
  if (name.size() > 6 && name.ends_with(".unity")) name.resize(name.size() - 6);
  return name;
}

std::string SceneManager::scenePath(const std::string& name) const { return "Scenes/" + name + ".json"; }

bool SceneManager::sceneExists(const std::string& nameOrPath) const {
  return world_.assets().exists(scenePath(shortName(nameOrPath)));
}

std::vector<std::string> SceneManager::availableScenes() const {
  std::vector<std::string> out;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception. Directory order is unspecified, hence the sort.
  for (const auto& e : std::filesystem::directory_iterator(world_.settings().contentDir / "Scenes", ec))
    if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& nameOrPath, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = shortName(nameOrPath);
  op->path_ = scenePath(op->sceneName_);
  op->mode_ = mode;
  operations_.push_back(op);
  return op;
}

Scene& SceneManager::loadScene(const std::string& nameOrPath, LoadSceneMode mode) {
  auto op = loadSceneAsync(nameOrPath, mode);
  // Out of the queue, the operation does not wait for earlier ones and `update()` cannot step it
  // as well. The local pointer keeps it alive.
  operations_.erase(std::remove(operations_.begin(), operations_.end(), op), operations_.end());
  op->waited_ = true;
  while (!op->done_) step(*op);
  if (op->failed()) throw ContentError(op->error_);
  return *getSceneByName(op->sceneName_);
}

void SceneManager::checkSceneFile(const std::string& path) {
  const Json document = world_.assets().readJson(path);
  if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
    throw ContentError(path + ": a scene needs an \"objects\" array");
  // This scene is never attached to the world. Both the normal and the failing exit unload it
  // before the pointer frees it, and the original exception is passed on.
  auto scene = std::make_unique<Scene>(world_, shortName(path), path);
  try {
    ObjectBuilder builder(world_, path);
    for (const Json& object : document["objects"]) builder.build(object, *scene, nullptr);
    builder.finish();
  } catch (...) {
    world_.unloadScene(*scene);
    throw;
  }
  world_.unloadScene(*scene);
}

void SceneManager::checkObject(const std::string& file, const Json& object) {
  auto scene = std::make_unique<Scene>(world_, "check", file);
  try {
    ObjectBuilder builder(world_, file);
    builder.build(object, *scene, nullptr);
    builder.finish();
  } catch (...) {
    world_.unloadScene(*scene);
    throw;
  }
  world_.unloadScene(*scene);
}

std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->kind_ = AsyncOperation::Kind::Unload;
  op->sceneName_ = shortName(name);
  operations_.push_back(op);
  return op;
}

// The persistent scene is skipped, so it can be neither found nor unloaded by name.
Scene* SceneManager::getSceneByName(const std::string& name) const {
  const std::string wanted = shortName(name);
  for (Scene* s : world_.loadedScenes())
    if (s->name() == wanted && s != &world_.persistentScene()) return s;
  return nullptr;
}

Scene* SceneManager::activeScene() const { return world_.activeScene(); }

bool SceneManager::setActiveScene(Scene& scene) {
  if (!scene.isLoaded()) return false;
  world_.setActiveScene(&scene);
  return true;
}

std::vector<std::string> SceneManager::loadedSceneNames() const {
  std::vector<std::string> out;
  for (Scene* s : world_.loadedScenes())
    if (s != &world_.persistentScene()) out.push_back(s->name());
  return out;
}

void SceneManager::update() {
  // Operations run one stage per frame, in the order they were asked for; each waits
  // for the ones before it, as a real loader's queue does.
  if (operations_.empty()) return;
  // The copy keeps the operation alive while its listeners run. Operations they queue go to the
  // back, so `begin()` is still this one when it is erased.
  auto op = operations_.front();
  step(*op);
  if (op->done_) operations_.erase(operations_.begin());
}

void SceneManager::fail(AsyncOperation& op, const std::string& error) {
  op.error_ = error;
  Log::error("Scene '{0}' failed to load: {1}", op.sceneName_, error);
  if (!op.waited_) world_.reportContentError("scene '" + op.sceneName_ + "' failed to load: " + error);
  // Set only when building failed; a failed read has no scene to discard.
  if (op.pending_) {
    world_.unloadScene(*op.pending_);
    op.pending_.reset();
  }
  finish(op);
}

void SceneManager::finish(AsyncOperation& op) {
  // Set before the event so that listeners already see the operation as done.
  op.done_ = true;
  op.stage_ = AsyncOperation::Stage::Finished;
  op.completed.raise(op);
}

void SceneManager::step(AsyncOperation& op) {
  if (op.kind_ == AsyncOperation::Kind::Unload) {
    if (Scene* s = getSceneByName(op.sceneName_)) {
      // Copied first so that the event does not read the name from an unloaded scene.
      const std::string name = s->name();
      world_.unloadScene(*s);
      sceneUnloaded.raise(name);
    } else {
      // The operation still completes with progress 1; `failed()` tells the caller that nothing
      // was unloaded.
      op.error_ = "scene '" + op.sceneName_ + "' is not loaded";
    }
    op.progress_ = 1;
    finish(op);
    return;
  }
  switch (op.stage_) {
    case AsyncOperation::Stage::Read:
      if (!world_.assets().exists(op.path_)) {
        fail(op, "no scene '" + op.sceneName_ + "' in the content folder (" + op.path_ + ")");
        return;
      }
      try {
        op.document_ = world_.assets().readJson(op.path_);
        if (!op.document_.is_object() || !op.document_.contains("objects") || !op.document_["objects"].is_array())
          throw ContentError(op.path_ + ": a scene needs an \"objects\" array");
      } catch (const std::exception& ex) {
        fail(op, ex.what());
        return;
      }
      op.progress_ = 0.3f;
      op.stage_ = AsyncOperation::Stage::Build;
      return;
    case AsyncOperation::Stage::Build:
      try {
        // Stored in the operation before anything is built, so `fail()` can unload a half-built
        // scene.
        op.pending_ = std::make_unique<Scene>(world_, op.sceneName_, op.path_);
        ObjectBuilder builder(world_, op.path_);
        for (const Json& object : op.document_["objects"]) builder.build(object, *op.pending_, nullptr);
        builder.finish();
      } catch (const std::exception& ex) {
        fail(op, ex.what());
        return;
      }
      // Drops the parsed file now, as activation may be held back for many frames.
      op.document_ = Json();
      op.progress_ = 0.9f;
      op.stage_ = AsyncOperation::Stage::Activate;
      return;
    case AsyncOperation::Stage::Activate:
      // The stage stays the same, so this is asked again every frame, and operations queued behind
      // this one wait too.
      if (!op.allowSceneActivation) return;
      activate(op);
      return;
    case AsyncOperation::Stage::Finished:
      return;
  }
}

void SceneManager::activate(AsyncOperation& op) {
  if (op.mode_ == LoadSceneMode::Single) {
    // Pointers and names are gathered before unloading, as the names are needed for the events
    // raised after all these scenes are gone.
    std::vector<Scene*> others;
    std::vector<std::string> names;
    for (Scene* s : world_.loadedScenes()) {
      if (s == &world_.persistentScene()) continue;
      others.push_back(s);
      names.push_back(s->name());
    }
    world_.unloadScenes(others);
    for (const std::string& name : names) sceneUnloaded.raise(name);
  }
  Scene& scene = world_.attachScene(std::move(op.pending_));
  // A count of 2 is the persistent scene plus this one, so an additive load with no other scene
  // present also becomes active. With a count of 3 the active scene stays as it was.
  if (op.mode_ == LoadSceneMode::Single || world_.loadedScenes().size() == 2) world_.setActiveScene(&scene);
  try {
    sceneBuilding.raise(scene);
  } catch (const std::exception& ex) {
    const std::string name = scene.name();
    world_.unloadScene(scene);
    op.error_ = ex.what();
    Log::error("Scene '{0}' failed to load: {1}", name, op.error_);
    if (!op.waited_) world_.reportContentError("scene '" + name + "' failed to load: " + op.error_);
    finish(op);
    return;
  }
  // Releasing a root can run component hooks. `rootObjects()` returned a copy, so roots added by
  // them do not disturb this loop.
  for (SceneObject* root : scene.rootObjects()) root->setActivationHeld(false);
  op.progress_ = 1;
  // Listeners of `completed` are called before those of `sceneLoaded`.
  finish(op);
  sceneLoaded.raise(scene);
}

}  // namespace engine
