#pragma once
// Raised when an object is not of the class an operation needs.
#include <stdexcept>
#include <string>

namespace game {

class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace game
