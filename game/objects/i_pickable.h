#pragma once
// A pick-up: touching it hands `Value` to the character attribute `AttributeName`.
#include <string>

namespace game {

class IPickable {
 public:
  virtual ~IPickable() = default;
  virtual std::string AttributeName() const = 0;
  virtual float Value() const = 0;
};

}  // namespace game
