#pragma once
// A fault in authored content or in a data file. The message names where it is:
// the file, the object or node, the component and the field.
#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a value sits in a content file, for error messages.
struct ContentLocation {
  std::string file;
  std::string object;     // object path or node name
  std::string component;  // component class or node class
  std::string field;

  std::string describe() const;
};

[[noreturn]] void throwContentError(const ContentLocation& where, const std::string& what);

}  // namespace engine
