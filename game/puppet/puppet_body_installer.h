#pragma once
// Binds the character's animation and ragdoll components in its own sub-container, each
// a single instance on a new object under "Controls":
//   BindAnimation   IAnimationControl   AnimationControl
//   BindRagdoll     IRagdollControl     DevezOrizRagdollControl
// The character's installer calls them in its binding order. They always bind in the
// given container: a binding of the same contract further up (a scene's) is never
// shared by the characters, and binding twice in one container is an error.
namespace engine {
class Container;
}

namespace game {

class PuppetBodyInstaller {
 public:
  static void BindAnimation(engine::Container& container);
  static void BindRagdoll(engine::Container& container);
};

}  // namespace game
