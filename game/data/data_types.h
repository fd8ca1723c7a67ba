#pragma once
namespace game {
// Registers the data classes by name: the record classes (their names are the class
// folders of the data stores), the index entry, and the level and achievement assets.
// Calls engine::registerCoreTypes() first; calling it again does nothing.
void registerDataTypes();
}  // namespace game
