/*
 * Reduces database notifications to one shared flag that says whether anything changed. User
 * changes set it outright, while get-work, undo and redo set it only if their raw change lists
 * hold something. The code here never resets it; FMDBCU reads and clears it.
 */
#include "database/objects/undo/fm_db_change_handler.h"

#include "database/objects/db_raw_changes.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

// One non-empty list is enough. Three empty lists leave the flag as it was rather than setting it
// to false, so a change noted earlier in the same command is not lost.
void note_raw_changes(const DB_RawChanges& changes) {
    if (!changes.creates().empty() || !changes.deletes().empty() || !changes.modifications().empty()) {
        forms_db_change_record().database_changed = true;
    }
}

}  // namespace

FormsDBChangeRecord& forms_db_change_record() {
    static FormsDBChangeRecord record;
    return record;
}

FM_DBChangeHandler::FM_DBChangeHandler() { DB_DBPlugger::instance().addPlug(this); }

// A sent list counts even when it holds only an element created and deleted
// again by the same command.
void FM_DBChangeHandler::handleUserChanges(const DB_UserChanges& /*changes*/) {
    MTR_Entry trace(krv::kQueryLibrariesFlag, "FM_DBChangeHandler::handleUserChanges");
    forms_db_change_record().database_changed = true;
}

void FM_DBChangeHandler::postGetWork(DB_DB* /*database*/, const DB_RawChanges& changes, int /*oldSession*/,
                                     int /*newSession*/) {
    MTR_Entry trace(krv::kQueryLibrariesFlag, "FM_DBChangeHandler::postGetWork");
    note_raw_changes(changes);
}

void FM_DBChangeHandler::postUndo(const DB_RawChanges& changes, int /*markNumber*/) {
    MTR_Entry trace(krv::kQueryLibrariesFlag, "FM_DBChangeHandler::postUndo");
    note_raw_changes(changes);
}

void FM_DBChangeHandler::postRedo(const DB_RawChanges& changes, int /*markNumber*/) {
    MTR_Entry trace(krv::kQueryLibrariesFlag, "FM_DBChangeHandler::postRedo");
    note_raw_changes(changes);
}
