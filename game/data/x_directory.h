#pragma once
// One folder of a data store's index: its own name, the store-relative paths of its
// ".json" files and its sub-folders. Written with four-space indentation, keys in the
// order Name, files, children.
#include <string>
#include <vector>

#include "engine/core/type_registry.h"

namespace game {

struct XDirectory {
  std::string Name;
  std::vector<std::string> files;
  std::vector<XDirectory> children;

  static void describe(engine::TypeBuilder<XDirectory>& t) {
    t.field("Name", &XDirectory::Name);
    t.field("files", &XDirectory::files);
    t.field("children", &XDirectory::children);
  }
};

}  // namespace game
