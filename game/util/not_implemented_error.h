#pragma once
// Raised by an operation that a class does not provide (for example the suspend and
// resume hooks of most actions).
#include <stdexcept>
#include <string>

namespace game {

class NotImplementedError : public std::logic_error {
 public:
  explicit NotImplementedError(const std::string& what = "The method or operation is not implemented.")
      : std::logic_error(what) {}
};

}  // namespace game
