#pragma once
// A content folder for bad-content tests: the shipped content (linked, not copied) with
// one scene replaced by an edited copy.
//
//   EditedContent content("Robbery", [](nlohmann::json& scene) {
//     SceneObjectNamed(scene, "Bucket")["components"] = nlohmann::json::array();
//   });
//   options.contentDir = content.path();
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "harness/temp_dir.h"

namespace testing_support {

class EditedContent {
 public:
  EditedContent(const std::string& sceneName, const std::function<void(nlohmann::json&)>& edit);
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  TempDir dir_{"marionette-edited-content"};
};

// The top-level object of a scene document by name; throws when there is none.
nlohmann::json& SceneObjectNamed(nlohmann::json& scene, const std::string& name);

}  // namespace testing_support
