#pragma once
// Binds the character's animation and ragdoll components in its sub-container, each a
// single instance on a new object under "Controls":
//   IAnimationControl   AnimationControl
//   IRagdollControl     DevezOrizRagdollControl
// Call it from the character's installer before the hub's own binding is made (the hub
// takes them as optional references when it is injected). Calling it again on a
// container that already binds them does nothing.
namespace engine {
class Container;
}

namespace game {

class PuppetBodyInstaller {
 public:
  static void Install(engine::Container& container);
};

}  // namespace game
