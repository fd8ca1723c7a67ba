/*
 * Keeps the lists of main characters and enemies up to date by listening to the dying event of
 * each registered character. Registering subscribes, stores the character and then announces it;
 * the dying event ends the subscription and takes the character off its list. The lists hold plain
 * pointers, while subscriptions are tracked through handles. The first main character registered
 * becomes the selected one, and the enemy count moves with the enemy list.
 */
#include "game/composition/players_manager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/puppet/i_player_control.h"

namespace game {

engine::Ref<PlayersManager> PlayersManager::_instance;

namespace {
bool contains(const std::vector<IPlayerControl*>& list, IPlayerControl* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}
bool removeFrom(std::vector<IPlayerControl*>& list, IPlayerControl* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}
IPlayerControl& hubOf(engine::SceneObject& object) {
  auto* hub = object.getComponent<IPlayerControl>();
  if (!hub) throw std::invalid_argument(fmt::format("{0} passing object doesn't have PlayerControl component", object.name()));
  return *hub;
}
}  // namespace

PlayersManager* PlayersManager::Instance() {
  // onDestroy empties this cache, so the next call searches again. With no current world the
  // result is null.
  if (!_instance)
    if (engine::World* world = engine::World::current()) _instance = world->findFirst<PlayersManager>();
  return _instance.get();
}

void PlayersManager::onDestroy() {
  for (const auto& ref : subscribed_)
    if (IPlayerControl* character = ref.get()) {
      // The tracking list does not say which side a character was on, so both handlers are
      // removed.
      character->PlayerStartDyingEvent.unsubscribe(this, &PlayersManager::OnMainPlayerStartDying);
      character->PlayerStartDyingEvent.unsubscribe(this, &PlayersManager::OnEnemyStartDying);
    }
  subscribed_.clear();
  // Another registry being destroyed must not clear the cached one.
  if (_instance.get() == this) _instance.reset();
}

void PlayersManager::Unsubscribe(IPlayerControl* character) {
  character->PlayerStartDyingEvent.unsubscribe(this, &PlayersManager::OnMainPlayerStartDying);
  character->PlayerStartDyingEvent.unsubscribe(this, &PlayersManager::OnEnemyStartDying);
  // Also drops handles whose character is already gone, so stale entries do not pile up.
  std::erase_if(subscribed_, [character](const engine::Ref<IPlayerControl>& r) { return !r || r.get() == character; });
}

void PlayersManager::RegisterPlayer(IPlayerControl* playerControl) {
  if (!playerControl) throw std::invalid_argument("RegisterPlayer: no character");
  // A character registered twice would be counted twice and die twice.
  if (contains(mainPlayer, playerControl)) {
    engine::Log::warning("PlayersManager: a main character registered twice");
    return;
  }
  playerControl->PlayerStartDyingEvent.subscribe(this, &PlayersManager::OnMainPlayerStartDying);
  subscribed_.emplace_back(playerControl);
  mainPlayer.push_back(playerControl);
  MainPlayerRegisteredEvent.raise(playerControl);
  // Comes after the registration event, so listeners know the character before they hear it is
  // selected.
  if (!selectedPlayer) {
    selectedPlayer = playerControl;
    MainPlayerSelectionChanged.raise(playerControl);
  }
}

void PlayersManager::RegisterEnemy(IPlayerControl* enemyControl) {
  if (!enemyControl) throw std::invalid_argument("RegisterEnemy: no character");
  if (contains(enemies, enemyControl)) {
    engine::Log::warning("PlayersManager: an enemy registered twice");
    return;
  }
  enemyControl->PlayerStartDyingEvent.subscribe(this, &PlayersManager::OnEnemyStartDying);
  subscribed_.emplace_back(enemyControl);
  enemies.push_back(enemyControl);
  ++enemiesCount;
  NewEnemyRegisteredEvent.raise(enemyControl);
}

void PlayersManager::RegisterPlayer(engine::SceneObject& object) { RegisterPlayer(&hubOf(object)); }

void PlayersManager::RegisterEnemy(engine::SceneObject& object) { RegisterEnemy(&hubOf(object)); }

void PlayersManager::OnMainPlayerStartDying(IPlayerControl* playerControl) {
  // Every further hit at zero health starts dying again; only the first one counts.
  Unsubscribe(playerControl);
  // Removal comes before the event, so listeners see a list without the dying character.
  if (!removeFrom(mainPlayer, playerControl)) return;
  MainPlayerDiedEvent.raise(playerControl);
}

void PlayersManager::OnEnemyStartDying(IPlayerControl* enemyControl) {
  Unsubscribe(enemyControl);
  if (!contains(enemies, enemyControl)) return;
  // The enemy is still listed and counted while this runs: with two enemies left, listeners read
  // 2, and the count drops to 1 afterwards.
  EnemyDiedEvent.raise(enemyControl);
  removeFrom(enemies, enemyControl);
  --enemiesCount;
  // Checked after the removal, so the last enemy's own event is raised first.
  if (enemies.empty()) AllEnemiesDiedEvent.raise();
}

void PlayersManager::ChangeSelection(IPlayerControl* playerControl) {
  if (!contains(mainPlayer, playerControl)) return;
  if (selectedPlayer == playerControl) return;
  // Going from no selection to one is stored without an event; only a switch between two
  // characters is announced. This happens when a MainPlayerRegisteredEvent listener selects the
  // first character itself.
  const bool hadSelection = selectedPlayer != nullptr;
  selectedPlayer = playerControl;
  if (hadSelection) MainPlayerSelectionChanged.raise(playerControl);
}

}  // namespace game
