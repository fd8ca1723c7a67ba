#pragma once
namespace engine {
// Registers the engine core's base classes (Component, Asset, DataAsset) by name.
// Every module's registration function calls it first; calling it again does nothing.
void registerCoreTypes();
}  // namespace engine
