#pragma once
#include <string>

#include "game/data/i_data_resolver.h"

namespace game {

// Writes the default player record when the player file is missing (or unreadable).
class PlayerPrefsDataResolver : public IDataResolver {
 public:
  explicit PlayerPrefsDataResolver(std::string persistentDataPath) : _persistentDataPath(std::move(persistentDataPath)) {}
  void Resolve(const std::string& data) override;

 private:
  std::string _persistentDataPath;
};

}  // namespace game
