// The element layer reaches the saved sessions of the open databases through
// these entries, installed when the library loads.
#include "database/objects/db_switch_guard.h"
#include "database/project/files/db_db.h"
#include "runtime/messages/mr_message.h"

namespace {

// The constant exists for its initializer: running it during static initialization installs the
// entries without a call from elsewhere, and the value true is only there to have something to
// store.
const bool kSessionSwitchInstalled = [] {
    // The entries are matched by position, so their order must follow DB_SessionSwitch.
    // latestSession and extractNumber stand side by side with like signatures.
    DB_SessionSwitch::install(DB_SessionSwitch{
        [](int32_t number, MR_Message& error) -> const DB_DB* { return DB_DB::findDB(number, error); },
        [](const DB_DB& database) { return database.latestSession(); },
        [](const DB_DB& database) { return database.extractNumber(); },
        [](const DB_DB& database, int32_t extract, int32_t session) {
            return database.switchToOldSession(extract, session);
        },
        [](const DB_DB& database) { return database.switchBackSession(); },
        [](const DB_DB& database, int32_t& extract, int32_t& session) { database.currentSwitch(extract, session); },
        [](const DB_DB& database) -> const MR_Message& { return database.returnError(); },
        [](const DB_DB& database) { return database.printName(); }});
    return true;
}();

}  // namespace
