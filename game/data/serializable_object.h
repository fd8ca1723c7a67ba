#pragma once
// Base of every saved record. A record knows the file it came from and writes itself
// back there. Subclasses describe their public fields with the field mechanism; the
// record format lists the subclass's fields in declaration order, then the two base
// fields serializedName and serializedPath.
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/type_registry.h"

namespace game {

class SerializableObject {
 public:
  SerializableObject() = default;
  virtual ~SerializableObject() = 0;
  SerializableObject(const SerializableObject&) = delete;
  SerializableObject& operator=(const SerializableObject&) = delete;

  // The file name without extension, and the full path the record goes back to.
  std::optional<std::string> serializedName;
  std::optional<std::string> serializedPath;
  engine::Event<> SaveDataEvent;
  // For a record read from an element of a JSON array file: the element's position.
  // Not saved as a field; the loader sets it.
  std::optional<size_t> arrayElement;

  // Replaces the file at serializedPath with this record (crash-safe), then raises
  // SaveDataEvent. A record from an array file replaces only its own element and keeps
  // the file's other records. Throws when the record has no path, when its array file
  // no longer has its element, or when the file cannot be written.
  void Save();
  // "Base Type: <class>\nName: <serializedName>\nPath: <serializedPath>\n".
  std::string ToString() const;
  virtual void ResolveInitialData() {}
  virtual void Compare() {}

  static void describe(engine::TypeBuilder<SerializableObject>& t) {
    t.field("serializedName", &SerializableObject::serializedName);
    t.field("serializedPath", &SerializableObject::serializedPath);
  }
};

}  // namespace game
