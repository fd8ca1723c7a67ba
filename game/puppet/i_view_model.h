#pragma once
namespace game {

// Marks the view model of a character.
class IViewModel {
 public:
  virtual ~IViewModel() = default;
};

}  // namespace game
