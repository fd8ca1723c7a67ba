/*
 * Keeps loaded records in one list per class and admits only classes that the type registry knows
 * as records. The calls build on each other: ResolveTypes picks classes from the index,
 * StartRecordLists opens their lists, and LoadFile throws if its list is not open.
 */
#include "game/data/data_serializer.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/data_io.h"
#include "game/data/record_json.h"

namespace game {

const engine::TypeInfo* DataSerializer::FindRecordClass(std::string_view name) {
  const engine::TypeInfo* info = engine::TypeRegistry::global().find(name);
  // Refuses classes that cannot be created, the bare base class, and registered types that are not
  // records, such as XDirectory.
  if (!info || !info->create || info->type == typeid(SerializableObject) || !info->derivesFrom(typeid(SerializableObject)))
    return nullptr;
  return info;
}

void DataSerializer::ResolveTypes(const XDirectory& index) {
  for (const auto& child : index.children) {
    const engine::TypeInfo* info = FindRecordClass(child.Name);
    if (info && std::find(GameDataTypes.begin(), GameDataTypes.end(), info) == GameDataTypes.end())
      GameDataTypes.push_back(info);
  }
}

void DataSerializer::StartRecordLists() {
  for (const engine::TypeInfo* type : GameDataTypes) storage[type->name];
}

DataSerializer::RecordList* DataSerializer::Records(std::string_view className) {
  auto it = storage.find(className);
  return it == storage.end() ? nullptr : &it->second;
}

void DataSerializer::LoadFile(std::string_view className, const std::string& path) {
  RecordList* list = Records(className);
  const engine::TypeInfo* type = FindRecordClass(className);
  if (!list || !type) throw std::logic_error("no record list for " + std::string(className));
  // Parsed into a local list first, so a failure leaves the class's records as they were.
  auto records = parseRecords(*type, DataIO::ReadAllText(path), path);
  list->insert(list->end(), records.begin(), records.end());
}

void DataSerializer::Clear() {
  GameDataTypes.clear();
  storage.clear();
}

}  // namespace game
