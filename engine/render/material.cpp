/*
 * Stores shader properties in one map per value type, keyed by integer ids from a table shared by
 * the whole process. Names become ids through propertyToId, after which getters look only in the
 * material's own maps. describe registers the fields for reading and writing; there ids are turned
 * back into names, because an id depends on the order in which names were first used.
 */
#include "engine/render/material.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
// The two containers mirror each other: names[id] is the name whose entry in ids is id. Entries
// are only added, so an id keeps its meaning while the process runs.
struct PropertyIds {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};
PropertyIds& propertyIds() {
  static PropertyIds table;
  return table;
}

template <typename T>
T lookup(const std::map<int, T>& values, int id) {
  auto it = values.find(id);
  return it == values.end() ? T{} : it->second;
}

// A field written as an object of property name -> value, read into one of the maps.
template <typename V>
void addPropertyMap(TypeBuilder<Material>& t, const char* fieldName, std::map<int, V> Material::*member) {
  FieldInfo f;
  f.name = fieldName;
  f.flags = kFieldSerialized;
  f.valueType = typeid(std::map<int, V>);
  f.read = [member](void* o, const Json& j, ReadContext& c) {
    if (!j.is_object()) c.fail("expected an object of property name -> value");
    auto& values = static_cast<Material*>(o)->*member;
    // The path is extended for each property so that an error names it, such as
    // "floats._ShineWidth", and is put back after the loop for whatever is read next.
    const std::string field = c.where.field;
    for (const auto& [name, value] : j.items()) {
      c.where.field = field + "." + name;
      V v{};
      FieldCodec<V>::read(v, value, c);
      // Values are merged into the map: properties the document leaves out keep what they had,
      // such as the white "_Color" from the constructor.
      values[Material::propertyToId(name)] = std::move(v);
    }
    c.where.field = field;
  };
  f.write = [member](const void* o, WriteContext& c) {
    Json out = Json::object();
    for (const auto& [id, value] : static_cast<const Material*>(o)->*member)
      out[Material::propertyName(id)] = FieldCodec<V>::write(value, c);
    return out;
  };
  f.copy = [member](void* d, const void* s) { static_cast<Material*>(d)->*member = static_cast<const Material*>(s)->*member; };
  f.address = [member](void* o) -> void* { return &(static_cast<Material*>(o)->*member); };
  t.info().ownFields.push_back(std::move(f));
}
}  // namespace

// The other constructor delegates here, so a material with a named shader starts with a white
// "_Color" as well.
Material::Material() { setColor(Color::white()); }
Material::Material(std::string shaderName) : Material() { shader_ = std::move(shaderName); }

int Material::propertyToId(std::string_view name) {
  auto& table = propertyIds();
  // Held over both the search and the insertion, so two threads asking for the same new name
  // cannot give it two ids.
  std::lock_guard lock(table.mutex);
  std::string key(name);
  if (auto it = table.ids.find(key); it != table.ids.end()) return it->second;
  // The next id is the current number of names: the first name gets 0, the second 1. Merely asking
  // about a name, as hasProperty does, also enters it in the table.
  const int id = static_cast<int>(table.names.size());
  table.names.push_back(key);
  table.ids.emplace(std::move(key), id);
  return id;
}

const std::string& Material::propertyName(int id) {
  static const std::string unknown;
  auto& table = propertyIds();
  std::lock_guard lock(table.mutex);
  return id >= 0 && static_cast<size_t>(id) < table.names.size() ? table.names[static_cast<size_t>(id)] : unknown;
}

bool Material::hasProperty(int id) const {
  return floats_.count(id) || vectors_.count(id) || colors_.count(id) || textures_.count(id);
}

float Material::getFloat(int id) const { return lookup(floats_, id); }
Vector4 Material::getVector(int id) const { return lookup(vectors_, id); }
Color Material::getColor(int id) const {
  auto it = colors_.find(id);
  // An unset colour is named outright as clear, where the other getters fall back on a
  // default-constructed value.
  return it == colors_.end() ? Color::clear() : it->second;
}
std::shared_ptr<Texture> Material::getTexture(int id) const { return lookup(textures_, id); }

void Material::describe(TypeBuilder<Material>& t) {
  t.field("shader", &Material::shader_);
  // "color" is the main colour, the same value as colors["_Color"].
  FieldInfo color;
  color.name = "color";
  color.flags = kFieldSerialized;
  color.valueType = typeid(Color);
  color.read = [](void* o, const Json& j, ReadContext& c) {
    Color value;
    FieldCodec<Color>::read(value, j, c);
    static_cast<Material*>(o)->setColor(value);
  };
  color.write = [](const void* o, WriteContext& c) { return FieldCodec<Color>::write(static_cast<const Material*>(o)->color(), c); };
  color.copy = [](void* d, const void* s) { static_cast<Material*>(d)->setColor(static_cast<const Material*>(s)->color()); };
  // The main colour lives inside the colors_ map and is reached through setColor and color(), so
  // there is no member whose address could be given.
  color.address = [](void*) -> void* { return nullptr; };
  t.info().ownFields.push_back(std::move(color));
  addPropertyMap(t, "floats", &Material::floats_);
  addPropertyMap(t, "vectors", &Material::vectors_);
  addPropertyMap(t, "colors", &Material::colors_);
  addPropertyMap(t, "textures", &Material::textures_);
}

}  // namespace engine
