#pragma once
// The social SDK played locally: initialisation completes at once, succeeding or
// failing as configured; a test may make it hide or show the game.
#include <functional>

#include "engine/sdk/social_sdk.h"

namespace engine {

class StandInSocialSdk final : public ISocialSdk {
 public:
  explicit StandInSocialSdk(bool initialises = true) : initialises_(initialises) {}

  bool isInitialized() const override { return initialized_; }
  void initialize(std::function<void()> onComplete, std::function<void(bool shown)> onHideGame) override;
  void activateApp() override { ++activations_; }

  // Starts out initialised, as when another part of the application started the SDK.
  void setInitialized(bool initialized) { initialized_ = initialized; }
  void setInitialises(bool initialises) { initialises_ = initialises; }
  int activations() const { return activations_; }
  int initializeCalls() const { return initializeCalls_; }
  // Plays the SDK asking the game to hide (false) or show (true) itself.
  void requestGameShown(bool shown);

 private:
  bool initialises_;
  bool initialized_ = false;
  int activations_ = 0;
  int initializeCalls_ = 0;
  std::function<void(bool)> onHideGame_;
};

}  // namespace engine
