#pragma once
// An actor: the run-time owner of one action graph bound to one character. Actions
// reach the actor's components and its character through it.
#include "engine/core/event.h"
#include "game/actions/type_key.h"

namespace game {

class IActorVision;
class IActorLocomotion;
class IActorBody;
class IPlayerControl;

class IActor {
 public:
  virtual ~IActor() = default;

  virtual IActorVision* GetActorVision() const = 0;
  virtual void SetActorVision(IActorVision* value) = 0;
  virtual IActorLocomotion* GetActorLocomotion() const = 0;
  virtual void SetActorLocomotion(IActorLocomotion* value) = 0;
  virtual IActorBody* GetActorBody() const = 0;
  virtual void SetActorBody(IActorBody* value) = 0;
  virtual IPlayerControl* GetPlayerControl() const = 0;
  virtual void SetPlayerControl(IPlayerControl* value) = 0;

  // Raises OnActionChangeToEvent with (from, to).
  virtual void OnActionChangeTo(TypeKey from, TypeKey to) = 0;

  engine::Event<TypeKey, TypeKey> OnActionChangeToEvent;
};

}  // namespace game
