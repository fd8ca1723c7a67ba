#pragma once
// One data store: its files (DataIO), its records (DataSerializer) and its kind.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/type_registry.h"
#include "game/data/data_io.h"
#include "game/data/data_serializer.h"
#include "game/data/storage_type.h"

namespace game {

class DataStorage {
 public:
  DataStorage(DataIO& dataIO, DataSerializer& dataSerializer, StorageType storageType)
      : _dataIO(&dataIO), _dataSerializer(&dataSerializer), _storageType(storageType) {}

  // Loads the store from its index; with `indexingData` a read-write store first
  // writes a fresh index. Returns 1 (loading nothing) when a read-write store's base
  // folder does not exist, else 0. A missing or malformed index throws. It starts by
  // clearing the store, so a second call without Clear lists each record once.
  int InitStorage(bool indexingData);

  // The loaded records of class C, or nothing when the store has no record list for C.
  template <typename C>
  std::optional<std::vector<std::shared_ptr<C>>> QueryData() const {
    const engine::TypeInfo* info = engine::TypeRegistry::global().find<C>();
    if (!info) return std::nullopt;
    const DataSerializer::RecordList* records = _dataSerializer->Records(info->name);
    if (!records) return std::nullopt;
    std::vector<std::shared_ptr<C>> out;
    for (const auto& record : *records)
      if (auto typed = std::dynamic_pointer_cast<C>(record)) out.push_back(std::move(typed));
    return out;
  }

  const std::map<std::string, DataSerializer::RecordList, std::less<>>& Storage() const {
    return _dataSerializer->storage;
  }
  void Clear();

  StorageType Type() const { return _storageType; }
  DataIO& IO() const { return *_dataIO; }

 private:
  DataIO* _dataIO;
  DataSerializer* _dataSerializer;
  StorageType _storageType;
};

}  // namespace game
