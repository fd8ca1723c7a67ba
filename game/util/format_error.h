#pragma once
// Raised when a value does not have the form an operation accepts.
#include <stdexcept>
#include <string>

namespace game {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace game
