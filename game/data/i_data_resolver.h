#pragma once
#include <string>

namespace game {

// Writes the default progress files of one record class that are missing. The
// argument is unused (callers pass it empty).
class IDataResolver {
 public:
  virtual ~IDataResolver() = default;
  virtual void Resolve(const std::string& data) = 0;
};

}  // namespace game
