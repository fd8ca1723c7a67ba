#pragma once
// The error every container failure raises: a missing contract, a binding that cannot
// be created, a container that fails to build. The text names what is missing.
#include <stdexcept>
#include <string>

namespace engine {

class InjectionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
