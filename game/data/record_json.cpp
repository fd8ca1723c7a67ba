/*
 * Converts between records and JSON text by walking the registered field descriptions of a
 * record's class. On the way out, recordToJson builds the object, and recordText or
 * arrayTextWithElement turns it into a file's full text. On the way in, parseRecords creates the
 * objects, fillRecord sets their fields, and parseRecords then notes where each came from so that
 * it can be saved back there.
 */
#include "game/data/record_json.h"

#include <stdexcept>

#include "engine/core/content_error.h"
#include "engine/core/field_codec.h"
#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/storage/text_file.h"

namespace game {
namespace {

// typeid on a polymorphic reference gives the object's real class, so a record passed as its base
// is still looked up as its subclass. An unregistered class is a programming error and throws.
const engine::TypeInfo& typeOf(const SerializableObject& record) {
  const engine::TypeInfo* info = engine::TypeRegistry::global().find(typeid(record));
  if (!info) throw std::logic_error("record class " + engine::typeNameOf(typeid(record)) + " is not registered");
  return *info;
}

}  // namespace

// Looks at which bracket comes first, without parsing. {"a":[1]} has its brace at 0 and its
// bracket at 5, so it is one record; [{"a":1}] is an array, and so is [], which has no brace at
// all.
bool isArrayText(std::string_view text) {
  const size_t bracket = text.find('[');
  const size_t brace = text.find('{');
  return bracket != std::string_view::npos && (brace == std::string_view::npos || bracket < brace);
}

engine::Json recordToJson(const SerializableObject& record) {
  const engine::TypeInfo& type = typeOf(record);
  // Field functions take a pointer to their declaring class; start from the most
  // derived object and walk from the record's own class down to the base.
  const void* concrete = dynamic_cast<const void*>(&record);
  engine::WriteContext context;
  engine::Json out = engine::Json::object();
  for (const engine::TypeInfo* level = &type; level; level = level->base) {
    // Each class level has its own field functions, so the pointer is converted again for each
    // level.
    const void* declaring = type.upcast(const_cast<void*>(concrete), level->type);
    for (const auto& field : level->ownFields) {
      if (field.is(engine::kFieldSerialized) && field.write) out[field.name] = field.write(declaring, context);
    }
  }
  return out;
}

std::string recordText(const SerializableObject& record) {
  // Texts read from JSON are valid UTF-8; `replace` keeps a stray byte from any other
  // source from failing the save.
  return recordToJson(record).dump(2, ' ', false, engine::Json::error_handler_t::replace) + "\n";
}

std::string arrayTextWithElement(std::string_view arrayText, const std::string& file, size_t index,
                                 const SerializableObject& record) {
  engine::Json document;
  try {
    document = engine::Json::parse(arrayText.begin(), arrayText.end());
  } catch (const engine::Json::exception& ex) {
    throw engine::ContentError(file + ": malformed JSON: " + ex.what());
  }
  // The file may have changed since the record was loaded, so the index is checked against its
  // present content. Index 2 in an array of two elements throws, and the caller gets no text to
  // write.
  if (!document.is_array() || index >= document.size())
    throw engine::ContentError(file + ": no longer holds record " + std::to_string(index) + " of its array");
  // The whole element is replaced, so keys in it that name no field are dropped; the other
  // elements keep theirs.
  document[index] = recordToJson(record);
  return document.dump(2, ' ', false, engine::Json::error_handler_t::replace) + "\n";
}

void fillRecord(SerializableObject& record, const engine::Json& object, const std::string& file) {
  const engine::TypeInfo& type = typeOf(record);
  engine::ReadContext context(nullptr, engine::ContentLocation{file, "", type.name, ""});
  // The type describes the most derived class, so the address must be that of the whole object,
  // which dynamic_cast to void* gives.
  engine::readFields(type, dynamic_cast<void*>(&record), object, context, {}, /*allowUnknown=*/true);
  context.finish();
}

std::vector<std::shared_ptr<SerializableObject>> parseRecords(const engine::TypeInfo& type, std::string_view text,
                                                              const std::string& path, bool quiet) {
  const engine::Json document = engine::parseJson(text, path);
  auto create = [&]() {
    std::shared_ptr<SerializableObject> record(type.createAs<SerializableObject>());
    if (!record) throw std::logic_error(type.name + " cannot be created");
    return record;
  };
  std::vector<std::shared_ptr<SerializableObject>> out;
  if (isArrayText(text)) {
    // The bracket test can be fooled by a bare JSON string such as "[x", which parses but is no
    // array.
    if (!document.is_array()) throw engine::ContentError(path + ": expected a JSON array of records");
    for (size_t i = 0; i < document.size(); ++i) {
      auto record = create();
      fillRecord(*record, document[i], path);
      // Set after the fields are read, so the actual path wins over the one stored in the text,
      // for instance when the data folder has moved.
      record->serializedPath = path;
      // This position makes Save replace one element instead of the whole file. serializedName is
      // left as the text gave it.
      record->arrayElement = i;
      if (!quiet) engine::Log::info(path);
      out.push_back(std::move(record));
    }
  } else {
    auto record = create();
    fillRecord(*record, document, path);
    record->serializedPath = path;
    record->serializedName = engine::fileNameWithoutExtension(path);
    out.push_back(std::move(record));
  }
  return out;
}

}  // namespace game
