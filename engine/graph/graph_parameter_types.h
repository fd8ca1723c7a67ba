#pragma once
// The kinds of value a graph parameter may hold, by the name written in graph files.
#include <any>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/json.h"

namespace engine {

class ReadContext;

struct GraphParameterKind {
  std::string_view name;  // "SceneObject", "Float", ...
  std::type_index type;
  bool sceneReference;    // authored as {"ref": "Object/Path"}, resolved when linked to a scene
  // Reads an authored value (not used for scene references).
  std::any (*read)(const Json& value, ReadContext& context);
  // Copies a value of this kind into `to`, in place when `to` already holds one.
  void (*assign)(std::any& to, const std::any& from);
};

// Null for an unknown name or type.
const GraphParameterKind* findGraphParameterKind(std::string_view name);
const GraphParameterKind* findGraphParameterKind(std::type_index type);
// "SceneObject, Transform, Float, ..." for messages.
std::string graphParameterKindNames();
// The name of a port's value type in messages: the parameter kind's name where there
// is one ("SceneObject", "Float"), otherwise the registered class name.
std::string graphTypeName(std::type_index type);

}  // namespace engine
