#pragma once
// Raised when something that must exist is missing (a factory that produced nothing).
#include <stdexcept>
#include <string>

namespace game {

class NullReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace game
