#include "game/composition/trace_player_probe.h"

#include <cmath>

#include "engine/core/world.h"
#include "game/actions/actions_state_machine.h"
#include "game/actions/actor.h"
#include "game/actions/i_actor_locomotion.h"
#include "game/actions/i_questable.h"
#include "game/composition/composition_root.h"
#include "game/composition/players_manager.h"
#include "game/data/i_game_data_control.h"
#include "game/puppet/i_body_physics.h"
#include "game/puppet/player_control.h"

namespace game {
namespace {

engine::Json vector3(const engine::Vector3& v) {
  auto round = [](float x) { return std::round(static_cast<double>(x) * 1e4) / 1e4; };
  return engine::Json::array({round(v.x), round(v.y), round(v.z)});
}

}  // namespace

engine::Json tracePlayer(engine::World& world) {
  PlayersManager* players = PlayersManager::Instance();
  if (!players || players->mainPlayer.empty() || !players->mainPlayer.front()) return nullptr;
  IPlayerControl* player = players->mainPlayer.front();
  engine::Json out = engine::Json::object();
  out["body_center"] = vector3(player->GetBodyCenter());
  out["velocity"] = vector3(player->Velocity());
  out["on_ground"] = nullptr;
  out["knocked_out"] = nullptr;
  out["behaviour"] = nullptr;
  out["stage"] = nullptr;
  out["quest"] = nullptr;
  if (auto* hub = dynamic_cast<PlayerControl*>(player))
    if (IBodyPhysics* body = hub->devezOrizPhysics.get()) out["knocked_out"] = body->IsKnockedOut();
  CompositionRoot* root = world.findFirst<CompositionRoot>();
  if (!root) return out;
  if (Actor* actor = root->CharacterActor()) {
    if (IActorLocomotion* locomotion = actor->GetActorLocomotion()) out["on_ground"] = locomotion->OnGroundTime() > 0;
    // The behaviour: what the first root machine of the character's graph runs now.
    if (actor->processor)
      for (engine::GraphNode* node : actor->processor->GetProcessList()) {
        auto* machine = dynamic_cast<ActionsStateMachine*>(node);
        ActorAction* instance = machine ? machine->ActionRuntimeInstance() : nullptr;
        if (!instance || !instance->CurrentAction()) continue;
        out["behaviour"] = engine::typeNameOf(typeid(*instance->CurrentAction()));
        break;
      }
  }
  if (root->_gameDataControl && !root->_gameDataControl->GetCurrentStageName().empty())
    out["stage"] = root->_gameDataControl->GetCurrentStageName();
  if (root->currentQuestable) out["quest"] = root->currentQuestable->GetQuestText();
  return out;
}

}  // namespace game
