/*
 * Builds the player's part of a trace record by reading the first main player, then the
 * composition root's actor, stage and quest. Fields start as null and are filled in only where
 * their source exists, so a partly built scene still gives a record with the same top-level keys.
 */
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
#include "game/objects/i_carriable.h"
#include "game/puppet/attributes_model.h"
#include "game/puppet/i_attributes_control.h"
#include "game/puppet/i_body_physics.h"
#include "game/puppet/interaction_control.h"
#include "game/puppet/player_control.h"

namespace game {
namespace {

// Keeps four decimals: 1.23456 becomes 12345.6, rounds to 12346 and gives 1.2346. Widening to
// double first keeps the scaling from adding float error.
double round4(float x) { return std::round(static_cast<double>(x) * 1e4) / 1e4; }

engine::Json vector3(const engine::Vector3& v) { return engine::Json::array({round4(v.x), round4(v.y), round4(v.z)}); }

}  // namespace

engine::Json tracePlayer(engine::World& world) {
  PlayersManager* players = PlayersManager::Instance();
  // A missing registry, an empty list and a null first entry all give a null record.
  if (!players || players->mainPlayer.empty() || !players->mainPlayer.front()) return nullptr;
  IPlayerControl* player = players->mainPlayer.front();
  engine::Json out = engine::Json::object();
  out["body_center"] = vector3(player->GetBodyCenter());
  out["velocity"] = vector3(player->Velocity());
  // Set to null up front so the keys are present even when a later step is skipped or the function
  // returns early.
  out["on_ground"] = nullptr;
  out["knocked_out"] = nullptr;
  out["behaviour"] = nullptr;
  out["stage"] = nullptr;
  out["quest"] = nullptr;
  out["carrying"] = engine::Json::object();
  for (UpperBodySide side : {UpperBodySide::Left, UpperBodySide::Right}) {
    ICarriable* item = player->IsCarrying(side);
    // Both hands get a key; an empty one is null, otherwise the held object's name.
    out["carrying"][side == UpperBodySide::Left ? "left" : "right"] =
        item ? engine::Json(item->GetGameObject().name()) : engine::Json(nullptr);
  }
  out["arms"] = nullptr;
  out["attributes"] = nullptr;
  // Knock-out, attributes and arms are read from the concrete PlayerControl; another
  // implementation of the interface leaves them null.
  if (auto* hub = dynamic_cast<PlayerControl*>(player)) {
    if (IBodyPhysics* body = hub->devezOrizPhysics.get()) out["knocked_out"] = body->IsKnockedOut();
    if (AttributesModel* model = hub->_attributesControl ? hub->_attributesControl->GetAttributesModel() : nullptr)
      out["attributes"] = {{"health", round4(model->health)},
                           {"maxHealth", round4(model->maxHealth)},
                           {"money", round4(model->money)},
                           {"speed", round4(model->speed)}};
    // Each arm's pose: the followers' blend toward the IK chain (0 animation, 1 IK) and how
    // far the hand socket is ahead of the body centre along the view.
    if (auto* interaction = dynamic_cast<InteractionControl*>(hub->_interactionControl.get())) {
      out["arms"] = engine::Json::object();
      const engine::Vector3 view = player->GetViewVector();
      const engine::Vector3 centre = player->GetBodyCenter();
      for (UpperBodySide side : {UpperBodySide::Left, UpperBodySide::Right}) {
        engine::Transform* socket = player->GetSocket(side == UpperBodySide::Left ? "LeftHandSocket" : "RightHandSocket");
        // Reach is the hand's offset projected on the view: offset (0.2, 0, 0.5) with view (0, 0,
        // 1) gives 0.5, and a hand behind the centre gives a negative value. A missing socket
        // gives null.
        out["arms"][side == UpperBodySide::Left ? "left" : "right"] = {
            {"weight", round4(interaction->Weight(side))},
            {"reach", socket ? engine::Json(round4(engine::dot(socket->position() - centre, view))) : engine::Json(nullptr)}};
      }
    }
  }
  CompositionRoot* root = world.findFirst<CompositionRoot>();
  // Without a root, ground contact, behaviour, stage and quest stay null.
  if (!root) return out;
  if (Actor* actor = root->CharacterActor()) {
    // False means a ground time of zero; null means there was no locomotion to ask.
    if (IActorLocomotion* locomotion = actor->GetActorLocomotion()) out["on_ground"] = locomotion->OnGroundTime() > 0;
    // The behaviour: what the first root machine of the character's graph runs now.
    if (actor->processor)
      for (engine::GraphNode* node : actor->processor->GetProcessList()) {
        auto* machine = dynamic_cast<ActionsStateMachine*>(node);
        ActorAction* instance = machine ? machine->ActionRuntimeInstance() : nullptr;
        // A machine with no current action is passed over, so a later one in the list can still
        // supply the behaviour.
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
