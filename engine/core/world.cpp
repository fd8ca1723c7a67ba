/*
 * Drives the frame and controls the lifetime of scenes, objects and components. Components
 * register in hook lists when they become effective, and runFrame() walks those lists phase by
 * phase, starting pending components before they get any hook. Destruction asked for during a
 * frame is queued and carried out by flushDestroyed() between phases, so objects stay valid while
 * a phase runs. Hook lists keep empty slots until that flush, which keeps the indexes of a running
 * loop stable.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace engine {
namespace {
// Worlds nest: each one remembers the world that was current when it was built and puts it back on
// destruction.
World* currentWorld = nullptr;
}

World::World(WorldSettings settings)
    : settings_(std::move(settings)), routines_(time_), random_(settings_.seed), previous_(currentWorld) {
  currentWorld = this;
  time_.setFixedDeltaTime(settings_.fixedDeltaTime);
  persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", "");
  // Set by hand because this scene does not pass through attachScene(); it is held apart from
  // loaded_.
  persistent_->loaded_ = true;
  assets_ = std::make_unique<Assets>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
}

World::~World() {
  // Scenes go first (their components may still call into systems), then systems.
  unloadScenes(loadedScenes());
  scenes_.reset();
  systems_.clear();
  assets_.reset();
  if (currentWorld == this) currentWorld = previous_;
}

World* World::current() { return currentWorld; }

Scene* World::activeScene() const {
  if (active_) return active_;
  // Without a chosen scene the first loaded one serves, and with none loaded the persistent scene,
  // so new root objects have a home.
  return loaded_.empty() ? persistent_.get() : loaded_.front().get();
}

std::vector<Scene*> World::loadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : loaded_) out.push_back(s.get());
  out.push_back(persistent_.get());
  return out;
}

SceneObject& World::createObject(std::string name, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& object = *owned;
  if (parent) {
    object.scene_ = parent->scene_;
    parent->adopt(std::move(owned));
  } else {
    Scene* scene = activeScene();
    object.scene_ = scene;
    scene->roots_.push_back(std::move(owned));
  }
  // Done last, once the object is linked to its parent and scene, because activation depends on
  // the ancestors.
  object.refreshActivation();
  return object;
}

SceneObject& World::createRootObject(Scene& scene, std::string name, bool held) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& object = *owned;
  object.scene_ = &scene;
  object.held_ = held;
  scene.roots_.push_back(std::move(owned));
  object.refreshActivation();
  return object;
}

void World::dontDestroyOnLoad(SceneObject& object) {
  // The whole tree moves, even when a child is passed in. Only ownership changes hands, so
  // references to the objects stay valid, but each object's scene pointer must be updated.
  SceneObject& root = object.transform().root().object();
  if (root.scene_ == persistent_.get()) return;
  std::unique_ptr<SceneObject> owned = root.detach();
  if (!owned) return;
  persistent_->roots_.push_back(std::move(owned));
  root.visit([&](SceneObject& o) { o.scene_ = persistent_.get(); });
}

Scene& World::attachScene(std::unique_ptr<Scene> scene) {
  Scene& ref = *scene;
  ref.loaded_ = true;
  loaded_.push_back(std::move(scene));
  return ref;
}

void World::unloadScene(Scene& scene) { unloadScenes({&scene}); }

void World::unloadScenes(const std::vector<Scene*>& scenes) {
  // Three passes, so that hooks may still reach the other objects being unloaded with
  // them (a service in one scene that a component of another scene unsubscribes from):
  // every object is disabled, then every onDestroy runs, and only then is memory freed.
  for (Scene* scene : scenes)
    for (const auto& system : systems_) system.second->sceneUnloading(*scene);
  for (Scene* scene : scenes)
    for (SceneObject* root : scene->rootObjects()) {
      // With the flag set, a hook that calls destroy() on this root during the unload has no
      // effect.
      root->destroyRequested_ = true;
      root->refreshActivation();
    }
  for (Scene* scene : scenes)
    for (SceneObject* root : scene->rootObjects()) callOnDestroy(*root);
  // The list is read again on each turn because destroyObjectNow() detaches the root from it. The
  // onDestroy hooks have already run, and destroying_ keeps them from running twice.
  for (Scene* scene : scenes) {
    while (!scene->roots_.empty()) destroyObjectNow(*scene->roots_.back());
    scene->extensions_.clear();
    scene->loaded_ = false;
    if (active_ == scene) active_ = nullptr;
  }
  // The persistent scene is emptied like the others, but its Scene object stays with persistent_.
  for (Scene* scene : scenes)
    if (scene != persistent_.get()) std::erase_if(loaded_, [&](const auto& s) { return s.get() == scene; });
}

void World::destroy(SceneObject& object) {
  if (object.destroyRequested_) return;
  if (!inFrame_) {
    destroyImmediate(object);
    return;
  }
  // The object stays alive and keeps its activation until the next flush, though destroyed() is
  // true at once. The flag also stops a second request from queueing it again.
  object.destroyRequested_ = true;
  destroyObjects_.emplace_back(object);
}

void World::destroy(Component& component) {
  if (component.destroying_) return;
  if (!inFrame_) {
    destroyImmediate(component);
    return;
  }
  // The same component may be queued twice: the first entry frees it, and the second Ref then
  // gives null.
  destroyComponents_.emplace_back(component);
}

void World::destroyImmediate(SceneObject& object) { destroyObjectNow(object); }
void World::destroyImmediate(Component& component) { destroyComponentNow(component); }

void World::callOnDestroy(SceneObject& object) {
  // Children go before their parent. Components marked destroying_ are skipped, and those never
  // created get no onDestroy.
  for (size_t i = 0; i < object.children_.size(); ++i) callOnDestroy(*object.children_[i]);
  for (auto& c : object.components_) {
    if (c->destroying_) continue;
    c->destroying_ = true;
    if (c->created_) c->runHook(&Component::onDestroy, "onDestroy");
  }
}

void World::destroyObjectNow(SceneObject& object) {
  object.destroyRequested_ = true;
  object.refreshActivation();  // disables every component below
  callOnDestroy(object);
  // Taken out of the hierarchy before it is freed, so no parent or scene lists an object under
  // destruction.
  std::unique_ptr<SceneObject> owned = object.detach();
  owned.reset();
}

void World::destroyComponentNow(Component& component) {
  if (component.destroying_) return;
  if (component.effective_) {
    // The component leaves the hook lists and its routines stop before onDisable runs, so neither
    // can call into it afterwards.
    component.effective_ = false;
    unregisterComponent(component);
    routines_.stopAll(&component);
    component.runHook(&Component::onDisable, "onDisable");
  }
  component.destroying_ = true;
  if (component.created_) component.runHook(&Component::onDestroy, "onDestroy");
  // Repeats the clean-up because onDisable or onDestroy may have started new routines.
  // Unregistering twice is harmless: freed slots are -1.
  forgetComponent(component);
  auto& list = component.object_->components_;
  // Erasing the owning pointer frees the component, so the reference must not be used after this.
  std::erase_if(list, [&](const auto& c) { return c.get() == &component; });
}

void World::registerComponent(Component& c) {
  auto add = [](HookList& list, int& slot, Component& comp) {
    slot = static_cast<int>(list.items.size());
    list.items.push_back(&comp);
  };
  if (c.hooks_ & kHookUpdate) add(updates_, c.updateSlot_, c);
  if (c.hooks_ & kHookLateUpdate) add(lates_, c.lateSlot_, c);
  if (c.hooks_ & kHookFixedUpdate) add(fixeds_, c.fixedSlot_, c);
  // Once queued, a component stays queued until it starts: one that is switched on and
  // off again before its first frame (a pooled object handed out and back) is queued once.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    pendingStarts_.emplace_back(c);
  }
}

void World::unregisterComponent(Component& c) {
  auto remove = [](HookList& list, int& slot) {
    if (slot < 0) return;
    // The slot is emptied, not erased, because runHookList() may be walking this list; erasing
    // would shift later components and make it skip one.
    list.items[static_cast<size_t>(slot)] = nullptr;
    list.dirty = true;
    slot = -1;
  };
  remove(updates_, c.updateSlot_);
  remove(lates_, c.lateSlot_);
  remove(fixeds_, c.fixedSlot_);
}

void World::forgetComponent(Component& c) {
  unregisterComponent(c);
  routines_.stopAll(&c);
}

// Closes the gaps in order: [A, null, C] becomes [A, C] and C's slot goes from 2 to 1. It must not
// run while the list is being walked.
void World::compact(HookList& list, int Component::*slot) {
  if (!list.dirty) return;
  size_t out = 0;
  for (size_t i = 0; i < list.items.size(); ++i) {
    if (Component* c = list.items[i]) {
      list.items[out] = c;
      c->*slot = static_cast<int>(out);
      ++out;
    }
  }
  list.items.resize(out);
  list.dirty = false;
}

void World::runHookList(HookList& list, void (Component::*hook)(), const char* name) {
  const size_t count = list.items.size();  // components enabled during the phase wait for the next
  for (size_t i = 0; i < count; ++i) {
    // Components lie apart in memory; asking for the next ones early overlaps the misses.
    if (i + 2 < count) __builtin_prefetch(list.items[i + 2]);
    Component* c = list.items[i];
    if (!c || !c->started_) continue;  // nothing runs before its onStart
    // An exception is logged and the loop goes on, so one failing component does not cost the
    // others their turn.
    try {
      (c->*hook)();
    } catch (const std::exception& ex) {
      Log::error("Exception in {0}.{1}: {2}", c->debugName(), name, ex.what());
    } catch (...) {
      Log::error("Exception in {0}.{1}", c->debugName(), name);
    }
  }
}

void World::runPendingStarts() {
  // Starting may enable more components; they start in the same pass.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i].get();
    if (!c || c->started_ || !c->effective_) continue;
    // Set before the hook runs, so onStart is not called again even if it fails or re-enters this
    // pass.
    c->started_ = true;
    c->runHook(&Component::onStart, "onStart");
  }
  // Components switched off before starting stay queued. Their startQueued_ is still true, so
  // registerComponent() would not add them again if they were dropped here.
  std::erase_if(pendingStarts_, [](const Ref<Component>& r) {
    Component* c = r.get();
    return !c || c->started_;
  });
}

void World::flushDestroyed() {
  // Hooks run by the destruction may ask for more. Each round moves the lists out before walking
  // them, so new requests land in fresh lists and are handled in the next round.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& ref : objects)
      if (SceneObject* o = ref.get()) destroyObjectNow(*o);
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : components)
      if (Component* c = ref.get()) destroyComponentNow(*c);
  }
  // runFrame() flushes between phases, when no hook list is being walked.
  compact(updates_, &Component::updateSlot_);
  compact(lates_, &Component::lateSlot_);
  compact(fixeds_, &Component::fixedSlot_);
}

void World::forEachSystem(void (WorldSystem::*phase)()) {
  for (size_t i = 0; i < systems_.size(); ++i) {
    WorldSystem* s = systems_[i].second.get();
    try {
      (s->*phase)();
    } catch (const std::exception& ex) {
      Log::error("Exception in system {0}: {1}", typeNameOf(systems_[i].first), ex.what());
    }
  }
}

void World::runFrame(float deltaSeconds) {
  inFrame_ = true;
  ++time_.frameCount_;
  time_.unscaledDeltaTime_ = deltaSeconds;
  time_.unscaledTime_ += deltaSeconds;
  // A hitch of 0.5 s with a maximum of 0.3333333 and a time scale of 0.5 gives a deltaTime of
  // about 0.167, while the unscaled clock advances by the full 0.5. The cap also limits how many
  // physics steps one long frame can cause.
  time_.deltaTime_ = std::min(deltaSeconds, time_.maximumDeltaTime_) * time_.timeScale_;
  time_.time_ += time_.deltaTime_;

  forEachSystem(&WorldSystem::frameBegin);
  scenes_->update();
  flushDestroyed();

  // Physics steps catch the fixed clock up with the scaled clock.
  const double step = time_.fixedDeltaTime_;
  // With a step of 0.01 and the scaled clock moving from 0 to 0.025, two steps run and 0.005 is
  // left for later frames. The small tolerance keeps rounding from delaying a step that is due.
  while (time_.fixedTime_ + step <= time_.time_ + 1e-7) {
    time_.inFixedStep_ = true;
    time_.fixedTime_ += step;
    runPendingStarts();
    runHookList(fixeds_, &Component::fixedUpdate, "fixedUpdate");
    forEachSystem(&WorldSystem::fixedUpdate);
    forEachSystem(&WorldSystem::simulate);
    // Cleared before the flush, so destruction hooks see the frame's clock and deltaTime again.
    time_.inFixedStep_ = false;
    flushDestroyed();
  }

  runPendingStarts();
  runHookList(updates_, &Component::update, "update");
  forEachSystem(&WorldSystem::update);
  flushDestroyed();

  routines_.resumeFrame();
  flushDestroyed();

  forEachSystem(&WorldSystem::animate);
  runHookList(lates_, &Component::lateUpdate, "lateUpdate");
  forEachSystem(&WorldSystem::lateUpdate);
  flushDestroyed();

  forEachSystem(&WorldSystem::render);
  routines_.resumeEndOfFrame();
  flushDestroyed();
  forEachSystem(&WorldSystem::frameEnd);
  flushDestroyed();
  // Cleared before the event is raised: a destroy() call from a listener takes effect at once
  // instead of waiting for the next frame's flush.
  inFrame_ = false;
  frameEnded.raise();
}

}  // namespace engine

namespace engine {

SceneObject* World::findObject(std::string_view path) const {
  auto findIn = [](const Scene& scene, std::string_view p) -> SceneObject* {
    auto slash = p.find('/');
    std::string_view rootName = p.substr(0, slash);
    // Roots may share a name, so a root without the rest of the path does not end the search.
    for (SceneObject* root : scene.rootObjects()) {
      if (root->name() != rootName) continue;
      if (slash == std::string_view::npos) return root;
      if (SceneObject* found = root->find(p.substr(slash + 1))) return found;
    }
    return nullptr;
  };
  const auto scenes = loadedScenes();
  // The first part is tried as a scene name, then as a root object. "Main/Player" finds Player in
  // a scene called Main, or else a child Player of a root called Main. The persistent scene is
  // searched last each time.
  if (auto slash = path.find('/'); slash != std::string_view::npos) {
    for (Scene* s : scenes)
      if (s->name() == path.substr(0, slash))
        if (SceneObject* found = findIn(*s, path.substr(slash + 1))) return found;
  }
  for (Scene* s : scenes)
    if (SceneObject* found = findIn(*s, path)) return found;
  return nullptr;
}

}  // namespace engine
