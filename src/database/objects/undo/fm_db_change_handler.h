#pragma once
// The database listener that notices database changes for the forms layer,
// which refreshes the forms tracking "DBCHANGED" at the next update.
// Implemented in fm_db_change_handler.cpp.
#include "database/objects/db_db_plugger.h"

// Whether the current command changed the database (a shared record).
struct FormsDBChangeRecord {
    bool database_changed = false;
};
FormsDBChangeRecord& forms_db_change_record();

class FM_DBChangeHandler final : public DB_DBMngr {
public:
    // Registers with the database broadcaster.
    FM_DBChangeHandler();

    void handleUserChanges(const DB_UserChanges& changes) override;
    void postGetWork(DB_DB* database, const DB_RawChanges& changes, int oldSession, int newSession) override;
    void postUndo(const DB_RawChanges& changes, int markNumber) override;
    void postRedo(const DB_RawChanges& changes, int markNumber) override;
};
