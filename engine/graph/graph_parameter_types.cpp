#include "engine/graph/graph_parameter_types.h"

#include <string>

#include "engine/core/field_codec.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

template <typename V>
std::any readAs(const Json& value, ReadContext& context) {
  V v{};
  FieldCodec<V>::read(v, value, context);
  return v;
}

std::any noValue(const Json&, ReadContext&) { return {}; }

const GraphParameterKind kKinds[] = {
    {"SceneObject", typeid(Ref<SceneObject>), true, &noValue},
    {"Transform", typeid(Ref<Transform>), true, &noValue},
    {"Float", typeid(float), false, &readAs<float>},
    {"Int", typeid(int), false, &readAs<int>},
    {"Bool", typeid(bool), false, &readAs<bool>},
    {"String", typeid(std::string), false, &readAs<std::string>},
    {"Vector2", typeid(Vector2), false, &readAs<Vector2>},
    {"Vector3", typeid(Vector3), false, &readAs<Vector3>},
    {"Color", typeid(Color), false, &readAs<Color>},
};

}  // namespace

const GraphParameterKind* findGraphParameterKind(std::string_view name) {
  for (const auto& k : kKinds)
    if (k.name == name) return &k;
  return nullptr;
}

std::string graphParameterKindNames() {
  std::string out;
  for (const auto& k : kKinds) out += (out.empty() ? "" : ", ") + std::string(k.name);
  return out;
}

std::string graphTypeName(std::type_index type) {
  for (const auto& k : kKinds)
    if (k.type == type) return std::string(k.name);
  return typeNameOf(type);
}

}  // namespace engine
