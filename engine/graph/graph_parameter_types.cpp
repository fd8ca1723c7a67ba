/*
 * Ties each graph parameter kind's name to its C++ type, a JSON reader and an assign function, in
 * one static table. Both lookups scan that table and return pointers into it, so an entry stays
 * valid for the whole run. A caller can then read and copy values through the entry without
 * knowing their type.
 */
#include "engine/graph/graph_parameter_types.h"

#include <string>

#include "engine/core/field_codec.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

template <typename V>
std::any readAs(const Json& value, ReadContext& context) {
  // Value-initialised first, so anything the codec leaves alone has a defined value.
  V v{};
  FieldCodec<V>::read(v, value, context);
  return v;
}

std::any noValue(const Json&, ReadContext&) { return {}; }

template <typename V>
void assignAs(std::any& to, const std::any& from) {
  const V* value = std::any_cast<V>(&from);
  // A source that is empty or of another type replaces the whole slot, so an unset parameter also
  // clears its destination. Otherwise the held object is assigned to directly, which lets a string
  // reuse its buffer.
  if (!value) to = from;
  else if (V* held = std::any_cast<V>(&to)) *held = *value;
  else to = *value;
}

const GraphParameterKind kKinds[] = {
    {"SceneObject", typeid(Ref<SceneObject>), true, &noValue, &assignAs<Ref<SceneObject>>},
    {"Transform", typeid(Ref<Transform>), true, &noValue, &assignAs<Ref<Transform>>},
    {"Float", typeid(float), false, &readAs<float>, &assignAs<float>},
    {"Int", typeid(int), false, &readAs<int>, &assignAs<int>},
    {"Bool", typeid(bool), false, &readAs<bool>, &assignAs<bool>},
    {"String", typeid(std::string), false, &readAs<std::string>, &assignAs<std::string>},
    {"Vector2", typeid(Vector2), false, &readAs<Vector2>, &assignAs<Vector2>},
    {"Vector3", typeid(Vector3), false, &readAs<Vector3>, &assignAs<Vector3>},
    {"Color", typeid(Color), false, &readAs<Color>, &assignAs<Color>},
};

}  // namespace

const GraphParameterKind* findGraphParameterKind(std::string_view name) {
  for (const auto& k : kKinds)
    if (k.name == name) return &k;
  return nullptr;
}

const GraphParameterKind* findGraphParameterKind(std::type_index type) {
  for (const auto& k : kKinds)
    if (k.type == type) return &k;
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
