// An idle frame of the first level allocates nothing. The level is played from the
// menu as a player starts it, the puppet is left standing, and every allocation
// through operator new in this executable is counted over idle frames.
//
// To see where a frame allocates, run with MARIONETTE_ALLOCATION_TRACE=1: each counted
// allocation prints a backtrace on stderr (addresses; `addr2line -f -C -e` names them).
#include <gtest/gtest.h>
#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "game/composition/flow_control.h"
#include "game/composition/players_manager.h"
#include "harness/game_harness.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<size_t> allocations{0};
int* volatile probe = nullptr;  // keeps the probe allocation from being optimised away
const bool tracing = std::getenv("MARIONETTE_ALLOCATION_TRACE") != nullptr;

void* allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (tracing) {
      counting = false;  // the backtrace may allocate itself
      void* frames[32];
      backtrace_symbols_fd(frames, backtrace(frames, 32), 2);
      counting = true;
    }
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using testing_support::GameHarness;

TEST(IdleFrames, TheFirstLevelStandingStillAllocatesNothing) {
  GameHarness::Options options;
  options.scriptFile = testing_support::shippedContent() / "Scripts" / "menu-to-level.json";
  GameHarness game(options);
  auto& flow = engine::ProjectContext::of(game.world())->resolve<game::FlowControl>();
  ASSERT_TRUE(game.runUntil([&] { return game.world().findObject("Level1/PlayerSpawn") && !flow.gameRunProcess; }, 10));
  game.runSeconds(3);  // the puppet has landed and stands
  ASSERT_NE(game::PlayersManager::Instance(), nullptr);
  ASSERT_EQ(game::PlayersManager::Instance()->mainPlayer.size(), 1u);

  // Counting works: the same counter sees an allocation made on purpose.
  counting = true;
  probe = new int(1);
  delete probe;
  counting = false;
  ASSERT_EQ(allocations.exchange(0), 1u);

  constexpr int kFrames = 120;  // at 60 frames a second: one and two physics steps a frame
  counting = true;
  game.runFrames(kFrames);
  counting = false;
  EXPECT_EQ(allocations.load(), 0u) << "allocations per idle frame: " << static_cast<double>(allocations.load()) / kFrames
                                    << " (MARIONETTE_ALLOCATION_TRACE=1 shows where)";
}

}  // namespace
