#pragma once
// The light-way race: each frame, once a main player exists, every follower (the
// registry's enemies) and the main player are put in order of their navigation-path
// distance to the gem, nearest first. A character stands behind the main player when
// the main player comes earlier in that order; otherwise it is ahead. The followers'
// behaviours ask it for the order and for paths to the gem or to the main player.
//
// A path that is invalid or has fewer than two corners has length 0, so a character
// off the mesh counts as the nearest to the finish (ahead of everyone).
//
//   {"type": "LightwaySceneControl", "_gem": {"ref": "Gem"}}
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_path.h"

namespace game {

class IPlayerControl;
class PlayersManager;

class LightwaySceneControl : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<LightwaySceneControl>& t);

  void update() override;

  bool IsBehindMainPlayer(const IPlayerControl* character) const;
  bool IsAheadMainPlayer(const IPlayerControl* character) const { return !IsBehindMainPlayer(character); }
  // Paths from the character's body centre; the one to the main player fails with
  // "Cannot get path to itself" when given the main player.
  engine::NavPath CalculatePathToMainPlayer(const IPlayerControl* character) const;
  engine::NavPath CalculatePathToFinish(const IPlayerControl* character) const;
  engine::NavPath CalculatePath(const IPlayerControl* character, engine::Vector3 target) const;
  float DistanceToFinish(const IPlayerControl* character) const;
  // A path over the world's navigation surfaces; false (and an invalid path) when none.
  bool GetPath(engine::NavPath& path, engine::Vector3 from, engine::Vector3 to, uint32_t passableAreaMask) const;
  static float GetPathLength(const engine::NavPath& path);
  // The gem's position: the finish.
  engine::Vector3 finalPosition() const;

  PlayersManager* _playersManager = nullptr;
  engine::Ref<engine::SceneObject> _gem;
  std::map<const IPlayerControl*, float> _rawRaceQueue;
  // Ascending distance; characters at equal distance keep the order followers, then the
  // main player.
  std::vector<std::pair<const IPlayerControl*, float>> sortedDistanceQueue;
  std::vector<const IPlayerControl*> sortedPositionsQueue;

 private:
  const IPlayerControl* MainPlayer() const;
};

}  // namespace game
