#pragma once
// `marionette --check`: loads every asset of a content folder without playing and
// collects every error, not only the first.
#include <filesystem>
#include <string>
#include <vector>

namespace game {

class ContentCheck {
 public:
  // Reads the project and SDK settings, boots the game on a throwaway data folder (the
  // level and achievement assets, the shipped data store) without loading a scene,
  // then loads each file of the folder by its kind: scenes and templates are built
  // (objects, components, fields, references, the templates and assets they pull in)
  // but never started; graphs, animation clips and controllers, input scripts (and the
  // level a script names, looked up in the level list), data assets and the records of
  // the read-only store are parsed. Returns one message per
  // faulty file, each naming the file, the object or node and the field.
  static std::vector<std::string> Run(const std::filesystem::path& contentDir);
};

}  // namespace game
