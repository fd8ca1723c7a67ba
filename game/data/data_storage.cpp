#include "game/data/data_storage.h"

#include <filesystem>

#include "engine/core/log.h"

namespace game {
namespace {

// An index entry that climbs out of the store (a ".." segment) is not read: a record
// loaded from it would later be saved outside the store.
bool leavesStore(const std::string& relativePath) {
  for (const auto& part : std::filesystem::path(relativePath))
    if (part == "..") return true;
  return false;
}

}  // namespace

int DataStorage::InitStorage(bool indexingData) {
  // The store is rebuilt from what is on disk: a second call lists each record once.
  Clear();
  const bool readWrite = _storageType == StorageType::ReadAndWrite;
  if (readWrite && !std::filesystem::is_directory(_dataIO->StoragePath())) return 1;
  if (readWrite && indexingData) _dataIO->WriteIndex();

  XDirectory index = _dataIO->ReadIndex();
  _dataIO->LoadIndex(index);
  _dataSerializer->ResolveTypes(index);
  _dataSerializer->StartRecordLists();

  for (const auto& [folder, files] : _dataIO->storage) {
    if (!_dataSerializer->Records(folder)) {
      engine::Log::error("Failed to read folder '{0}'. Current name dosn't reflected in DataModel", folder);
      continue;
    }
    for (const auto& path : files) {
      try {
        if (leavesStore(path.substr(std::min(path.size(), _dataIO->StoragePath().size()))))
          throw std::runtime_error("the path leaves the store");
        _dataSerializer->LoadFile(folder, path);
      } catch (const std::exception& ex) {
        engine::Log::error("Cannot serialize {0} : {1} {2}", folder, path, ex.what());
      }
    }
  }
  return 0;
}

void DataStorage::Clear() {
  _dataIO->Clear();
  _dataSerializer->Clear();
}

}  // namespace game
