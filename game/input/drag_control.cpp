/*
 * Drags a rigid body by a spring tied to a kinematic point that follows newDragPosition. StartDrag
 * connects the body and starts DragObject, which moves the point each frame while dragActivated is
 * true and then releases the body. SetPositionOverTime and SnapToTransformOverTime move
 * newDragPosition instead of the body, and both finish through EndDrag. The body's own drag values
 * are replaced during a drag and must be restored on every way out, which is the job of Release.
 */
#include "game/input/drag_control.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_helpers.h"
#include "game/camera/camera_controller.h"

namespace game {

void DragControl::describe(engine::TypeBuilder<DragControl>& t) {
  // Optional: the camera only serves finger dragging, and an actor's own drag control
  // may live where no camera rig is bound.
  t.inject("_cameraController", &DragControl::_cameraController, /*optional*/ true);
  t.field("dragMode", &DragControl::dragMode);
  t.field("m_SpringJoint", &DragControl::m_SpringJoint);
  t.field("dragActivated", &DragControl::dragActivated);
  t.field("newDragPosition", &DragControl::newDragPosition);
  t.field("proceduralDrag", &DragControl::proceduralDrag);
  t.field("userDratEnabled", &DragControl::userDratEnabled);
  t.field("t", &DragControl::t);
}

void DragControl::onStart() {
  if (_cameraController) _camera = _cameraController->Camera.get();
  EnsureDragger();
}

// Does nothing when a joint is already set. StartDrag calls it too, since a drag may be asked for
// before onStart has run.
void DragControl::EnsureDragger() {
  if (m_SpringJoint) return;
  engine::SceneObject& dragger = world().createObject("Rigidbody dragger", &object());
  auto& body = dragger.addComponent<engine::Rigidbody>();
  // Kinematic, so that the spring's pull moves the dragged body and not this point.
  body.setIsKinematic(true);
  m_SpringJoint = &dragger.addComponent<engine::SpringJoint>();
}

engine::Rigidbody* DragControl::DraggingBody() const {
  return m_SpringJoint ? m_SpringJoint->connectedBody.get() : nullptr;
}

void DragControl::StartDrag(engine::Rigidbody& rigidbody) {
  // Checked before the flags are raised; a refused drag would otherwise leave dragActivated true.
  if (!CanDrag(rigidbody)) return;
  dragActivated = true;
  proceduralDrag = true;
  StartDrag(rigidbody.transform().position(), rigidbody);
}

bool DragControl::CanDrag(const engine::Rigidbody& rigidbody) const {
  // An inactive component runs no routines: the drag would never start nor end.
  if (isActiveAndEnabled()) return true;
  engine::Log::error("DragControl '{0}' is inactive or disabled: cannot drag '{1}'", object().name(),
                     rigidbody.object().name());
  return false;
}

// Leaves dragActivated and proceduralDrag as they are: the caller sets them, and DragObject
// releases the body at once if it finds dragActivated false.
void DragControl::StartDrag(engine::Vector3 position, engine::Rigidbody& rigidbody) {
  if (!CanDrag(rigidbody)) return;
  EnsureDragger();
  // One drag at a time. The previous drag's glide or snap would go on moving the point
  // and end this drag when it completes: stop them.
  positionTween_.kill();
  if (SnapToTransformOverTimeCoroutine) {
    stopRoutine(SnapToTransformOverTimeCoroutine);
    SnapToTransformOverTimeCoroutine = {};
  }
  // A drag still holding a body gives it back before the next.
  if (dragRoutineRunning_) {
    stopRoutine(dragRoutine_);
    dragRoutineRunning_ = false;
    // The stopped routine never reaches its own Release, so it is done here, before draggedBody_
    // changes. Without it the old body would keep k_Drag, and dragging the same body again would
    // save k_Drag as its original value.
    Release();
  }
  newDragPosition = position;
  engine::SpringJoint& joint = *m_SpringJoint;
  joint.transform().setPosition(position);
  joint.anchor = engine::Vector3::zero();
  joint.spring = k_Spring;
  joint.damper = k_Damper;
  joint.maxDistance = k_Distance;
  joint.connectedBody = &rigidbody;
  draggedBody_ = &rigidbody;
  // Raised before the start, so that a routine that ran to its end at once would not have its
  // cleared flag set again.
  dragRoutineRunning_ = true;
  dragRoutine_ = startRoutine(DragObject());
}

// Just lowers the flags. The body stays connected until DragObject next tests its loop and
// releases it.
void DragControl::EndDrag() {
  dragActivated = false;
  proceduralDrag = false;
}

engine::Routine DragControl::DragObject() {
  if (engine::Rigidbody* body = draggedBody_.get()) {
    savedDrag_ = body->drag();
    savedAngularDrag_ = body->angularDrag();
    dragSaved_ = true;
    body->setDrag(k_Drag);
    body->setAngularDrag(k_AngularDrag);
  }
  while (dragActivated) {
    dragMode = proceduralDrag ? DragMode::Procedural : DragMode::User;
    if (m_SpringJoint) m_SpringJoint->transform().setPosition(newDragPosition);
    co_await engine::nextFrame();
  }
  dragMode = DragMode::None;
  Release();
  dragRoutineRunning_ = false;
}

// Restores the drag values if they were saved and the body still exists, then disconnects it.
// Clearing dragSaved_ makes a second call harmless to the body's values.
void DragControl::Release() {
  if (engine::Rigidbody* body = draggedBody_.get(); body && dragSaved_) {
    body->setDrag(savedDrag_);
    body->setAngularDrag(savedAngularDrag_);
  }
  dragSaved_ = false;
  draggedBody_.reset();
  if (m_SpringJoint && m_SpringJoint->connectedBody) m_SpringJoint->connectedBody.reset();
}

// Glides the drag point to the position and then ends the drag. A new glide replaces the one in
// progress and starts from where the point is now.
engine::Tween DragControl::SetPositionOverTime(engine::Vector3 position, float time) {
  positionTween_.kill();
  positionTween_ = engine::tween::to(
                       [this] { return newDragPosition; }, [this](engine::Vector3 v) { newDragPosition = v; }, position,
                       time)
                       .setPhase(engine::TweenPhase::FixedUpdate)
                       .setLink(engine::Ref<DragControl>(this))
                       .onComplete([this] { EndDrag(); });
  return positionTween_;
}

void DragControl::SnapToTransformOverTime(engine::SceneObject& hand, engine::SceneObject& target, float speed,
                                          float threshold) {
  (void)speed;
  if (SnapToTransformOverTimeCoroutine) stopRoutine(SnapToTransformOverTimeCoroutine);
  SnapToTransformOverTimeCoroutine = startRoutine(SnapRoutine(&hand, &target, threshold));
}

// The threshold is both the time limit in seconds and the speed of the drag point. With threshold
// 2 and 0.02 s frames, the snap lasts at most about 2 s and the point moves up to 0.04 per frame.
engine::Routine DragControl::SnapRoutine(engine::Ref<engine::SceneObject> hand,
                                         engine::Ref<engine::SceneObject> target, float threshold) {
  t = 0;
  while (t < threshold) {
    // A hand or target destroyed mid-snap ends the snap like the time limit does.
    if (!hand || !target) break;
    const float dt = world().time().deltaTime();
    t += dt;
    const engine::Vector3 handPosition = hand->transform().position();
    const engine::Vector3 targetPosition = target->transform().position();
    // Within reach, the jump in t ends the loop at its next test: 0.5 becomes 100.5, past a
    // threshold of 2. The push and the move below still happen this frame.
    if (engine::distance(handPosition, targetPosition) < kSnapReach) t += 100;
    if (auto* body = hand->getComponent<engine::Rigidbody>())
      body->addForce((targetPosition - handPosition).normalized() * kSnapForce, engine::ForceMode::Force);
    newDragPosition = engine::moveTowards(newDragPosition, targetPosition, threshold * dt);
    co_await engine::nextFrame();
  }
  // Cleared so that a later StartDrag does not try to stop a routine that has finished.
  SnapToTransformOverTimeCoroutine = {};
  EndDrag();
}

void DragControl::onDisable() {
  // The routines stop with the component; give the body back as the drag routine would.
  if (dragRoutineRunning_) {
    // DragObject cannot do its own ending any more, so its flags, release and mode reset are
    // repeated here.
    dragRoutineRunning_ = false;
    dragActivated = false;
    proceduralDrag = false;
    Release();
    dragMode = DragMode::None;
  }
  SnapToTransformOverTimeCoroutine = {};
}

}  // namespace game
