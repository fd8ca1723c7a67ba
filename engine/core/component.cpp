/*
 * Drives a component's life cycle. refreshState() compares whether the component should be running
 * (created, enabled and active in the hierarchy) with the stored effective_ flag, and on a change
 * registers or unregisters it with the world and calls the matching hook. Hooks go through
 * runHook(), which keeps their exceptions from reaching the caller.
 */
#include "engine/core/component.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }
const std::string& Component::name() const { return object_->name(); }

std::string Component::typeName() const { return type_ ? type_->name : typeNameOf(typeid(*this)); }

std::string Component::debugName() const { return (object_ ? object_->name() : std::string("?")) + " (" + typeName() + ")"; }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an object only the flag is stored; it takes effect at a later refresh.
  if (object_) refreshState();
}

namespace {
// A component that cannot be created or started is broken content, like a bad field.
bool startsThis(const char* hookName) {
  return std::string_view(hookName) == "onCreate" || std::string_view(hookName) == "onStart";
}
}  // namespace

void Component::runHook(void (Component::*hook)(), const char* hookName) {
  try {
    (this->*hook)();
  } catch (const std::exception& ex) {
    Log::error("Exception in {0}.{1}: {2}", debugName(), hookName, ex.what());
    // Reporting needs the world, which is reached through the object, hence the check on object_.
    if (startsThis(hookName) && object_) world().reportContentError(debugName() + "." + hookName + ": " + ex.what());
  } catch (...) {
    Log::error("Exception in {0}.{1}", debugName(), hookName);
    if (startsThis(hookName) && object_) world().reportContentError(debugName() + "." + hookName + " failed");
  }
}

void Component::refreshState() {
  if (destroying_) return;
  const bool active = object_->activeInHierarchy();
  if (active && !created_) {
    // Set before the hook runs, so a nested refresh cannot call onCreate twice; a hook that throws
    // is not retried either.
    created_ = true;
    runHook(&Component::onCreate, "onCreate");
    // onCreate may have destroyed the component or deactivated its object.
    if (destroying_ || !object_->activeInHierarchy()) return;
  }
  const bool effective = created_ && enabled_ && object_->activeInHierarchy();
  if (effective == effective_) return;
  // Stored before the hooks, so onEnable can already start routines and a nested refresh sees the
  // new state.
  effective_ = effective;
  World& w = world();
  if (effective) {
    w.registerComponent(*this);
    runHook(&Component::onEnable, "onEnable");
  } else {
    w.unregisterComponent(*this);
    w.routines().stopAll(this);
    runHook(&Component::onDisable, "onDisable");
  }
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (!effective_) {
    Log::error("{0}: a routine cannot start on a component that is disabled or inactive", debugName());
    return {};
  }
  return world().routines().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) { world().routines().stop(handle); }

void Component::stopAllRoutines() { world().routines().stopAll(this); }

}  // namespace engine
