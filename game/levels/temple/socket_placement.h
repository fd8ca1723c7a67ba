#pragma once
// What the temple's sockets share: the character (if any) whose collider entered a
// trigger, and fixing a carried item in a socket.
namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace game {

class IPlayerControl;

// The character hub on the collider's object or one of its parents; null for props.
IPlayerControl* CharacterOf(engine::Collider& collider);

// Parents `item` to `socket` at zero local position and rotation.
void PlaceInSocket(engine::SceneObject& item, engine::SceneObject* socket);

}  // namespace game
