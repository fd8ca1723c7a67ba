#pragma once
// The record file format: reading records from text and writing one record as text.
//
// A text holds one record (a JSON object) or several (a JSON array of objects); it is
// an array when a "[" comes before its first "{". Keys that name no field are ignored,
// missing keys keep the constructor's value. A written record is one object with
// two-space indentation and a trailing line end: the class's own fields in declaration
// order, then the base fields; enums as integers, absent texts as null.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/type_registry.h"
#include "game/data/serializable_object.h"

namespace game {

bool isArrayText(std::string_view text);

// The record's fields as a JSON object in the record key order.
engine::Json recordToJson(const SerializableObject& record);
// recordToJson pretty-printed with two spaces, followed by "\n".
std::string recordText(const SerializableObject& record);

// `arrayText` (a record array file's text) with element `index` replaced by `record`,
// pretty-printed with two spaces and followed by "\n". Throws engine::ContentError
// naming `file` when the text is no JSON array or has no such element.
std::string arrayTextWithElement(std::string_view arrayText, const std::string& file, size_t index,
                                 const SerializableObject& record);

// Fills `record` from one JSON object; throws engine::ContentError naming `file` on a
// value of the wrong kind.
void fillRecord(SerializableObject& record, const engine::Json& object, const std::string& file);

// Parses `text` into new records of class `type` (a registered SerializableObject
// subclass). One object: serializedName is the file name without extension. An array:
// each record's arrayElement is its position. Either way serializedPath = `path`, and each element of an array writes the path to the
// debug log unless `quiet`. Throws on malformed text; then nothing is returned.
std::vector<std::shared_ptr<SerializableObject>> parseRecords(const engine::TypeInfo& type, std::string_view text,
                                                              const std::string& path, bool quiet = false);

}  // namespace game
