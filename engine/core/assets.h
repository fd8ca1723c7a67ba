#pragma once
// Authored assets loaded from the content folder, cached by path.
//
// A path is relative to the content folder ("Templates/Crate.json"). Kinds of asset
// register a loader by type; data assets (plain designer records such as level
// descriptions) are JSON objects {"type": "<registered class>", <fields>...} read
// through the field descriptions. Resource folders ("Resources/<folder>") are loaded
// whole, in file-name order.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/json.h"

namespace engine {

class World;
class TypeInfo;

class Asset {
 public:
  virtual ~Asset() = default;
  // The file name without extension ("Level01").
  std::string name;
  // The content-relative path it was loaded from.
  std::string path;
};

// A designer record read field by field; subclasses describe their fields.
class DataAsset : public Asset {};

// One object (with its children and components) in the scene-object format.
class ObjectTemplate : public Asset {
 public:
  Json root;
};

class Assets {
 public:
  using Loader = std::function<std::shared_ptr<Asset>(const std::string& path, const Json& document)>;

  explicit Assets(World& world);

  // Loads (or returns the cached) asset at `path` as T; throws ContentError when the
  // file is missing, malformed or of another kind.
  template <typename T>
  std::shared_ptr<T> load(const std::string& path) {
    auto asset = loadAs(path, typeid(T));
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) throw wrongKind(path, typeid(T));
    return typed;
  }
  // Every asset of the resource folder, in file-name order.
  template <typename T>
  std::vector<std::shared_ptr<T>> loadAll(const std::string& resourceFolder) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& path : resourcePaths(resourceFolder)) out.push_back(load<T>(path));
    return out;
  }
  std::vector<std::string> resourcePaths(const std::string& resourceFolder) const;
  // False for a path that leaves the content folder (see resolve).
  bool exists(const std::string& path) const;
  // The file of a content path. Throws ContentError for a path that is absolute or has
  // a ".." part: content never reaches outside its folder.
  std::filesystem::path resolve(const std::string& path) const;
  static bool staysInContent(const std::string& path);

  // Registers how to read assets of type T (exact type).
  template <typename T>
  void registerLoader(Loader loader) {
    loaders_[typeid(T)] = std::move(loader);
  }
  std::shared_ptr<Asset> loadAs(const std::string& path, std::type_index type);
  void clearCache() { cache_.clear(); }

  // Reads a JSON file of the content folder; errors name the file.
  Json readJson(const std::string& path) const;

 private:
  std::runtime_error wrongKind(const std::string& path, std::type_index type) const;
  std::shared_ptr<Asset> loadDataAsset(const std::string& path, const Json& document, std::type_index requested);

  World& world_;
  std::unordered_map<std::type_index, Loader> loaders_;
  std::unordered_map<std::string, std::shared_ptr<Asset>> cache_;
};

}  // namespace engine
