/*
 * Passes the fog plane to the camera controller and ends at once: OnStart sets the flag that makes
 * Tick return Done.
 */
#include "game/levels/temple/actor_temple_game_mod.h"

#include "engine/graph/graph_port.h"
#include "engine/render/mesh_renderer.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/camera/camera_controller.h"

namespace game {

void ActorTempleGameMod::describe(engine::TypeBuilder<ActorTempleGameMod>& t) {
  t.inject("_cameraController", &ActorTempleGameMod::_cameraController);
  Exposed::Field(t, "inObject", &ActorTempleGameMod::inObject);
}

void ActorTempleGameMod::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

void ActorTempleGameMod::CheckReferences() const { RequireComponent<engine::MeshRenderer>(inObject, "inObject"); }

TransitionPtr ActorTempleGameMod::OnStart() {
  // The controller pointer is null until injection fills it through describe, so injection must
  // come before the first start.
  _cameraController->EnableFow(inObject.get());
  completed = true;
  return ActorAction::OnStart();
}

TransitionPtr ActorTempleGameMod::Tick() {
  // The flag is not cleared anywhere in the class, so once started, every later tick returns Done.
  if (!completed) return ActorAction::Tick();
  return std::make_shared<Done>(TypeKey::OfInstance(*this), "");
}

}  // namespace game
