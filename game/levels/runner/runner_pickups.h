#pragma once
// The attribute a picked object's PickableResource carries ("Coin", "Letter"), or empty.
#include <string>

#include "engine/core/scene_object.h"
#include "game/objects/pickable_resource.h"
#include "game/puppet/picked_data.h"

namespace game {

inline std::string PickedAttribute(const PickedData& picked) {
  engine::SceneObject* object = picked.objectThatPicked.get();
  const PickableResource* resource = object ? object->getComponent<PickableResource>() : nullptr;
  return resource ? resource->attributeName : std::string();
}

}  // namespace game
