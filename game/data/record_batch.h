#pragma once
// Saving several records as one step that a crash cannot split.
//
// saveTogether first writes a journal (one file, replaced atomically) holding the new
// text of every record, then replaces each record file, then removes the journal. A
// kill before the journal is complete leaves every record as it was; a kill after it
// leaves a journal that replayPendingSave, run at the next start before the store is
// loaded, finishes. The next start thus sees all of the step or none of it.
//
// Journal: {"records": [{"path": "<full path of a record file>", "text": "<its new text>"}, ...]}
#include <string>
#include <vector>

#include "game/data/serializable_object.h"

namespace game {

// Saves `records` (each to its serializedPath, in the Save format) as one step, then
// raises each record's SaveDataEvent. Throws when a file cannot be written; records
// already replaced are then finished at the next start from the journal.
void saveTogether(const std::string& journalPath, const std::vector<SerializableObject*>& records);

// Finishes the step a journal at `journalPath` describes and removes the journal.
// Only paths below `storeFolder` are written; a journal naming any other path, or
// one that cannot be parsed, is moved aside to "<journal>.rejected" and reported.
// Returns the number of record files it wrote.
int replayPendingSave(const std::string& journalPath, const std::string& storeFolder);

}  // namespace game
