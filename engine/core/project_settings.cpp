#include "engine/core/project_settings.h"

#include <fstream>
#include <sstream>

#include "engine/core/content_error.h"
#include "engine/core/layers.h"

namespace engine {

ProjectSettings loadProjectSettings(const std::filesystem::path& contentDir) {
  ProjectSettings settings;
  const auto path = contentDir / "ProjectSettings.json";
  std::ifstream in(path);
  if (!in) return settings;
  std::stringstream text;
  text << in.rdbuf();
  const std::string file = "ProjectSettings.json";
  try {
    settings.raw = Json::parse(text.str());
  } catch (const Json::parse_error& ex) {
    throw ContentError(file + ": malformed JSON: " + ex.what());
  }
  const Json& j = settings.raw;
  if (j.contains("fixedDeltaTime")) settings.fixedDeltaTime = j["fixedDeltaTime"].get<float>();
  if (j.contains("layers")) {
    if (!j["layers"].is_object()) throw ContentError(file + ": field 'layers': expected an object of index to name");
    for (const auto& [index, name] : j["layers"].items()) {
      int i = std::stoi(index);
      if (i < 0 || i >= Layers::kCount || !name.is_string())
        throw ContentError(file + ": field 'layers': bad entry '" + index + "'");
      Layers::setName(i, name.get<std::string>());
    }
  }
  if (j.contains("tags"))
    for (const auto& t : j["tags"]) Tags::add(t.get<std::string>());
  return settings;
}

}  // namespace engine
