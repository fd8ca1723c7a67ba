#pragma once
// A forward-and-backward-reaching chain solver: moves a chain of bones (root first)
// so that its end reaches the target, keeping every bone's length, then turns each
// bone toward its child. Solved after animation.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class FabrikIK : public Component {
 public:
  std::vector<Ref<Transform>> bones;  // root first, end last
  Ref<Transform> target;
  float weight = 1;
  int iterations = 10;
  float tolerance = 0.001f;

  void lateUpdate() override { solve(); }
  void solve();
  // Distance from the chain end to the target after the last solve.
  float lastError() const { return lastError_; }

  static void describe(TypeBuilder<FabrikIK>& t);

 private:
  std::vector<Vector3> points_;
  std::vector<float> lengths_;
  float lastError_ = 0;
};

void registerIKTypes();

}  // namespace engine
