#pragma once
// The files of one data store: its index and the full paths of the record files of
// each class folder.
//
// The index (base + "Data/IndexedData.json") describes the "Data" folder as an
// XDirectory tree. Paths in it are relative to the store's base folder and begin with
// "/Data/"; a file's full path is the base followed by its relative path.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/x_directory.h"

namespace game {

class DataIO {
 public:
  // `storagePath`: the base folder; `indexingJsonPath`: the index file;
  // `storageRootFolderName`: "StreamingAssets" or "GameData".
  DataIO(std::string storagePath, std::string indexingJsonPath, std::string storageRootFolderName);

  using FileMap = std::vector<std::pair<std::string, std::vector<std::string>>>;

  const std::string& StoragePath() const { return _storagePath; }
  const std::string& IndexingJsonPath() const { return _indexingJsonPath; }
  const std::string& StorageRootFolderName() const { return _storageRootFolderName; }

  // Class-folder name -> full paths of its files (sub-folders depth first), in index order.
  FileMap storage;
  const std::vector<std::string>* Files(std::string_view folderName) const;

  // Describes base + "/Data/" (creating it when missing) and writes the index.
  void WriteIndex() const;
  // The tree of base + "/Data/", sorted by name at every level.
  XDirectory DescribeData() const;
  // Reads and parses the index file; throws naming the file when it is missing or malformed.
  XDirectory ReadIndex() const;
  // Fills `storage` from the index: one list per top-level child.
  void LoadIndex(const XDirectory& index);
  void Clear() { storage.clear(); }

  // The text of a store file.
  static std::string ReadAllText(const std::string& path);
  // Index text -> tree; throws engine::ContentError naming `file` on malformed text.
  static XDirectory ParseIndex(std::string_view text, const std::string& file);
  // The index as written to disk: four-space indentation.
  static std::string IndexText(const XDirectory& index);

 private:
  std::string _storagePath;
  std::string _indexingJsonPath;
  std::string _storageRootFolderName;
};

}  // namespace game
