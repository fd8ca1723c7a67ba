/*
 * Turns content paths into cached assets. A request goes through loadAs(), which tries the cache,
 * then reads the JSON file and hands it to the loader registered for the requested type, or to
 * loadDataAsset() when there is none. File access passes through resolve(), which keeps paths
 * inside the content folder. Results come back as the base Asset, and the load template in the
 * header does the final type check.
 */
#include "engine/core/assets.h"

#include <algorithm>
#include <system_error>

#include "engine/core/content_error.h"
#include "engine/core/field_codec.h"
#include "engine/core/json_text.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine {

Assets::Assets(World& world) : world_(world) {
  registerLoader<ObjectTemplate>([](const std::string&, const Json& document) {
    auto t = std::make_shared<ObjectTemplate>();
    // Accepts both layouts: the object wrapped under an "object" key, or the document being the
    // object itself.
    t->root = document.contains("object") ? document["object"] : document;
    return t;
  });
}

// Judges the text of the path alone, without touching the disk. Any ".." part is refused, so
// "a/../b.json" fails although it would end up inside the folder.
bool Assets::staysInContent(const std::string& path) {
  const std::filesystem::path relative(path);
  if (path.empty() || relative.has_root_path() || path.find('\0') != std::string::npos) return false;
  for (const auto& part : relative)
    if (part == "..") return false;
  return true;
}

std::filesystem::path Assets::resolve(const std::string& path) const {
  if (!staysInContent(path))
    throw ContentError(path + ": a content path must be relative to the content folder and stay inside it");
  return world_.settings().contentDir / path;
}

bool Assets::exists(const std::string& path) const {
  // The check comes first because resolve() throws on a bad path, while this query answers false.
  return staysInContent(path) && std::filesystem::is_regular_file(resolve(path));
}

Json Assets::readJson(const std::string& path) const {
  const std::filesystem::path file = resolve(path);
  std::string text;
  try {
    text = readRegularFile(file);
  } catch (const std::system_error& ex) {
    if (ex.code() == std::errc::no_such_file_or_directory) throw ContentError(path + ": file not found in the content folder");
    throw ContentError(path + ": " + ex.what());
  }
  return parseJson(text, path);
}

std::vector<std::string> Assets::resourcePaths(const std::string& resourceFolder) const {
  std::vector<std::string> out;
  const std::string folder = "Resources/" + resourceFolder;
  std::error_code ec;
  // With the error code, a missing folder gives an empty iteration and so an empty list instead of
  // an exception.
  for (const auto& entry : std::filesystem::directory_iterator(resolve(folder), ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      out.push_back(folder + "/" + entry.path().filename().string());
  }
  // Directory iteration has no defined order; sorting makes the load order the same everywhere.
  std::sort(out.begin(), out.end());
  return out;
}

std::runtime_error Assets::wrongKind(const std::string& path, std::type_index type) const {
  return ContentError(path + ": the asset is not a " + typeNameOf(type));
}

std::shared_ptr<Asset> Assets::loadAs(const std::string& path, std::type_index type) {
  // The cache is keyed by path only, so a hit may be of another type than requested; load() finds
  // that out with its cast.
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  Json document = readJson(path);
  std::shared_ptr<Asset> asset;
  if (auto it = loaders_.find(type); it != loaders_.end()) {
    try {
      asset = it->second(path, document);
    } catch (const Json::exception& ex) {
      // A loader that read a value of the wrong kind without checking: still name the file.
      throw ContentError(path + ": a value of the wrong kind: " + ex.what());
    }
  } else {
    asset = loadDataAsset(path, document, type);
  }
  // Set after the loader has run, so loaders get the path as an argument. "Templates/Crate.json"
  // gets the name "Crate". A load that throws never reaches the cache and is tried again next
  // time.
  asset->path = path;
  asset->name = std::filesystem::path(path).stem().string();
  cache_[path] = asset;
  return asset;
}

std::shared_ptr<Asset> Assets::loadDataAsset(const std::string& path, const Json& document, std::type_index requested) {
  ContentLocation where{path, "", "", ""};
  if (!document.is_object()) throwContentError(where, "a data asset must be a JSON object");
  std::string typeName = document.value("type", std::string());
  // A named type may be a subclass of the requested one; without a name the requested type itself
  // is created.
  const TypeInfo* info = typeName.empty() ? TypeRegistry::global().find(requested) : TypeRegistry::global().find(typeName);
  if (!info) throwContentError(where, "unknown asset type '" + typeName + "'");
  where.component = info->name;
  if (!info->derivesFrom(typeid(DataAsset))) throwContentError(where, "the type is not a data asset");
  if (!info->derivesFrom(requested)) throw wrongKind(path, requested);
  std::shared_ptr<DataAsset> asset(info->createAs<DataAsset>());
  if (!asset) throwContentError(where, "the type cannot be created");
  ReadContext context(&world_, where);
  // Field functions take the concrete class, which is the most derived object.
  void* concrete = dynamic_cast<void*>(asset.get());
  readFields(*info, concrete, document, context, {"type"});
  context.finish();
  return asset;
}

}  // namespace engine
