#pragma once
// The action contract: the six actor references an action is injected with, and the
// lifecycle and per-frame operations its parent machine calls. Each operation returns
// a transition or nothing (null).
#include "game/actions/transition.h"

namespace game {

class IActor;
class IActorLocomotion;
class IActorBody;
class IActorVision;
class IActorNavigation;
class IActorArmoury;

template <typename T>
class IAction {
 public:
  virtual ~IAction() = default;

  virtual IActor* Get_actor() const = 0;
  virtual void Set_actor(IActor* value) = 0;
  virtual IActorLocomotion* Get_actorLocomotion() const = 0;
  virtual void Set_actorLocomotion(IActorLocomotion* value) = 0;
  virtual IActorBody* Get_actorBody() const = 0;
  virtual void Set_actorBody(IActorBody* value) = 0;
  virtual IActorVision* Get_actorVision() const = 0;
  virtual void Set_actorVision(IActorVision* value) = 0;
  virtual IActorNavigation* Get_actorNavigation() const = 0;
  virtual void Set_actorNavigation(IActorNavigation* value) = 0;
  virtual IActorArmoury* Get_actorArmoury() const = 0;
  virtual void Set_actorArmoury(IActorArmoury* value) = 0;

  virtual TransitionPtr OnStart() = 0;
  virtual TransitionPtr OnEnd() = 0;
  virtual TransitionPtr OnSuspend() = 0;
  virtual TransitionPtr OnResume() = 0;
  virtual TransitionPtr Tick() = 0;
};

}  // namespace game
