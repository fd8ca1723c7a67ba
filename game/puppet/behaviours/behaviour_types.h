#pragma once
namespace game {
// Registers the puppet behaviours (moving, falling, dragging, relaxed, the idle and
// move states, the bot parent, the play-animation set piece and the falling state) by
// name, after the action and puppet types. Idempotent.
void registerBehaviourTypes();
}  // namespace game
