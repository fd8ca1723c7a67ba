/*
 * Converts single field values to and from JSON through FieldCodec<T>, picked at compile time by
 * the field's type. The primary template covers numbers, enums and described structs; the
 * specialisations cover the other kinds, and the containers call FieldCodec again for their
 * elements. A ReadContext travels through each read, carrying the location for error messages and
 * queueing object references until finish() runs. Bad input ends in fail(), which throws, so the
 * code after a check can rely on it. Structs go back through readFields and writeFields, which
 * makes nesting recursive.
 */
#pragma once
// How each kind of field value is read from and written to JSON.
//
//   numbers, bool, text          as JSON values (a null text reads as empty)
//   std::optional<T>             null when absent
//   enums                        integers
//   Vector2/3/4                  [x, y(, z, w)]
//   Quaternion                   [x, y, z] Euler degrees, or [x, y, z, w]
//   Color                        [r, g, b(, a)] or "#RRGGBB(AA)"
//   std::vector<T>               arrays
//   Ref<SceneObject/Transform/C> {"ref": "Root/Child"} (+ "component": "Name"), or null
//   std::shared_ptr<AssetType>   "Path/In/Content.json", or null
//   described structs            objects with their fields
//   Json                         kept as it is
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/content_error.h"
#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "engine/math/math.h"

namespace engine {

class SceneObject;
class Transform;
class Component;
class World;

// Reading context: where we are (for errors) and how references resolve.
class ReadContext {
 public:
  ReadContext(World* world, ContentLocation where) : world(world), where(std::move(where)) {}
  virtual ~ReadContext() = default;

  // May be null; loadAsset then reports an error instead of loading.
  World* world;
  ContentLocation where;

  [[noreturn]] void fail(const std::string& what) const { throwContentError(where, what); }
  // References to objects resolve after every object of the file exists.
  void later(std::function<void()> fix) { fixes_.push_back({where, std::move(fix)}); }
  // Runs the deferred fixes, reporting errors at the place the reference was written.
  void finish();
  // Finds the object a {"ref": ...} names; null when this context has no objects.
  virtual SceneObject* findObject(const std::string& /*path*/) { return nullptr; }
  std::shared_ptr<Asset> loadAsset(const std::string& path, std::type_index type);

 private:
  // Each fix keeps its own copy of the location, because the context has moved on to other fields
  // by the time finish() runs it.
  struct Fix {
    ContentLocation where;
    std::function<void()> fix;
  };
  std::vector<Fix> fixes_;
};

// Writing context: turns object pointers into references.
class WriteContext {
 public:
  virtual ~WriteContext() = default;
  // The base version has no objects to name, so references come out as null unless a derived
  // context overrides this.
  virtual Json refFor(const SceneObject* /*object*/) { return nullptr; }
};

// Reads every key of `object` into the described fields. Unknown keys fail unless
// they are in `ignoredKeys` or `allowUnknown` is set; missing keys keep their value.
void readFields(const TypeInfo& type, void* instance, const Json& object, ReadContext& context,
                std::initializer_list<std::string_view> ignoredKeys = {}, bool allowUnknown = false);
// Writes the serialised fields in declaration order.
Json writeFields(const TypeInfo& type, const void* instance, WriteContext& context);
// Copies the fields with all of `flags` from one instance to another of the same class.
void copyFields(const TypeInfo& type, void* destination, const void* source, uint32_t flags);

namespace detail {
// These helpers are defined in field_codec.cpp because SceneObject is only forward declared here,
// so the templates below cannot call its members themselves.
SceneObject* findReferencedObject(const Json& value, ReadContext& context);
Component* findReferencedComponent(SceneObject* object, const Json& value, std::type_index type,
                                   const std::function<Component*(SceneObject&)>& byType, ReadContext& context);
Json referenceTo(const SceneObject* object, WriteContext& context);
Transform* transformOf(SceneObject* object);
SceneObject* objectOfTransform(Transform* transform);
SceneObject* objectOfComponent(Component* component);
Component* firstComponentWhere(SceneObject& object, const std::function<bool(Component*)>& matches);
template <typename T, typename = void>
struct IsDescribed : std::false_type {};
// Chosen when T has a static describe that accepts a TypeBuilder<T>&. Having that function is all
// a struct needs to be usable as a field.
template <typename T>
struct IsDescribed<T, std::void_t<decltype(T::describe(std::declval<TypeBuilder<T>&>()))>> : std::true_type {};
}  // namespace detail

template <typename T>
struct FieldCodec {
  static void read(T& value, const Json& json, ReadContext& context) {
    // Tested before the integral branch because bool is an integral type too; otherwise 0 and 1
    // would be accepted and true refused.
    if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) context.fail("expected true or false");
      value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
      using Underlying = std::underlying_type_t<T>;
      if (!json.is_number_integer()) context.fail("expected an integer (enum value)");
      const auto v = json.get<int64_t>();
      // Only the range of the underlying type is checked, not whether an enumerator has the value:
      // an enum over uint8_t accepts 200 even if no name stands for it, and refuses 256.
      if (v < static_cast<int64_t>(std::numeric_limits<Underlying>::min()) ||
          v > static_cast<int64_t>(std::numeric_limits<Underlying>::max()))
        context.fail("the enum value is out of range");
      value = static_cast<T>(v);
    } else if constexpr (std::is_integral_v<T>) {
      // Out-of-range numbers are refused rather than converted (that would be undefined).
      if (json.is_number_unsigned()) {
        // The JSON parser stores whole numbers from zero up as unsigned, so ordinary positive
        // input comes this way. For a uint8_t field 300 exceeds 255 and is refused.
        const auto v = json.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) context.fail("the number is out of range");
        value = static_cast<T>(v);
      } else if (json.is_number_integer()) {
        const auto v = json.get<int64_t>();
        // Bit masks may be written as negative numbers (-1: every bit).
        if constexpr (std::is_unsigned_v<T> && sizeof(T) <= 4) {
          // The lowest negative allowed is that of the signed type of the same width. For uint8_t,
          // max / 2 is 127, so -128 to -1 pass: -1 becomes 255 and -128 becomes 128, while -129
          // drops to the range check below and fails.
          if (v < 0 && v >= -static_cast<int64_t>(std::numeric_limits<T>::max() / 2) - 1) {
            value = static_cast<T>(v);
            return;
          }
        }
        // The v > 0 test keeps a negative number from turning into a huge unsigned one in the
        // second comparison, which would refuse a valid -5 for an int field.
        if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
          context.fail("the number is out of range");
        value = static_cast<T>(v);
      } else {
        context.fail("expected a whole number");
      }
    } else if constexpr (std::is_arithmetic_v<T>) {
      if (!json.is_number()) context.fail("expected a number");
      const double v = json.get<double>();
      // The finite test is needed beside the limit because NaN compares false with everything. A
      // float field refuses 1e39 here, before the narrowing cast.
      if (!std::isfinite(v) || std::abs(v) > static_cast<double>(std::numeric_limits<T>::max()))
        context.fail("the number is out of range");
      value = static_cast<T>(v);
    } else if constexpr (detail::IsDescribed<T>::value) {
      if (!json.is_object()) context.fail("expected an object");
      const TypeInfo* info = TypeRegistry::global().find<T>();
      // A struct that was never registered is added on first use under the name of its C++ type,
      // so plain data structs need no registration call.
      if (!info) info = &TypeRegistry::global().add<T>(typeNameOf(typeid(T)));
      readFields(*info, &value, json, context);
    } else {
      // The condition depends on T, so it fires only when a field of an unsupported type is
      // actually compiled, and not whenever the header is included.
      static_assert(sizeof(T) == 0, "no FieldCodec for this field type");
    }
  }
  static Json write(const T& value, WriteContext& context) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
      return value;
    } else if constexpr (detail::IsDescribed<T>::value) {
      const TypeInfo* info = TypeRegistry::global().find<T>();
      // Same lookup as in read, since a struct may be written before it has ever been read.
      if (!info) info = &TypeRegistry::global().add<T>(typeNameOf(typeid(T)));
      return writeFields(*info, &value, context);
    } else {
      (void)context;
      static_assert(sizeof(T) == 0, "no FieldCodec for this field type");
    }
  }
};

template <>
struct FieldCodec<std::string> {
  static void read(std::string& value, const Json& json, ReadContext& context) {
    if (json.is_null()) value.clear();
    else if (json.is_string()) value = json.get<std::string>();
    else context.fail("expected a text");
  }
  static Json write(const std::string& value, WriteContext&) { return value; }
};

template <>
struct FieldCodec<Json> {
  // No check and no conversion: the field takes any JSON value, null included, and whoever uses it
  // has to validate the shape.
  static void read(Json& value, const Json& json, ReadContext&) { value = json; }
  static Json write(const Json& value, WriteContext&) { return value; }
};

template <typename T>
struct FieldCodec<std::optional<T>> {
  static void read(std::optional<T>& value, const Json& json, ReadContext& context) {
    // Null is also what write produces for an empty optional, so emptiness survives a round trip.
    if (json.is_null()) {
      value.reset();
      return;
    }
    T inner{};
    FieldCodec<T>::read(inner, json, context);
    value = std::move(inner);
  }
  static Json write(const std::optional<T>& value, WriteContext& context) {
    return value ? FieldCodec<T>::write(*value, context) : Json(nullptr);
  }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
  static void read(std::vector<T>& value, const Json& json, ReadContext& context) {
    if (json.is_null()) {
      value.clear();
      return;
    }
    if (!json.is_array()) context.fail("expected an array");
    // Clearing first gives each element a fresh default. With resize alone, a struct element whose
    // key is missing would keep the value of the old element at that index. The full size is set
    // before any element is read, because reference fields remember their address until finish(),
    // and growing the vector later would move them.
    value.clear();
    value.resize(json.size());
    const std::string field = context.where.field;
    for (size_t i = 0; i < json.size(); ++i) {
      // Errors name the element, as in "points[2]", and nested arrays add up to "grid[1][0]". The
      // plain name is put back after the loop.
      context.where.field = field + "[" + std::to_string(i) + "]";
      FieldCodec<T>::read(value[i], json[i], context);
    }
    context.where.field = field;
  }
  static Json write(const std::vector<T>& value, WriteContext& context) {
    Json out = Json::array();
    for (const auto& v : value) out.push_back(FieldCodec<T>::write(v, context));
    return out;
  }
};

namespace detail {
// Fills count consecutive floats starting at out. Callers pass the address of a struct's first
// component, so those structs must keep their components adjacent and in JSON order.
inline void readFloats(float* out, size_t count, const Json& json, ReadContext& context) {
  if (!json.is_array() || json.size() != count) context.fail("expected an array of " + std::to_string(count) + " numbers");
  for (size_t i = 0; i < count; ++i) {
    if (!json[i].is_number()) context.fail("expected an array of numbers");
    const double v = json[i].get<double>();
    // The limit lies a little below the largest float, about 3.4e38, so the cast below cannot
    // overflow.
    if (!std::isfinite(v) || std::abs(v) > 3.0e38) context.fail("the number is out of range");
    out[i] = static_cast<float>(v);
  }
}
}  // namespace detail

template <>
struct FieldCodec<Vector2> {
  static void read(Vector2& v, const Json& j, ReadContext& c) { detail::readFloats(&v.x, 2, j, c); }
  static Json write(const Vector2& v, WriteContext&) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vector3> {
  static void read(Vector3& v, const Json& j, ReadContext& c) { detail::readFloats(&v.x, 3, j, c); }
  static Json write(const Vector3& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Vector4> {
  static void read(Vector4& v, const Json& j, ReadContext& c) { detail::readFloats(&v.x, 4, j, c); }
  static Json write(const Vector4& v, WriteContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};
template <>
struct FieldCodec<Quaternion> {
  static void read(Quaternion& q, const Json& j, ReadContext& c) {
    // The length decides the meaning: three numbers are Euler degrees, and any other length goes
    // to the four-number read, which refuses it unless it is 4.
    if (j.is_array() && j.size() == 3) {
      Vector3 e;
      detail::readFloats(&e.x, 3, j, c);
      q = Quaternion::fromEuler(e);
    } else {
      detail::readFloats(&q.x, 4, j, c);
      // Rounded or hand-written components rarely have length one exactly, so they are normalised
      // before use as a rotation.
      q = q.normalized();
    }
  }
  // Writes the four components rather than angles, so saving and loading skips the Euler
  // conversion.
  static Json write(const Quaternion& q, WriteContext&) { return Json::array({q.x, q.y, q.z, q.w}); }
};
template <>
struct FieldCodec<Color> {
  static void read(Color& color, const Json& j, ReadContext& c) {
    if (j.is_string()) {
      auto parsed = Color::fromHex(j.get<std::string>());
      if (!parsed) c.fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
      color = *parsed;
      return;
    }
    // Without an alpha the colour is opaque. Alpha is set explicitly so that the field's previous
    // value does not remain.
    if (j.is_array() && j.size() == 3) {
      detail::readFloats(&color.r, 3, j, c);
      color.a = 1;
      return;
    }
    detail::readFloats(&color.r, 4, j, c);
  }
  static Json write(const Color& v, WriteContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
};

// References to scene objects, their placements and their components.
template <typename T>
struct FieldCodec<Ref<T>> {
  using Target = T;
  // Checks the shape at once but resolves the target later, since the object named may not have
  // been built yet. Until finish() runs, the field keeps its previous value.
  static void read(Ref<T>& value, const Json& json, ReadContext& context) {
    if (json.is_null()) {
      value.reset();
      return;
    }
    if (!json.is_object() || !json.contains("ref") || !json["ref"].is_string())
      context.fail("expected a reference {\"ref\": \"Object/Path\"} or null");
    // The fix writes through this address, so the instance holding the field must stay where it is
    // until finish() has run. The JSON is captured by copy because the source value may be gone by
    // then, while the context is captured by reference and must still exist.
    Ref<T>* target = &value;
    context.later([target, json, &context] {
      SceneObject* object = detail::findReferencedObject(json, context);
      if constexpr (std::is_same_v<T, SceneObject>) {
        *target = Ref<T>(object);
      } else if constexpr (std::is_same_v<T, Transform>) {
        *target = Ref<T>(detail::transformOf(object));
      } else {
        Component* c = detail::findReferencedComponent(
            object, json, typeid(T), [](SceneObject& o) -> Component* {
              // Only this template knows T, so the type test is passed down as a function. It
              // accepts derived classes, and the first match on the object is taken.
              return detail::firstComponentWhere(o, [](Component* each) { return dynamic_cast<T*>(each) != nullptr; });
            },
            context);
        // A component picked by its "component" name was matched on the name alone, so its type
        // still has to be checked here.
        T* typed = dynamic_cast<T*>(c);
        if (!typed) context.fail("the referenced component is not a " + typeNameOf(typeid(T)));
        *target = Ref<T>(typed);
      }
    });
  }
  static Json write(const Ref<T>& value, WriteContext& context) {
    T* target = value.get();
    if (!target) return nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) {
      return detail::referenceTo(target, context);
    } else if constexpr (std::is_same_v<T, Transform>) {
      return detail::referenceTo(detail::objectOfTransform(target), context);
    } else {
      auto* component = dynamic_cast<Component*>(target);
      Json ref = detail::referenceTo(detail::objectOfComponent(component), context);
      // Uses the runtime class of the target, not T, so a field typed as a base class still names
      // the right component on reading. The is_object test matters because indexing a null with a
      // key would turn it into an object that has no "ref".
      if (ref.is_object()) ref["component"] = typeNameOf(typeid(*target));
      return ref;
    }
  }
};

// Plain pointers only take part in injection (services outlive their users).
template <typename T>
struct FieldCodec<T*> {
  using Target = T;
  // Even null is refused, unlike in the codecs for Ref and shared_ptr.
  static void read(T*&, const Json&, ReadContext& context) { context.fail("pointer fields cannot be authored"); }
  static Json write(T* const&, WriteContext&) { return nullptr; }
};

// Shared assets by content path.
template <typename T>
struct FieldCodec<std::shared_ptr<T>> {
  using Target = T;
  static void read(std::shared_ptr<T>& value, const Json& json, ReadContext& context) {
    if (json.is_null()) {
      value.reset();
      return;
    }
    // For a type not derived from Asset, null is the only value accepted, and writing gives null.
    if constexpr (std::is_base_of_v<Asset, T>) {
      if (!json.is_string()) context.fail("expected an asset path");
      auto asset = context.loadAsset(json.get<std::string>(), typeid(T));
      value = std::dynamic_pointer_cast<T>(asset);
      // Also reached when the loader returned no asset, because the cast of an empty pointer is
      // empty.
      if (!value) context.fail("the asset is not a " + typeNameOf(typeid(T)));
    } else {
      context.fail("this field cannot be authored");
    }
  }
  static Json write(const std::shared_ptr<T>& value, WriteContext&) {
    if constexpr (std::is_base_of_v<Asset, T>) {
      if (value) return value->path;
    }
    return nullptr;
  }
};

}  // namespace engine
