#pragma once
#include <string>

#include "engine/core/assets.h"
#include "game/data/i_data_resolver.h"

namespace game {

// Writes a zero-count record for every achievement asset whose file (named by the
// achievement's display name) is missing or unreadable; existing files are left as
// they are, so two achievements with one name share the first one's file.
class AchieveProgressDataResolver : public IDataResolver {
 public:
  AchieveProgressDataResolver(std::string persistentDataPath, engine::Assets& assets)
      : _persistentDataPath(std::move(persistentDataPath)), _assets(&assets) {}
  void Resolve(const std::string& data) override;

 private:
  std::string _persistentDataPath;
  engine::Assets* _assets;
};

}  // namespace game
