#pragma once
// Where the two data stores live. On the desktop the read-only store is the content
// folder's "StreamingAssets" folder and the read-write store is the data folder
// followed by "/GameData/".
#include <filesystem>
#include <string>

namespace game {

// The journal of a save of several records in progress, in the read-write base folder.
inline constexpr const char* kPendingSaveFile = "PendingSave.json";

struct DataPaths {
  std::string persistentDataPath;  // the data folder (--data-dir)
  std::string readOnlyBase;        // "<content>/StreamingAssets"
  std::string readWriteBase;       // "<data folder>/GameData/"

  std::string readOnlyIndex() const { return readOnlyBase + "/Data/IndexedData.json"; }
  std::string readWriteIndex() const { return readWriteBase + "Data/IndexedData.json"; }
  std::string pendingSave() const { return readWriteBase + kPendingSaveFile; }

  static DataPaths desktop(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir) {
    DataPaths paths;
    paths.persistentDataPath = dataDir.string();
    paths.readOnlyBase = (contentDir / "StreamingAssets").string();
    paths.readWriteBase = paths.persistentDataPath + "/GameData/";
    return paths;
  }
};

}  // namespace game
