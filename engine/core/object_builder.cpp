/*
 * Objects are built from JSON depth first: each one is created or taken from a template, then gets
 * its overrides, placement, components and finally its children. Along the way byPath_ collects
 * the names by which references find objects, and `where` follows the current object, component
 * and field so that a failure names its place. Writing goes the other way with the same paths; the
 * externals list it fills must reach the builder in the same order for "@" references to resolve.
 */
#include "engine/core/object_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/assets.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// A key outside this list stops the build, so a new key must be added here as well as read below.
constexpr std::string_view kObjectKeys[] = {"name", "id", "active", "tag", "layer", "position",
                                            "rotation", "scale", "components", "children", "template"};

bool isObjectKey(std::string_view key) {
  return std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) != std::end(kObjectKeys);
}

// Placements farther out than this lose all float precision (and 3e38 overflows the
// physics); a scale of 0 makes shapes and their inverses degenerate.
constexpr float kMaxCoordinate = 1e6f;

// Holds the count by reference and lowers it in the destructor, so the depth is right again after
// a return or an exception.
struct DepthGuard {
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  int& depth_;
};

}  // namespace

// The ReadContext base is initialized before the members, so file is copied there before
// templateChain_ moves from it. Starting the chain with the file itself lets a template that leads
// back to it be caught.
ObjectBuilder::ObjectBuilder(World& world, std::string file)
    : ReadContext(&world, ContentLocation{file, "", "", ""}), world_(world), templateChain_{std::move(file)} {}

// Paths start at the built object's own name even when it gets a parent, which matches the paths
// writeObject produces.
SceneObject& ObjectBuilder::build(const Json& object, Scene& scene, SceneObject* parent) {
  std::string parentPath = parent ? std::string() : std::string();
  SceneObject& built = buildAt(object, scene, parent, parentPath);
  roots_.push_back(&built);
  return built;
}

SceneObject* ObjectBuilder::findObject(const std::string& path) {
  if (!path.empty() && path[0] == '@') {
    size_t index = std::strtoul(path.c_str() + 1, nullptr, 10);
    return index < externals_.size() ? externals_[index] : nullptr;
  }
  auto it = byPath_.find(path);
  if (it != byPath_.end()) return it->second;
  if (!path.empty() && path[0] == '#') return nullptr;
  return nullptr;
}

void ObjectBuilder::registerSubtree(SceneObject& object, const std::string& path) {
  // emplace keeps an existing entry, so when two siblings share a name the path leads to the
  // first.
  byPath_.emplace(path, &object);
  for (size_t i = 0; i < object.childCount(); ++i) {
    SceneObject& c = object.child(i);
    registerSubtree(c, path + "/" + c.name());
  }
}

SceneObject& ObjectBuilder::buildAt(const Json& json, Scene& scene, SceneObject* parent, const std::string& parentPath) {
  const ContentLocation saved = where;
  if (!json.is_object()) fail("an object must be a JSON object");
  for (const auto& [key, value] : json.items())
    if (!isObjectKey(key)) {
      where.field = key;
      fail("unknown object key");
    }
  // The const operator[] must not be used with a missing key, so contains comes first here and
  // below.
  if (json.contains("name") && !json["name"].is_string()) {
    where.field = "name";
    fail("expected a text");
  }
  std::string name = json.value("name", std::string("Object"));
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  where.object = path;
  where.component.clear();
  where.field.clear();
  if (json.contains("id") && !json["id"].is_string()) {
    where.field = "id";
    fail("expected a text");
  }
  // depth_ counts the levels already open: the first object sees 0, so 128 levels fit and the next
  // is refused.
  if (depth_ >= kMaxObjectDepth) fail("objects are nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
  const DepthGuard guard(depth_);

  SceneObject* object = nullptr;
  if (json.contains("template")) {
    if (!json["template"].is_string()) {
      where.field = "template";
      fail("expected a template path");
    }
    const std::string templatePath = json["template"].get<std::string>();
    // A file "a" using "b", which uses "a" again, gets here with the chain a, b and fails with "a
    // -> b -> a".
    if (std::find(templateChain_.begin(), templateChain_.end(), templatePath) != templateChain_.end()) {
      where.field = "template";
      std::string chain;
      for (const auto& t : templateChain_) chain += t + " -> ";
      fail("the template includes itself: " + chain + templatePath);
    }
    std::shared_ptr<ObjectTemplate> asset;
    try {
      asset = world_.assets().load<ObjectTemplate>(templatePath);
    } catch (const ContentError& ex) {
      where.field = "template";
      fail(ex.what());
    }
    // The template gets its own builder and so its own lookup names: ids inside it are not
    // registered in this builder, but its paths are, further below.
    ObjectBuilder inner(world_, templatePath);
    inner.templateChain_ = templateChain_;
    inner.templateChain_.push_back(templatePath);
    // Carries the level over so that nesting through templates counts too: for a top-level object
    // this is 1, and the template's root opens level 2.
    inner.depth_ = depth_;
    object = &inner.build(asset->root, scene, parent);
    inner.finish();
    if (!parent) {
      // build() held the root; this builder's caller releases it.
    }
    if (json.contains("name")) object->setName(name);
    else name = object->name();
  } else {
    object = parent ? &world_.createObject(name, parent) : &world_.createRootObject(scene, name, true);
  }
  // A template may have supplied the name, so the path is formed again: without a "name" key,
  // "Base/Object" becomes "Base/Tank" when the template's root is called "Tank".
  const std::string finalPath = parentPath.empty() ? object->name() : parentPath + "/" + object->name();
  where.object = finalPath;
  if (json.contains("id")) byPath_.emplace("#" + json["id"].get<std::string>(), object);

  // An absent key changes nothing, so what the template set for it remains.
  if (json.contains("tag")) {
    where.field = "tag";
    if (!json["tag"].is_string()) fail("expected a tag name");
    object->setTag(json["tag"].get<std::string>());
  }
  if (json.contains("layer")) {
    where.field = "layer";
    const Json& layer = json["layer"];
    // With the default names, 4 and "Water" choose the same layer. Names are looked up in the
    // current table, so the project's own names must be set before objects are built.
    if (layer.is_number_integer() && layer.get<int>() >= 0 && layer.get<int>() < Layers::kCount) {
      object->setLayer(layer.get<int>());
    } else if (layer.is_string() && Layers::nameToLayer(layer.get<std::string>()) >= 0) {
      object->setLayer(Layers::nameToLayer(layer.get<std::string>()));
    } else {
      fail("unknown layer " + layer.dump());
    }
  }
  where.field.clear();
  applyPlacement(*object, json);
  if (json.contains("active")) {
    where.field = "active";
    if (!json["active"].is_boolean()) fail("expected true or false");
    object->setActive(json["active"].get<bool>());
    where.field.clear();
  }

  if (json.contains("template")) {
    // Done before the added children, so a template child "Gun" keeps its path when an added child
    // is also called "Gun".
    registerSubtree(*object, finalPath);
  } else {
    byPath_.emplace(finalPath, object);
  }
  if (json.contains("components")) addComponents(*object, json["components"]);
  if (json.contains("children")) {
    const Json& children = json["children"];
    if (!children.is_array()) {
      where.field = "children";
      fail("expected an array of objects");
    }
    for (const Json& child : children) buildAt(child, scene, object, finalPath);
  }
  where = saved;
  return *object;
}

void ObjectBuilder::applyPlacement(SceneObject& object, const Json& json) {
  Transform& t = object.transform();
  if (json.contains("position")) {
    where.field = "position";
    Vector3 p;
    FieldCodec<Vector3>::read(p, json["position"], *this);
    // The negated <= also refuses NaN, which a plain > would let through.
    for (float v : {p.x, p.y, p.z})
      if (!(std::fabs(v) <= kMaxCoordinate)) fail("a position must stay within 1000000 of the origin on every axis");
    t.setLocalPosition(p);
  }
  if (json.contains("rotation")) {
    where.field = "rotation";
    Quaternion q;
    FieldCodec<Quaternion>::read(q, json["rotation"], *this);
    t.setLocalRotation(q);
  }
  if (json.contains("scale")) {
    where.field = "scale";
    Vector3 s;
    FieldCodec<Vector3>::read(s, json["scale"], *this);
    for (float v : {s.x, s.y, s.z})
      if (!(v != 0 && std::fabs(v) <= kMaxCoordinate)) fail("a scale must not be 0 and at most 1000000 on every axis");
    t.setLocalScale(s);
  }
  where.field.clear();
}

void ObjectBuilder::addComponents(SceneObject& object, const Json& list) {
  if (!list.is_array()) {
    where.field = "components";
    fail("expected an array of components");
  }
  for (const Json& entry : list) {
    where.component.clear();
    where.field.clear();
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) fail("a component needs a \"type\"");
    const std::string typeName = entry["type"].get<std::string>();
    where.component = typeName;
    const TypeInfo* info = TypeRegistry::global().find(typeName);
    if (!info || !info->isComponent) fail("unknown component type");
    std::unique_ptr<Component> component = info->createAs<Component>();
    if (!component) fail("the component type cannot be created");
    // dynamic_cast to void* gives the start of the complete object, which can differ from the
    // Component address when a class has several bases.
    void* concrete = dynamic_cast<void*>(component.get());
    // Fields and the enabled flag are set before addComponent, so the object receives a configured
    // component; until then the unique_ptr frees it if reading throws.
    readFields(*info, concrete, entry, *this, {"type", "enabled"});
    if (entry.contains("enabled")) {
      where.field = "enabled";
      if (!entry["enabled"].is_boolean()) fail("expected true or false");
      component->setEnabled(entry["enabled"].get<bool>());
    }
    object.addComponent(std::move(component));
  }
  where.component.clear();
  where.field.clear();
}

namespace {

class SubtreeWriter : public WriteContext {
 public:
  SubtreeWriter(const SceneObject& root, std::vector<SceneObject*>& externals) : root_(root), externals_(externals) {}
  Json refFor(const SceneObject* object) override {
    if (!object) return nullptr;
    if (object->transform().isChildOf(root_.transform())) {
      std::string path = object->name();
      // With root "Tank", an object "Barrel" under "Gun" grows from "Barrel" to "Gun/Barrel" to
      // "Tank/Gun/Barrel", and the walk stops at the root's parent. The root itself gives just its
      // name.
      for (const SceneObject* o = object->parent(); o && object != &root_ && o != root_.parent(); o = o->parent())
        path = o->name() + "/" + path;
      return Json{{"ref", path}};
    }
    auto it = std::find(externals_.begin(), externals_.end(), object);
    // Computed before push_back, which may invalidate the iterator: a new object gets the old size
    // as its index, a repeated one its earlier index.
    size_t index = static_cast<size_t>(it - externals_.begin());
    if (it == externals_.end()) externals_.push_back(const_cast<SceneObject*>(object));
    return Json{{"ref", "@" + std::to_string(index)}};
  }

 private:
  const SceneObject& root_;
  std::vector<SceneObject*>& externals_;
};

Json writeSubtree(const SceneObject& object, WriteContext& context) {
  Json out = Json::object();
  out["name"] = object.name();
  out["active"] = object.activeSelf();
  out["tag"] = object.tag();
  // Written as a number, so a layer without a name can be read back too.
  out["layer"] = object.layer();
  const Transform& t = object.transform();
  out["position"] = FieldCodec<Vector3>::write(t.localPosition(), context);
  out["rotation"] = FieldCodec<Quaternion>::write(t.localRotation(), context);
  out["scale"] = FieldCodec<Vector3>::write(t.localScale(), context);
  Json components = Json::array();
  for (const auto& c : object.components()) {
    const TypeInfo* info = c->typeInfo();
    if (!info || !info->create) continue;  // only registered classes can be rebuilt
    Json entry = Json::object();
    entry["type"] = info->name;
    entry["enabled"] = c->enabled();
    Json fields = writeFields(*info, dynamic_cast<const void*>(c.get()), context);
    for (auto& [key, value] : fields.items()) entry[key] = value;
    components.push_back(std::move(entry));
  }
  out["components"] = std::move(components);
  Json children = Json::array();
  for (size_t i = 0; i < object.childCount(); ++i) children.push_back(writeSubtree(object.child(i), context));
  out["children"] = std::move(children);
  return out;
}

}  // namespace

Json writeObject(const SceneObject& object, std::vector<SceneObject*>& externals) {
  SubtreeWriter writer(object, externals);
  return writeSubtree(object, writer);
}

}  // namespace engine
