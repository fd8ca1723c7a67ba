/*
 * Walks a type's described fields to move an instance to or from JSON, or onto another instance,
 * and resolves the references met on the way. readFields hands each value to its field's reader,
 * which may queue a fix through ReadContext::later; finish() has to run once the objects exist, or
 * those references stay unset. The detail functions hold the work that needs SceneObject and
 * Component to be complete types, so the header's templates can manage with forward declarations.
 */
#include "engine/core/field_codec.h"

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

void ReadContext::finish() {
  // Fixes may add further fixes (nested references); run until none are left.
  for (size_t i = 0; i < fixes_.size(); ++i) {
    ContentLocation saved = where;
    where = fixes_[i].where;
    // Moved out before the call, because a fix that queues another can reallocate fixes_ while
    // this one is still running.
    auto fix = std::move(fixes_[i].fix);
    fix();
    where = saved;
  }
  fixes_.clear();
}

std::shared_ptr<Asset> ReadContext::loadAsset(const std::string& path, std::type_index type) {
  if (!world) fail("assets cannot be loaded here");
  try {
    return world->assets().loadAs(path, type);
  } catch (const ContentError& ex) {
    // The referring location goes in front of the loader's message, so the text names both the
    // field and the fault inside the asset. Other exception types pass through unchanged.
    fail(std::string("cannot load asset: ") + ex.what());
  }
}

void readFields(const TypeInfo& type, void* instance, const Json& object, ReadContext& context,
                std::initializer_list<std::string_view> ignoredKeys, bool allowUnknown) {
  if (!object.is_object()) context.fail("expected a JSON object");
  const std::string savedField = context.where.field;
  for (const auto& [key, value] : object.items()) {
    bool ignored = false;
    for (auto k : ignoredKeys) ignored = ignored || k == key;
    if (ignored) continue;
    const TypeInfo* declaring = nullptr;
    const FieldInfo* field = type.findField(key, &declaring);
    // Set before the check so that the error names the unknown key. A nested struct overwrites it
    // with its own keys, hence the restore after the loop.
    context.where.field = key;
    if (!field || !field->is(kFieldSerialized)) {
      if (allowUnknown) continue;
      context.fail("unknown field");
    }
    // The field may come from a base class, and its reader expects a pointer to that class, not to
    // the whole instance.
    field->read(type.upcast(instance, declaring->type), value, context);
  }
  context.where.field = savedField;
}

Json writeFields(const TypeInfo& type, const void* instance, WriteContext& context) {
  Json out = Json::object();
  type.forEachField(instance, [&](const FieldInfo& f, const void* declaring) {
    if (f.is(kFieldSerialized) && f.write) out[f.name] = f.write(declaring, context);
  });
  return out;
}

void copyFields(const TypeInfo& type, void* destination, const void* source, uint32_t flags) {
  // Both pointers are to the same concrete class; walk the bases on both in step.
  std::vector<std::pair<const FieldInfo*, void*>> targets;
  // Targets are gathered first and paired by position: the third matching source field is copied
  // into targets[2]. Both walks must keep the same filter and order.
  type.forEachField(destination, [&](const FieldInfo& f, void* d) {
    if ((f.flags & flags) == flags) targets.emplace_back(&f, d);
  });
  size_t i = 0;
  type.forEachField(source, [&](const FieldInfo& f, const void* s) {
    if ((f.flags & flags) != flags) return;
    targets[i].first->copy(targets[i].second, s);
    ++i;
  });
}

namespace detail {

SceneObject* findReferencedObject(const Json& value, ReadContext& context) {
  const std::string path = value["ref"].get<std::string>();
  SceneObject* object = context.findObject(path);
  if (!object) context.fail("no object '" + path + "' to refer to");
  return object;
}

Component* findReferencedComponent(SceneObject* object, const Json& value, std::type_index type,
                                   const std::function<Component*(SceneObject&)>& byType, ReadContext& context) {
  if (value.contains("component")) {
    const std::string name = value["component"].get<std::string>();
    // Matches the exact class name, and the first hit wins if the object has several.
    for (const auto& c : object->components())
      if (c->typeName() == name) return c.get();
    context.fail("object '" + object->name() + "' has no component '" + name + "'");
  }
  Component* found = byType(*object);
  if (!found) context.fail("object '" + object->name() + "' has no " + typeNameOf(type));
  return found;
}

Json referenceTo(const SceneObject* object, WriteContext& context) { return context.refFor(object); }
Transform* transformOf(SceneObject* object) { return object ? &object->transform() : nullptr; }
SceneObject* objectOfTransform(Transform* transform) { return transform ? &transform->object() : nullptr; }
SceneObject* objectOfComponent(Component* component) { return component ? &component->object() : nullptr; }

Component* firstComponentWhere(SceneObject& object, const std::function<bool(Component*)>& matches) {
  for (const auto& c : object.components())
    if (matches(c.get())) return c.get();
  return nullptr;
}

}  // namespace detail
void failField(ReadContext& context, const char* what) { context.fail(what); }

}  // namespace engine
