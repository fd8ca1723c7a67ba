#pragma once
// Bad use of the command line found only once the content is known (an unknown level
// id, for example): the executable prints it with the usage and exits with code 2.
#include <stdexcept>

namespace game {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace game
