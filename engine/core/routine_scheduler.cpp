/*
 * Keeps one entry per started routine, holding the coroutine to resume next and what it waits for.
 * While a routine is being resumed, thread-local pointers name its entry: an awaiter reached in
 * that time records its wait through them, and the final awaiter sets the finished flag through
 * them. The frame passes resume the entries that are due. Finished entries are erased only when no
 * resume is on the stack, which keeps the references and indexes held further up the stack valid.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The scheduler and routine being resumed now. Everything runs on the main thread;
// nested resumes (a routine starting another) save and restore these.
thread_local RoutineScheduler* currentScheduler = nullptr;
thread_local bool* currentFinished = nullptr;
thread_local void* currentEntry = nullptr;

}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // A nested routine passes control straight back to the one that awaited it. Only the outermost
  // routine has no continuation, so only its end marks the entry as finished.
  if (auto parent = h.promise().continuation) return parent;
  if (currentFinished) *currentFinished = true;
  return std::noop_coroutine();
}

void detail::suspendCurrentRoutine(std::coroutine_handle<> leaf, RoutineWaitRequest request) {
  if (!currentScheduler) throw std::logic_error("a routine waited outside the routine scheduler");
  currentScheduler->suspendCurrent(leaf, std::move(request));
}

RoutineScheduler::~RoutineScheduler() { entries_.clear(); }

RoutineHandle RoutineScheduler::start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = owner;
  // Must be read before the move below, which empties `routine.handle_`.
  entry->leaf = routine.handle_;
  entry->routine = std::move(routine);
  // Entries live on the heap, so this reference survives when the routine starts others and
  // `entries_` reallocates.
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  resume(e);
  if (e.finished) return {};
  return RoutineHandle{e.id};
}

void RoutineScheduler::suspendCurrent(std::coroutine_handle<> leaf, RoutineWaitRequest request) {
  auto* e = static_cast<Entry*>(currentEntry);
  if (!e) throw std::logic_error("no running routine to suspend");
  // The innermost waiting coroutine: if A awaits B and B waits, B is resumed directly and its end
  // continues A.
  e->leaf = leaf;
  e->wait = std::move(request);
  e->suspendedFrame = time_.frameCount();
  // At scaled time 10, a wait of 0.5 gives deadline 10.5, and the first later frame at or past it
  // resumes the routine.
  if (e->wait.kind == RoutineWait::ScaledSeconds) e->deadline = time_.time() + e->wait.seconds;
  if (e->wait.kind == RoutineWait::UnscaledSeconds) e->deadline = time_.unscaledTime() + e->wait.seconds;
}

void RoutineScheduler::resume(Entry& entry) {
  RoutineScheduler* savedScheduler = currentScheduler;
  bool* savedFinished = currentFinished;
  void* savedEntry = currentEntry;
  currentScheduler = this;
  currentFinished = &entry.finished;
  currentEntry = &entry;
  entry.running = true;
  ++resumeDepth_;
  entry.leaf.resume();
  --resumeDepth_;
  entry.running = false;
  currentScheduler = savedScheduler;
  currentFinished = savedFinished;
  currentEntry = savedEntry;

  auto& promise = entry.routine.handle_.promise();
  // What the routine body throws is kept in its promise rather than leaving `resume()`, so the
  // state above is restored first. It is logged here and does not reach the frame loop.
  if (entry.finished && promise.exception) {
    try {
      std::rethrow_exception(promise.exception);
    } catch (const std::exception& ex) {
      Log::error("Exception in a routine of {0}: {1}", entry.owner ? entry.owner->debugName() : "<none>", ex.what());
    } catch (...) {
      Log::error("Exception in a routine of {0}", entry.owner ? entry.owner->debugName() : "<none>");
    }
  }
  // A coroutine cannot be destroyed while it executes, so a stop requested during the run takes
  // effect only now.
  if (entry.stopRequested) entry.finished = true;
}

bool RoutineScheduler::due(const Entry& e, bool endOfFrame) const {
  if (e.finished || e.running) return false;
  // No frame check here: an end-of-frame wait begun this frame resumes at the end of this same
  // frame.
  if (endOfFrame) return e.wait.kind == RoutineWait::EndOfFrame;
  // Waits that began this frame resume in a later one.
  if (e.suspendedFrame >= time_.frameCount() && e.wait.kind != RoutineWait::EndOfFrame) return false;
  switch (e.wait.kind) {
    case RoutineWait::NextFrame: return true;
    case RoutineWait::ScaledSeconds: return time_.time() >= e.deadline;
    case RoutineWait::UnscaledSeconds: return time_.unscaledTime() >= e.deadline;
    case RoutineWait::Until: return !e.wait.predicate || e.wait.predicate();
    default: return false;
  }
}

void RoutineScheduler::resumeFrame() {
  // Routines started while resuming are appended; they already ran to their first wait.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    bool ready = false;
    // A predicate that throws leaves `ready` false, so the routine keeps waiting and is asked
    // again next frame.
    try {
      ready = due(e, false);
    } catch (const std::exception& ex) {
      Log::error("Exception in a routine's wait condition: {0}", ex.what());
    }
    if (ready) resume(e);
  }
  sweep();
}

void RoutineScheduler::resumeEndOfFrame() {
  const size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (due(e, true)) resume(e);
  }
  sweep();
}

// Ids start at 1, so an empty handle matches no entry.
void RoutineScheduler::stop(RoutineHandle handle) {
  for (auto& e : entries_) {
    if (e->id != handle.id) continue;
    if (e->running) e->stopRequested = true;
    else e->finished = true;
  }
  if (resumeDepth_ == 0) sweep();
}

void RoutineScheduler::stopAll(const Component* owner) {
  for (auto& e : entries_) {
    if (e->owner != owner || e->finished) continue;
    if (e->running) e->stopRequested = true;
    else e->finished = true;
  }
  if (resumeDepth_ == 0) sweep();
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->id == handle.id && !e->finished && !e->stopRequested; });
}

// A running routine with a stop pending still counts here, though `isRunning` already reports
// false for it.
size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

void RoutineScheduler::sweep() {
  if (resumeDepth_ > 0) return;
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->finished && !e->running; });
}

}  // namespace engine
