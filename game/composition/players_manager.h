#pragma once
// The registry of characters in a level: the main characters and the enemies, which
// main character is selected, and events when characters register and start dying.
// Characters register through the character factory (PlayerControl::Factory).
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class IPlayerControl;

class PlayersManager : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<PlayersManager>&) {}

  // The cached registry; when none is cached, the first one found in the loaded scenes.
  static PlayersManager* Instance();

  void RegisterPlayer(IPlayerControl* playerControl);
  void RegisterEnemy(IPlayerControl* enemyControl);
  // Registers the object's character hub; throws std::invalid_argument
  // "{0} passing object doesn't have PlayerControl component" when it has none.
  void RegisterPlayer(engine::SceneObject& object);
  void RegisterEnemy(engine::SceneObject& object);
  // Only registered main characters can be selected.
  void ChangeSelection(IPlayerControl* playerControl);
  int32_t GetEnemiesCount() const { return enemiesCount; }

  void onDestroy() override;

  std::vector<IPlayerControl*> mainPlayer;
  std::vector<IPlayerControl*> enemies;
  engine::Event<IPlayerControl*> EnemyDiedEvent;
  engine::Event<> AllEnemiesDiedEvent;
  engine::Event<IPlayerControl*> MainPlayerDiedEvent;
  engine::Event<IPlayerControl*> NewEnemyRegisteredEvent;
  engine::Event<IPlayerControl*> MainPlayerRegisteredEvent;
  IPlayerControl* selectedPlayer = nullptr;
  engine::Event<IPlayerControl*> MainPlayerSelectionChanged;
  int32_t enemiesCount = 0;

  static engine::Ref<PlayersManager> _instance;

 private:
  void OnMainPlayerStartDying(IPlayerControl* playerControl);
  void OnEnemyStartDying(IPlayerControl* enemyControl);
  void Unsubscribe(IPlayerControl* character);

  // Every character whose dying event this registry listens to, as handles: a
  // character destroyed before the registry is simply skipped when it goes.
  std::vector<engine::Ref<IPlayerControl>> subscribed_;
};

// Registers the composition components of characters and spawning (the players
// registry, spawners, spawn locators, service locators, the debug mover) by name,
// after the puppet and object types. Idempotent.
void registerSpawnTypes();

}  // namespace game
