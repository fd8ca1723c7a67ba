/*
 * Rebuilds the race order on each update and answers path queries for the followers. The update
 * measures each character through DistanceToFinish, sorts the pairs and copies the characters into
 * sortedPositionsQueue, which IsBehindMainPlayer then searches. The path queries do not use the
 * order: each one plans a new path, and all of them end in GetPath.
 */
#include "game/levels/lightway/lightway_scene_control.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_area.h"
#include "engine/navigation/navigation.h"
#include "game/composition/players_manager.h"
#include "game/puppet/i_player_control.h"

namespace game {

void LightwaySceneControl::describe(engine::TypeBuilder<LightwaySceneControl>& t) {
  t.inject("_playersManager", &LightwaySceneControl::_playersManager);
  t.field("_gem", &LightwaySceneControl::_gem);
}

const IPlayerControl* LightwaySceneControl::MainPlayer() const {
  return _playersManager && !_playersManager->mainPlayer.empty() ? _playersManager->mainPlayer.front() : nullptr;
}

void LightwaySceneControl::update() {
  const IPlayerControl* main = MainPlayer();
  // Without a main player the order from the last update stays as it was.
  if (!main) return;
  _rawRaceQueue.clear();
  sortedDistanceQueue.clear();
  auto add = [&](const IPlayerControl* character) {
    const float distance = DistanceToFinish(character);
    _rawRaceQueue[character] = distance;
    sortedDistanceQueue.emplace_back(character, distance);
  };
  for (const IPlayerControl* enemy : _playersManager->enemies)
    if (enemy) add(enemy);
  // The main player is added last, and the stable sort keeps it after followers at the same
  // distance.
  add(main);
  std::stable_sort(sortedDistanceQueue.begin(), sortedDistanceQueue.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  sortedPositionsQueue.clear();
  for (const auto& [character, distance] : sortedDistanceQueue) sortedPositionsQueue.push_back(character);
}

bool LightwaySceneControl::IsBehindMainPlayer(const IPlayerControl* character) const {
  const auto main = std::find(sortedPositionsQueue.begin(), sortedPositionsQueue.end(), MainPlayer());
  const auto it = std::find(sortedPositionsQueue.begin(), sortedPositionsQueue.end(), character);
  // With the main player at 10 and a follower at 12 the follower is behind; at 10 each, the
  // follower sorts first and is not. A character missing from the order is not behind either, so
  // IsAheadMainPlayer is then true.
  return main != sortedPositionsQueue.end() && it != sortedPositionsQueue.end() && main < it;
}

engine::NavPath LightwaySceneControl::CalculatePathToMainPlayer(const IPlayerControl* character) const {
  const IPlayerControl* main = MainPlayer();
  if (character == main) throw std::invalid_argument("Cannot get path to itself");
  if (!main) return {};
  return CalculatePath(character, main->GetBodyCenter());
}

engine::NavPath LightwaySceneControl::CalculatePathToFinish(const IPlayerControl* character) const {
  return CalculatePath(character, finalPosition());
}

engine::NavPath LightwaySceneControl::CalculatePath(const IPlayerControl* character, engine::Vector3 target) const {
  engine::NavPath path;
  // A null character yields an untouched, default-made path.
  if (character) GetPath(path, character->GetBodyCenter(), target, engine::kNavAllAreas);
  return path;
}

float LightwaySceneControl::DistanceToFinish(const IPlayerControl* character) const {
  return GetPathLength(CalculatePathToFinish(character));
}

bool LightwaySceneControl::GetPath(engine::NavPath& path, engine::Vector3 from, engine::Vector3 to,
                                   uint32_t passableAreaMask) const {
  path.clear();
  return engine::Navigation::of(world()).calculatePath(from, to, passableAreaMask, path);
}

float LightwaySceneControl::GetPathLength(const engine::NavPath& path) {
  // One corner spans no distance, so two are needed for a length.
  if (path.status == engine::NavPathStatus::Invalid || path.corners.size() < 2) return 0;
  return path.length();
}

engine::Vector3 LightwaySceneControl::finalPosition() const {
  const engine::SceneObject* gem = _gem.get();
  // Without a gem the world origin serves as the finish.
  return gem ? gem->transform().position() : engine::Vector3::zero();
}

}  // namespace game
