/*
 * Dresses the level in one pass when the step starts, then hands over to the base start. The hat,
 * the camera background and the skin materials are handled independently, so a missing piece skips
 * only its own change. Nothing here puts the old looks back when the step ends.
 */
#include "game/levels/noir/noir_actor_game_mode.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graph/graph_port.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/actions/exposed.h"
#include "game/camera/camera_controller.h"
#include "game/puppet/i_player_control.h"

namespace game {

void NoirActorGameMode::describe(engine::TypeBuilder<NoirActorGameMode>& t) {
  Exposed::Field(t, "_hat", &NoirActorGameMode::_hat);
  Exposed::Field(t, "detectiveHead", &NoirActorGameMode::detectiveHead);
  Exposed::Field(t, "detectiveBody", &NoirActorGameMode::detectiveBody);
  t.inject("_cameraController", &NoirActorGameMode::_cameraController);
  Exposed::Field(t, "completed", &NoirActorGameMode::completed);
}

void NoirActorGameMode::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("_hat", _hat);
}

// Only the hat is demanded; the camera controller and both materials may be absent, and OnStart
// tests each before use.
void NoirActorGameMode::CheckReferences() const { Require(_hat, "_hat"); }

TransitionPtr NoirActorGameMode::OnStart() {
  IPlayerControl& puppet = Puppet();
  // A puppet without this socket leaves the hat where the scene put it.
  if (engine::Transform* head = puppet.GetSocket("HeadSocket"); head && _hat) {
    _hat->transform().setParent(head, false);
    _hat->transform().setLocalPosition(engine::Vector3::zero());
  }
  if (_cameraController)
    if (engine::Camera* camera = _cameraController->Camera.get()) camera->backgroundColor = engine::Color::black();
  for (engine::SkinnedMeshRenderer* skin : puppet.transform().object().getComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    const std::string& part = skin->object().name();
    // Names are compared whole, so "human_head" fails this test and reaches the next one; a
    // renderer with another name keeps its material.
    if (part == "human" && detectiveBody) skin->setSharedMaterial(detectiveBody);
    else if (part == "human_head" && detectiveHead) skin->setSharedMaterial(detectiveHead);
  }
  return ActorAction::OnStart();
}

}  // namespace game
