#pragma once
namespace game {
// Registers the advertisement, analytics and reachability components by name.
// Calls engine::registerCoreTypes() first; calling it again does nothing.
void registerServiceTypes();
}  // namespace game
