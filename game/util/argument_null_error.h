#pragma once
// Raised when a required value is missing. `ParamName` is the parameter text the
// caller names ("try get: ActorFalling Null", "pathHolder").
#include <stdexcept>
#include <string>

namespace game {

class ArgumentNullError : public std::invalid_argument {
 public:
  explicit ArgumentNullError(const std::string& paramName)
      : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), _paramName(paramName) {}

  const std::string& ParamName() const { return _paramName; }

 private:
  std::string _paramName;
};

}  // namespace game
