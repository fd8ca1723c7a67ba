#pragma once
// The haptics package: short vibration patterns.
namespace engine {

class IHaptics {
 public:
  virtual ~IHaptics() = default;
  // The pattern that tells the player something went wrong.
  virtual void playFailure() = 0;
};

}  // namespace engine
