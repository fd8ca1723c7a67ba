/*
 * Adds the temple's components and steps to the global type registry, each under a string name and
 * with its base type. The calls go from levers and props through beams and fog to the steps, and a
 * base registered here comes before the type derived from it.
 */
#include "game/levels/temple/temple_types.h"

#include "engine/core/type_registry.h"
#include "game/actions/action_types.h"
#include "game/levels/level1_lever.h"
#include "game/levels/temple/actor_temple.h"
#include "game/levels/temple/actor_temple_beam_light.h"
#include "game/levels/temple/actor_temple_carry_egg.h"
#include "game/levels/temple/actor_temple_first_lever.h"
#include "game/levels/temple/actor_temple_first_torchlight.h"
#include "game/levels/temple/actor_temple_game_mod.h"
#include "game/levels/temple/actor_temple_get_first_gem.h"
#include "game/levels/temple/actor_temple_get_shield.h"
#include "game/levels/temple/actor_temple_get_the_easter_egg.h"
#include "game/levels/temple/actor_temple_install_gem.h"
#include "game/levels/temple/actor_temple_install_shield.h"
#include "game/levels/temple/fow_script.h"
#include "game/levels/temple/fow_script_2d.h"
#include "game/levels/temple/fow_unit.h"
#include "game/levels/temple/light_beam.h"
#include "game/levels/temple/temple_beam.h"
#include "game/levels/temple/temple_final_gem.h"
#include "game/levels/temple/temple_fow_unit.h"
#include "game/levels/temple/temple_gem_platform.h"
#include "game/levels/temple/temple_lever.h"
#include "game/levels/temple/temple_shield_platform.h"
#include "game/levels/temple/temple_torchlight.h"
#include "game/levels/temple/torchlight_noise.h"

namespace game {

void registerTempleTypes() {
  // Runs ahead of the steps below, which name ActorAction as their base.
  registerActionTypes();
  auto& r = engine::TypeRegistry::global();
  // The first level's lever is registered here too, because TempleLever on the next line names it
  // as its base.
  r.add<Level1Lever, engine::Component>("Level1Lever");
  r.add<TempleLever, Level1Lever>("TempleLever");
  // The string is what level data gives as "type", as in {"type": "TempleTorchlight"}; changing it
  // means changing the data that uses it, even if the class keeps its name.
  r.add<TempleTorchlight, engine::Component>("TempleTorchlight");
  r.add<TorchlightNoise, engine::Component>("TorchlightNoise");
  r.add<TempleGemPlatform, engine::Component>("TempleGemPlatform");
  r.add<TempleShieldPlatform, engine::Component>("TempleShieldPlatform");
  r.add<TempleFinalGem, engine::Component>("TempleFinalGem");
  r.add<LightBeam, engine::Component>("LightBeam");
  r.add<TempleBeam, engine::Component>("TempleBeam");
  r.add<Fow_Script, engine::Component>("Fow_Script");
  // The base given is Fow_Script rather than engine::Component, matching the C++ inheritance, so
  // this line follows the one for Fow_Script.
  r.add<Fow_Script2D, Fow_Script>("Fow_Script2D");
  r.add<FowUnit, engine::Component>("FowUnit");
  r.add<TempleFowUnit, engine::Component>("TempleFowUnit");
  // From here on the types are actions, not components, so their base is ActorAction. TempleStep,
  // which holds what the stage steps share, has no entry of its own; a new step needs its own line
  // here and its header included above.
  r.add<ActorTemple, ActorAction>("ActorTemple");
  r.add<ActorTempleGameMod, ActorAction>("ActorTempleGameMod");
  r.add<ActorTempleFirstLever, ActorAction>("ActorTempleFirstLever");
  r.add<ActorTempleFirstTorchlight, ActorAction>("ActorTempleFirstTorchlight");
  r.add<ActorTempleGetFirstGem, ActorAction>("ActorTempleGetFirstGem");
  r.add<ActorTempleInstallGem, ActorAction>("ActorTempleInstallGem");
  r.add<ActorTempleGetShield, ActorAction>("ActorTempleGetShield");
  r.add<ActorTempleInstallShield, ActorAction>("ActorTempleInstallShield");
  r.add<ActorTempleBeamLight, ActorAction>("ActorTempleBeamLight");
  r.add<ActorTempleCarryEgg, ActorAction>("ActorTempleCarryEgg");
  r.add<ActorTempleGetTheEasterEgg, ActorAction>("ActorTempleGetTheEasterEgg");
}

}  // namespace game
