/*
 * Writes a record back to the file it came from, either as the whole file or as one element of an
 * array file.
 */
#include "game/data/serializable_object.h"

#include <stdexcept>

#include "engine/storage/atomic_write.h"
#include "engine/storage/text_file.h"
#include "game/data/record_json.h"

namespace game {

// A pure virtual destructor still needs a body, because the destructors of subclasses call it.
SerializableObject::~SerializableObject() = default;

void SerializableObject::Save() {
  if (!serializedPath || serializedPath->empty())
    throw std::runtime_error("cannot save a " + engine::typeNameOf(typeid(*this)) + " record that has no file");
  // The array file is read again at each save, so changes saved by its other records are kept.
  if (arrayElement) {
    engine::writeTextAtomic(*serializedPath, arrayTextWithElement(engine::readAllText(*serializedPath), *serializedPath,
                                                                  *arrayElement, *this));
  } else {
    engine::writeTextAtomic(*serializedPath, recordText(*this));
  }
  // Not reached when the write throws.
  SaveDataEvent.raise();
}

std::string SerializableObject::ToString() const {
  return "Base Type: " + engine::typeNameOf(typeid(*this)) + "\nName: " + serializedName.value_or("") +
         "\nPath: " + serializedPath.value_or("") + "\n";
}

}  // namespace game
