/*
 * Builds the text that places a content fault and throws it, for example "a.json: object 'Door',
 * field 'hp': unknown field"; empty parts are left out, and an empty file reads as <memory>.
 */
#include "engine/core/content_error.h"

namespace engine {

std::string ContentLocation::describe() const {
  std::string out = file.empty() ? std::string("<memory>") : file;
  if (!object.empty()) out += ": object '" + object + "'";
  if (!component.empty()) out += (object.empty() ? ": " : ", ") + std::string("component '") + component + "'";
  if (!field.empty()) out += ((object.empty() && component.empty()) ? ": " : ", ") + std::string("field '") + field + "'";
  return out;
}

void throwContentError(const ContentLocation& where, const std::string& what) {
  throw ContentError(where.describe() + ": " + what);
}

}  // namespace engine
