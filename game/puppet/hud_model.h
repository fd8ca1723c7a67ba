/*
 * Holds four reflected fields and no logic of its own: three references to scene items and one
 * shared template.
 */
#pragma once
// What a character's overhead display was made from; nothing reads it.
#include <memory>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class HUDModel : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<HUDModel>& t) {
    t.field("hudLocator", &HUDModel::hudLocator);
    t.field("playerView", &HUDModel::playerView);
    t.field("hudPrefab", &HUDModel::hudPrefab);
    t.field("hudGameObject", &HUDModel::hudGameObject);
  }

  engine::Ref<engine::Transform> hudLocator;
  engine::Ref<engine::SceneObject> playerView;
  // Shared ownership keeps the template alive at least as long as this component holds it.
  std::shared_ptr<engine::ObjectTemplate> hudPrefab;
  engine::Ref<engine::SceneObject> hudGameObject;
};

}  // namespace game
