/*
 * Strips the puppet of its physics so that animation alone drives it, then waits for a press and
 * answers it with a lane switch. OnStart does the stripping across the whole object tree under the
 * puppet's root. Tick returns a transition to one of the two switch actions, and these change back
 * to this action once their slide is over.
 */
#include "game/levels/runner/subway_serfer_run_action.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/graph/graph_port.h"
#include "engine/input/input.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/actions/change_to.h"
#include "game/actions/exposed.h"
#include "game/camera/camera_controller.h"
#include "game/levels/runner/subway_serfer_switch_line_to_left.h"
#include "game/levels/runner/subway_serfer_switch_line_to_right.h"
#include "game/puppet/behaviours/puppet_hub.h"
#include "game/puppet/follow_animation.h"
#include "game/puppet/i_player_control.h"

namespace game {

void SubwaySerferRunAction::describe(engine::TypeBuilder<SubwaySerferRunAction>& t) {
  t.inject("_cameraController", &SubwaySerferRunAction::_cameraController);
  Exposed::Field(t, "inObject", &SubwaySerferRunAction::inObject);
  Exposed::Field(t, "animationName", &SubwaySerferRunAction::animationName);
  Exposed::Field(t, "speed", &SubwaySerferRunAction::speed);
}

void SubwaySerferRunAction::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
  ports.input("speed", speed);
}

TransitionPtr SubwaySerferRunAction::OnStart() {
  IPlayerControl& puppet = PuppetHub(*this);
  puppet.SetRagdollActive(false);
  puppet.SetRagdollAnimatorEnabled(true);
  puppet.PlayState(animationName);
  engine::SceneObject& root = puppet.transform().object();
  // Followers are only disabled, while the joints and bodies below are destroyed, so switching
  // components back on does not undo this setup.
  for (FollowAnimation* follower : root.getComponentsInChildren<FollowAnimation>(true)) follower->setEnabled(false);
  // Joints first: a body goes only once nothing is jointed to it.
  for (engine::ConfigurableJoint* joint : root.getComponentsInChildren<engine::ConfigurableJoint>(true))
    root.world().destroyImmediate(*joint);
  for (engine::Rigidbody* body : root.getComponentsInChildren<engine::Rigidbody>(true))
    root.world().destroyImmediate(*body);
  return ActorAction::OnStart();
}

TransitionPtr SubwaySerferRunAction::Tick() {
  engine::World* world = engine::World::current();
  // With no current world there is no input, and the tick goes straight to the base action.
  const engine::Input* input = world ? &engine::inputOf(*world) : nullptr;
  if (input && input->getMouseButtonDown(0)) {
    engine::Camera* camera = _cameraController ? _cameraController->Camera.get() : nullptr;
    const engine::Vector2 at = input->mousePosition();
    // Without a camera, the pixel column divided by the screen width stands in for the viewport
    // coordinate. On a screen 1000 wide, a press at 250 gives 0.25 and goes left.
    const float x = camera ? camera->screenToViewportPoint({at.x, at.y, 0}).x
                           : at.x / static_cast<float>(input->screenWidth());
    // The comparison is strict, so a press exactly in the middle (0.5) goes right.
    if (x < 0.5f) return ChangeTo::Make<SubwaySerferSwitchLineToLeft>("SwitchToLeft");
    return ChangeTo::Make<SubwaySerferSwitchLineToRight>("SwitchToRight");
  }
  return ActorAction::Tick();
}

}  // namespace game
