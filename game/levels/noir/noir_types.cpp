/*
 * Fills the global type registry with what the Noir level needs, each entry pairing a C++ type
 * with the name used for it in scene data. Steps are filed under ActorAction and props under
 * engine::Component.
 */
#include "game/levels/noir/noir_types.h"

#include "engine/core/type_registry.h"
#include "game/actions/action_types.h"
#include "game/levels/noir/dont_clear_blit.h"
#include "game/levels/noir/frog.h"
#include "game/levels/noir/mugshot.h"
#include "game/levels/noir/noir_actor_crime_ghost.h"
#include "game/levels/noir/noir_actor_crime_scene.h"
#include "game/levels/noir/noir_actor_final.h"
#include "game/levels/noir/noir_actor_first_evidence.h"
#include "game/levels/noir/noir_actor_frame_and_safe.h"
#include "game/levels/noir/noir_actor_game_mode.h"
#include "game/levels/noir/noir_actor_killer_sign.h"
#include "game/levels/noir/noir_actor_police.h"
#include "game/levels/noir/noir_actor_second_evidence.h"
#include "game/levels/noir/noir_frame.h"
#include "game/levels/noir/noir_ghost_fly.h"

namespace game {

void registerNoirTypes() {
  // The shared action types go in before the level's own steps.
  registerActionTypes();
  auto& r = engine::TypeRegistry::global();
  // The string is a key for data, as in {"type": "NoirFrame"}: changing one here means changing
  // the data that uses it. A new step needs its include above and its own entry in this list.
  r.add<NoirActorGameMode, ActorAction>("NoirActorGameMode");
  r.add<NoirActorCrimeScene, ActorAction>("NoirActorCrimeScene");
  r.add<NoirActorCrimeGhost, ActorAction>("NoirActorCrimeGhost");
  r.add<NoirActorFirstEvidence, ActorAction>("NoirActorFirstEvidence");
  r.add<NoirActorSecondEvidence, ActorAction>("NoirActorSecondEvidence");
  r.add<NoirActorKillerSign, ActorAction>("NoirActorKillerSign");
  r.add<NoirActorFrameAndSafe, ActorAction>("NoirActorFrameAndSafe");
  r.add<NoirActorPolice, ActorAction>("NoirActorPolice");
  r.add<NoirActorFinal, ActorAction>("NoirActorFinal");
  // From here on the entries are props attached to scene objects, so their base is the component
  // class.
  r.add<Mugshot, engine::Component>("Mugshot");
  r.add<NoirFrame, engine::Component>("NoirFrame");
  r.add<NoirGhostFly, engine::Component>("NoirGhostFly");
  r.add<DontClearBlit, engine::Component>("DontClearBlit");
  r.add<Frog, engine::Component>("Frog");
  // The blit shaders are not types, so they are registered by a separate call.
  DontClearBlit::RegisterShaders();
}

}  // namespace game
