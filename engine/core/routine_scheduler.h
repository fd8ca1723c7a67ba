#pragma once
// Runs the routines of one world and resumes them at the right point of the frame.
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait. Returns an empty handle when it ended there.
  RoutineHandle start(Component* owner, Routine routine);
  void stop(RoutineHandle handle);
  void stopAll(const Component* owner);
  bool isRunning(RoutineHandle handle) const;
  size_t runningCount() const;

  // After the per-frame hooks: one-frame, seconds and predicate waits.
  void resumeFrame();
  // After the late hooks: end-of-frame waits.
  void resumeEndOfFrame();

  // Called by awaiters while a routine of this scheduler runs.
  void suspendCurrent(std::coroutine_handle<> leaf, RoutineWaitRequest request);

 private:
  struct Entry {
    uint64_t id = 0;
    Component* owner = nullptr;
    Routine routine;
    std::coroutine_handle<> leaf;
    RoutineWaitRequest wait;
    double deadline = 0;
    uint64_t suspendedFrame = 0;
    bool finished = false;
    bool running = false;
    bool stopRequested = false;
  };
  bool due(const Entry& entry, bool endOfFrame) const;
  void resume(Entry& entry);
  void sweep();

  const Time& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
  int resumeDepth_ = 0;
};

}  // namespace engine
