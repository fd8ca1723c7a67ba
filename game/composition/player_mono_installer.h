#pragma once
// The installer of each character's own sub-container. It creates the empty object
// "Controls" below the container's root, then binds (all single, made at build), in
// this order:
//   PlayerControl                      the hub, on the root
//   IAttributesControl                 AttributesControl on a new object under "Controls"
//   ICollisionControl                  CollisionControl on the root
//   IAnimationControl                  AnimationControl under "Controls"
//   IViewControl                       ViewControl under "Controls"
//   IServiceLocators                   ServiceLocators under "Controls"
//   IRagdollControl                    DevezOrizRagdollControl under "Controls"
//   IAttachControl                     AttachControl under "Controls"
//   IInteractionControl                InteractionControl under "Controls"
//   IPlayerControl                     the hub again, now injected
// Every row binds in the character's own container, so a binding of the same contract
// in a scene is never shared by the characters.
//
// The components refer back to the hub (they inject the PlayerControl contract) and
// the hub refers to them, so the hub is added to the root uninjected first and its
// fields are injected by the last binding (IPlayerControl), once every component is made.
#include <functional>

namespace engine {
class Container;
}

namespace game {

class PlayerMonoInstaller {
 public:
  // How the animation, ragdoll and interaction rows are bound; a test rig puts
  // stand-ins there, in the character's own container like the real ones.
  struct Body {
    std::function<void(engine::Container&)> animation;
    std::function<void(engine::Container&)> ragdoll;
    std::function<void(engine::Container&)> interaction;
  };
  // The real animation, ragdoll and interaction components.
  static Body RealBody();

  static void Install(engine::Container& container);
  static void Install(engine::Container& container, const Body& body);
};

}  // namespace game
