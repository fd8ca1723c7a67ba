#pragma once
// Exposed marks a public field of an action class as a designer setting: it is read
// from the node's settings in the graph file and copied from the graph node to the
// runtime instance when the instance is created (reference fields are shared, not
// cloned). A class marks its fields in its describe:
//
//   static void describe(engine::TypeBuilder<ActorWait>& t) {
//     Exposed::Field(t, "duration", &ActorWait::duration);
//   }
#include <string>

#include "engine/core/field_codec.h"
#include "engine/core/type_registry.h"

namespace game {

class Exposed {
 public:
  static constexpr uint32_t kFlags = engine::kFieldExposed;

  template <typename T, typename V>
  static void Field(engine::TypeBuilder<T>& t, std::string name, V T::*member) {
    t.exposed(std::move(name), member);
  }

  // Copies every Exposed field of `type` (bases included) from `source` to
  // `destination`, both pointers to objects of exactly that class.
  static void Copy(const engine::TypeInfo& type, void* destination, const void* source) {
    engine::copyFields(type, destination, source, kFlags);
  }
};

}  // namespace game
