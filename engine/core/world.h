#pragma once
// The world: every loaded scene, the clock, the frame loop, routines, the destroy queue
// and the systems (physics, animation, ...) that modules add to it.
//
// Frame order: frame begin (input, scene loads) -> zero or more physics steps
// (physics-step hooks, fixed tweens, simulation and its callbacks) -> per-frame hooks
// -> routines waiting for a frame, seconds or a predicate -> animation -> late hooks
// and late tweens -> render -> end-of-frame routines.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world_system.h"

namespace engine {

class Scene;
class SceneManager;
class Assets;

struct WorldSettings {
  std::filesystem::path contentDir;  // authored content: Scenes/, Templates/, Resources/, StreamingAssets/
  std::filesystem::path dataDir;     // the persistent data folder
  float fixedDeltaTime = 0.01f;
  uint64_t seed = 1;
};

class World {
 public:
  explicit World(WorldSettings settings = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The most recently created world that is still alive.
  static World* current();

  const WorldSettings& settings() const { return settings_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  RoutineScheduler& routines() { return routines_; }
  Random& random() { return random_; }
  SceneManager& scenes() { return *scenes_; }
  Assets& assets() { return *assets_; }

  // Objects. Without a parent a new object goes to the active scene.
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  // A new root object in `scene`; a held object stays inactive until released.
  SceneObject& createRootObject(Scene& scene, std::string name, bool held);
  // Destruction happens after the current phase of the frame (or at once outside a frame).
  void destroy(SceneObject& object);
  void destroy(Component& component);
  void destroyImmediate(SceneObject& object);
  void destroyImmediate(Component& component);
  // Keeps an object (a root) alive across single scene loads.
  void dontDestroyOnLoad(SceneObject& object);

  Scene* activeScene() const;
  Scene& persistentScene() const { return *persistent_; }
  // Every loaded scene, persistent scene last.
  std::vector<Scene*> loadedScenes() const;

  // Queries across all loaded scenes.
  template <typename T>
  T* findFirst(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> findAll(bool includeInactive = false) const;
  SceneObject* findObject(std::string_view path) const;

  // Systems.
  template <typename T, typename... Args>
  T& addSystem(Args&&... args);
  template <typename T>
  T* system() const;

  // Runs one frame of `deltaSeconds` real time.
  void runFrame(float deltaSeconds);
  bool inFrame() const { return inFrame_; }
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Faults of the content found while the game runs, which a designer must see: a scene
  // that does not load (or a template, graph, animation or field it pulls in), a
  // component whose onCreate or onStart throws. Each is also logged as an error. The
  // application takes them after every frame: a headless run ends with exit code 1, a
  // window shows them and goes back to the menu.
  void reportContentError(std::string message) { contentErrors_.push_back(std::move(message)); }
  std::vector<std::string> takeContentErrors() { return std::exchange(contentErrors_, {}); }

  // Raised after each frame (traces, tests).
  Event<> frameEnded;

  // Used by components and objects.
  void registerComponent(Component& component);
  void unregisterComponent(Component& component);
  void forgetComponent(Component& component);
  Scene& attachScene(std::unique_ptr<Scene> scene);
  void unloadScene(Scene& scene);
  // Unloads several scenes as one: all their objects are disabled and see onDestroy
  // before any of them is freed.
  void unloadScenes(const std::vector<Scene*>& scenes);
  void setActiveScene(Scene* scene) { active_ = scene; }

 private:
  struct HookList {
    std::vector<Component*> items;
    bool dirty = false;
  };
  void runHookList(HookList& list, void (Component::*hook)(), const char* name);
  void compact(HookList& list, int Component::*slot);
  void runPendingStarts();
  void flushDestroyed();
  void destroyObjectNow(SceneObject& object);
  void destroyComponentNow(Component& component);
  void callOnDestroy(SceneObject& object);
  void forEachSystem(void (WorldSystem::*phase)());

  WorldSettings settings_;
  Time time_;
  RoutineScheduler routines_;
  Random random_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  Scene* active_ = nullptr;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Assets> assets_;
  std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> systems_;
  HookList updates_, lates_, fixeds_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<SceneObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  World* previous_ = nullptr;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  std::vector<std::string> contentErrors_;
};

template <typename T>
T* World::findFirst(bool includeInactive) const {
  for (Scene* s : loadedScenes())
    for (SceneObject* root : s->rootObjects())
      if (T* t = root->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> World::findAll(bool includeInactive) const {
  std::vector<T*> out;
  for (Scene* s : loadedScenes())
    for (SceneObject* root : s->rootObjects())
      for (T* t : root->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <typename T, typename... Args>
T& World::addSystem(Args&&... args) {
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *owned;
  systems_.emplace_back(typeid(T), std::move(owned));
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a.second->order() < b.second->order(); });
  return ref;
}

template <typename T>
T* World::system() const {
  // The same type's name is one string in one program: comparing its address first
  // spares the name comparisons with every system before the one asked for (queries
  // look their system up on every call).
  const char* name = typeid(T).name();
  for (const auto& [type, s] : systems_)
    if (type.name() == name) return static_cast<T*>(s.get());
  for (const auto& [type, s] : systems_)
    if (type == typeid(T)) return static_cast<T*>(s.get());
  for (const auto& [type, s] : systems_)
    if (auto* t = dynamic_cast<T*>(s.get())) return t;
  return nullptr;
}

}  // namespace engine
