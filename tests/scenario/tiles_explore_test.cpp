/*
 * Plays the tiles level with settings from the environment and prints to stderr when the bots fell
 * and where everyone ended; only entering the level is asserted.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "tiles_level_support.h"

TEST(TilesExplore, Bots) {
  // FT is frames per second: 30 gives a 1/30 s step. Without SCRIPT the path stays empty and
  // TilesLevel picks its default script.
  testing_support::GameHarness::Options o; o.scriptFile = getenv("SCRIPT") ? getenv("SCRIPT") : ""; if (getenv("FT")) o.frameTime = 1.0f/atof(getenv("FT")); if (getenv("SEED")) o.seed = atoi(getenv("SEED"));
  tiles_test::TilesLevel level(o);
  ASSERT_TRUE(level.Enter());
  double entered = level.game->world().time().unscaledTime();
  double allBelow = -1;
  int restarts = 0;
  while (level.game->world().time().unscaledTime() < 60) {
    level.game->runFrames(1);
    if (!level.InLevel()) { restarts++; fprintf(stderr, "left at %.2f\n", level.game->world().time().unscaledTime()); break; }
    int below = 0;
    for (auto* b : level.players().enemies) if (b->GetBodyCenter().y < 0) below++;
    // Records only the first frame with three bots below height 0; -1 means not yet.
    if (below == 3 && allBelow < 0) { allBelow = level.game->world().time().unscaledTime(); }
    if (allBelow > 0 && level.game->world().time().unscaledTime() > allBelow + 1) break;
  }
  auto p = level.puppet().GetBodyCenter(); for (auto* b : level.players().enemies) { auto c = b->GetBodyCenter(); fprintf(stderr, "bot (%.1f %.1f %.1f) ", c.x, c.y, c.z); }
  fprintf(stderr, "RESULT entered %.2f allBelow %.2f player (%.1f %.1f %.1f)\n", entered, allBelow, p.x, p.y, p.z);
}
