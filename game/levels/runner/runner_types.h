#pragma once
namespace game {
// Registers the runner level's steps and the tap runner's actions.
void registerRunnerTypes();
}  // namespace game
