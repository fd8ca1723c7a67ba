#pragma once
// Registers the pool components with the type registry.
namespace game {
void registerPoolTypes();
}
