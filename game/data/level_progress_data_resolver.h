#pragma once
#include <string>

#include "engine/core/assets.h"
#include "game/data/i_data_resolver.h"

namespace game {

// Writes a locked, not completed record for every level asset whose file is missing
// (or unreadable); existing files are left as they are.
class LevelProgressDataResolver : public IDataResolver {
 public:
  LevelProgressDataResolver(std::string persistentDataPath, engine::Assets& assets)
      : _persistentDataPath(std::move(persistentDataPath)), _assets(&assets) {}
  void Resolve(const std::string& data) override;

 private:
  std::string _persistentDataPath;
  engine::Assets* _assets;
};

}  // namespace game
