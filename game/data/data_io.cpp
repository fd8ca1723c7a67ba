/*
 * Turns a store's "Data" folder into a tree of folders and JSON files, saves that tree as the
 * index, and reads it back into lists of full paths. Writing runs from DescribeData through
 * IndexText to an atomic file write. Loading runs from ReadIndex through ParseIndex, and the
 * caller passes the result to LoadIndex, which fills `storage`. The tree holds paths relative to
 * the base folder; the base is put in front again only when the lists are filled.
 */
#include "game/data/data_io.h"

#include <filesystem>

#include "engine/core/content_error.h"
#include "engine/core/field_codec.h"
#include "engine/core/json_text.h"
#include "engine/storage/atomic_write.h"
#include "engine/storage/folder_listing.h"
#include "engine/storage/text_file.h"

namespace fs = std::filesystem;

namespace game {
namespace {

// Index trees deeper than this are rejected rather than walked (hostile or broken files).
constexpr int kMaxIndexDepth = 64;

// Walks with its own stack instead of recursion, so deep nesting uses heap and not call stack. The
// root is depth 0, and a node at exactly `limit` still passes.
bool deeperThan(const engine::Json& json, int limit) {
  std::vector<std::pair<const engine::Json*, int>> pending{{&json, 0}};
  while (!pending.empty()) {
    auto [node, depth] = pending.back();
    pending.pop_back();
    if (depth > limit) return true;
    if (node->is_structured())
      for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
  }
  return false;
}

// The store-relative path of `file`: what follows the base folder, starting with "/".
// Taken relative to the base itself rather than by searching for the root folder's
// name, so a data folder whose own path contains "GameData" still works.
std::string relativePath(const fs::path& file, const fs::path& base) {
  fs::path relative = file.lexically_normal().lexically_relative(base.lexically_normal());
  // A file outside the base keeps its full path, without the leading "/" being added.
  if (relative.empty() || *relative.begin() == "..") return file.generic_string();
  return "/" + relative.generic_string();
}

XDirectory describe(const fs::path& folder, const fs::path& base) {
  XDirectory out;
  fs::path normal = folder.lexically_normal();
  if (!normal.has_filename()) normal = normal.parent_path();  // "…/Data/" names "Data"
  out.Name = normal.filename().string();
  engine::FolderListing listing = engine::listFolder(folder);
  for (const auto& file : listing.files)
    if (file.extension() == ".json") out.files.push_back(relativePath(file, base));
  for (const auto& sub : listing.folders) out.children.push_back(describe(sub, base));
  return out;
}

void collectFiles(const XDirectory& folder, const std::string& base, std::vector<std::string>& out) {
  // A base ending in "/" gives "GameData//Data/...", which POSIX paths treat as a single slash.
  for (const auto& file : folder.files) out.push_back(base + file);
  for (const auto& child : folder.children) collectFiles(child, base, out);
}

}  // namespace

DataIO::DataIO(std::string storagePath, std::string indexingJsonPath, std::string storageRootFolderName)
    : _storagePath(std::move(storagePath)),
      _indexingJsonPath(std::move(indexingJsonPath)),
      _storageRootFolderName(std::move(storageRootFolderName)) {}

const std::vector<std::string>* DataIO::Files(std::string_view folderName) const {
  // The returned pointer refers into `storage`, so it must not be kept across LoadIndex or Clear.
  for (const auto& [name, files] : storage)
    if (name == folderName) return &files;
  return nullptr;
}

XDirectory DataIO::DescribeData() const { return describe(fs::path(_storagePath + "/Data/"), fs::path(_storagePath)); }

void DataIO::WriteIndex() const {
  fs::create_directories(fs::path(_storagePath + "/Data/"));
  engine::writeTextAtomic(_indexingJsonPath, IndexText(DescribeData()));
}

XDirectory DataIO::ReadIndex() const { return ParseIndex(engine::readAllText(_indexingJsonPath), _indexingJsonPath); }

void DataIO::LoadIndex(const XDirectory& index) {
  // Two passes: the first makes one entry per distinct name, the second appends files to it, so
  // two children with the same name share one list. Files lying directly in the root are not
  // listed. Nothing is cleared here, so loading twice without Clear doubles the paths.
  for (const auto& child : index.children) {
    if (!Files(child.Name)) storage.emplace_back(child.Name, std::vector<std::string>{});
  }
  for (const auto& child : index.children) {
    for (auto& [name, files] : storage)
      if (name == child.Name) collectFiles(child, _storagePath, files);
  }
}

std::string DataIO::ReadAllText(const std::string& path) {
  // Packed streaming assets ("jar:file://...") exist only on Android; the desktop
  // build reads every path as a file.
  return engine::readAllText(path);
}

XDirectory DataIO::ParseIndex(std::string_view text, const std::string& file) {
  const engine::Json document = engine::parseJson(text, file);
  // Each folder level adds two JSON levels, the `children` array and the object in it. A folder 64
  // levels down is an object at depth 128 and its file names sit at 130, which is 2 * 64 + 2.
  if (deeperThan(document, 2 * kMaxIndexDepth + 2)) throw engine::ContentError(file + ": the index is nested too deeply");
  XDirectory index;
  engine::ReadContext context(nullptr, engine::ContentLocation{file, "", "XDirectory", ""});
  const engine::TypeInfo* info = engine::TypeRegistry::global().find<XDirectory>();
  // Lets an index be parsed even when registerDataTypes has not run.
  if (!info) info = &engine::TypeRegistry::global().add<XDirectory>("XDirectory");
  engine::readFields(*info, &index, document, context);
  return index;
}

std::string DataIO::IndexText(const XDirectory& index) {
  engine::WriteContext context;
  // With `replace`, a file name that is not valid UTF-8 gets substitute characters instead of
  // making dump throw, which would stop the whole index from being written.
  return engine::FieldCodec<XDirectory>::write(index, context).dump(4, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace game
