#pragma once
namespace game {

// How a sequencer announces its steps: a Stageable one also announces its first step
// when it starts.
enum class SequncerTag { Default = 0, Stageable = 1 };

}  // namespace game
