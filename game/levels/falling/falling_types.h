#pragma once

namespace game {

// Registers the falling levels' steps and props by name.
void registerFallingTypes();

}  // namespace game
