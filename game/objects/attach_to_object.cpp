/*
 * Joins a hand to what it touches and keeps the joint, the grabbed object and the listeners in
 * step. A contact leads to Attach and then to the object's OnAttach; a broken joint leads to
 * OnBreak and the broke event. Disabling the hand removes the joint without either notice.
 */
#include "game/objects/attach_to_object.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/rigidbody.h"
#include "game/objects/i_attachable.h"

namespace game {

void AttachToObject::describe(engine::TypeBuilder<AttachToObject>& t) {
  t.field("_attachedHand", &AttachToObject::_attachedHand);
  t.field("breakForce", &AttachToObject::breakForce);
  t.field("breakTorque", &AttachToObject::breakTorque);
}

void AttachToObject::onCollisionEnter(const engine::Collision& collision) {
  if (!isActiveAndEnabled() || joint) return;
  engine::SceneObject* touched = collision.object.get();
  if (!touched) return;
  IAttachable* attachable = touched->getComponent<IAttachable>();
  if (!attachable) return;
  engine::Rigidbody* body = collision.rigidbody.get();
  // The contact may carry no body, in which case the touched object's own one is used; with
  // neither there is nothing to join.
  if (!body) body = touched->getComponent<engine::Rigidbody>();
  if (!body) return;
  _attachable = attachable;
  Attach(body);
  // Called after Attach so that break limits set by the object reach the new joint as well as the
  // hand's fields.
  attachable->OnAttach(*this);
}

void AttachToObject::Attach(engine::Rigidbody* body) {
  if (!body) return;
  RemoveJoint();
  engine::FixedJoint& made = object().addComponent<engine::FixedJoint>();
  made.breakForce = breakForce;
  made.breakTorque = breakTorque;
  made.connectedBody = body;
  joint = made;
  lastConnectedBody = body;
  OnJointAttachedEvent.raise(_attachedHand, body);
}

engine::Rigidbody* AttachToObject::GetConnectedBody() const {
  engine::FixedJoint* j = joint.get();
  return j ? j->connectedBody.get() : nullptr;
}

bool AttachToObject::IsConnected() const { return GetConnectedBody() != nullptr; }

void AttachToObject::SetBreakForce(float force) {
  breakForce = force;
  if (engine::FixedJoint* j = joint.get()) j->breakForce = force;
}

void AttachToObject::SetBreakTorque(float torque) {
  breakTorque = torque;
  if (engine::FixedJoint* j = joint.get()) j->breakTorque = torque;
}

void AttachToObject::onJointBreak(float) {
  // The hand's body also carries the joints of the arm; only this hand's grab counts.
  engine::FixedJoint* j = joint.get();
  // A joint that is still active means that another joint on this body broke.
  if (!j || j->isActive()) return;
  joint.reset();
  // The state is cleared before anyone is told, so listeners already see a free hand; the local
  // copy keeps the object reachable.
  IAttachable* attachable = _attachable;
  _attachable = nullptr;
  if (attachable) attachable->OnBreak();
  OnJointBrokeEvent.raise(_attachedHand, lastConnectedBody.get());
}

void AttachToObject::onDisable() { RemoveJoint(); }

void AttachToObject::RemoveJoint() {
  if (engine::FixedJoint* j = joint.get()) {
    j->connectedBody.reset();
    world().destroy(*j);
  }
  joint.reset();
}

}  // namespace game
