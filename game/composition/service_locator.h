#pragma once
// A named reference point of a character ("AimingLocator", "HUDLocator").
#include <string>

#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "game/composition/simple_locator.h"

namespace game {

struct ServiceLocator {
  static void describe(engine::TypeBuilder<ServiceLocator>& t) {
    t.field("name", &ServiceLocator::name);
    t.field("locatorTransform", &ServiceLocator::locatorTransform);
  }

  std::string name;
  engine::Ref<SimpleLocator> locatorTransform;
};

}  // namespace game
