#pragma once
// The records of one data store, by class: which record classes the index names and
// the records loaded from their files.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_registry.h"
#include "game/data/serializable_object.h"
#include "game/data/x_directory.h"

namespace game {

class DataSerializer {
 public:
  using RecordList = std::vector<std::shared_ptr<SerializableObject>>;

  explicit DataSerializer(std::string indexedJsonPath) : _indexedJsonPath(std::move(indexedJsonPath)) {}

  // Record classes named by the index's top-level children, in index order.
  std::vector<const engine::TypeInfo*> GameDataTypes;
  // Class name -> loaded records.
  std::map<std::string, RecordList, std::less<>> storage;

  const std::string& IndexedJsonPath() const { return _indexedJsonPath; }

  // Adds the record class of each top-level child's name; names of no record class add nothing.
  void ResolveTypes(const XDirectory& index);
  // Starts an empty record list for every class of GameDataTypes.
  void StartRecordLists();
  RecordList* Records(std::string_view className);
  // Reads one file of class `className` and adds its records; throws on failure, and
  // then adds none.
  void LoadFile(std::string_view className, const std::string& path);
  void Clear();

  // The registered record class of that name, or null.
  static const engine::TypeInfo* FindRecordClass(std::string_view name);

 private:
  std::string _indexedJsonPath;
};

}  // namespace game
