#pragma once

namespace game {

// Registers the small themed levels' steps and props (fish, zombie, helping hand, hat
// search) by name.
void registerSmallLevelTypes();

}  // namespace game
