// The session moved to another location's system database of a
// multi-location project and back home: the work saved, the project closed
// and opened at the other location, the same user logged in again with the
// same MDB.
#include <array>
#include <string>

#include "database/project/files/db_db.h"
#include "database/project/files/db_element_fields.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/db_mdb_setup.h"
#include "database/project/session/db_project.h"
#include "database/project/session/db_system.h"
#include "database/project/session/db_user.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace {

constexpr const char* kSwitchComment = "Saved prior to switching system DB";

// Only the hub flag of CHLOC is used; the location reference it also fills is dropped.
bool at_hub() {
    std::array<int32_t, 2> location{};
    bool hub = false;
    krv::CHLOC(location, hub);
    return hub;
}

// Gives an empty string both for a null element and for a NAME that cannot be read. The callers
// below take an empty mdbName_ to mean that there is no MDB to set again.
std::string stored_name_of(const DB_Element& element) {
    std::string name;
    if (element.isNull() || !element->mrbGetTableAtt(krv::name_code("NAME"), name)) return {};
    return name;
}

}  // namespace

// Stops at the first save that fails, with that database's error in error_; a system database
// saved before it stays saved. A database that is not found is skipped. The break relies on the
// multi-location number standing last in the list.
bool DB_Project::saveBeforeSwitch(bool hub) {
    for (const int32_t number : {krv::kSystemDbno, krv::kMultiLocationDbno}) {
        if (number == krv::kMultiLocationDbno && !hub) break;
        DB_DB* database = DB_DB::findDB(number);
        if (database != nullptr && !database->saveWork(kSwitchComment)) {
            error_ = database->returnError();
            return false;
        }
    }
    return true;
}

// The save comes first because it is the step that can refuse: when it fails, the user still has
// the slot and the project is still open.
bool DB_Project::leaveLocation(bool hub) {
    if (!saveBeforeSwitch(hub)) return false;
    // The slot is given back: the login at the other system database takes
    // one of its own in the same comms database.
    DB_User::instance()->clear();
    return close(false);
}

// Needs userName_ filled by openSystemLocation while the session was at home. No password is asked
// for or kept.
bool DB_Project::loginAgain(bool requireFree) {
    DB_User* user = DB_User::instance();
    if (user->setUserAgain(userName_, requireFree)) return true;
    error_ = user->returnError();
    return false;
}

bool DB_Project::openSystemLocation(const DB_Element& location, bool adminReadOnly) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Project::openSystemLocation");
    const bool hub = at_hub();
    // Recorded only on leaving home. Going from home to A and then to B keeps the home user, MDB
    // and write mode, so the way back leads straight home. It must come before leaveLocation,
    // since getUser reads the slot that clear() empties.
    if (atHome_) {
        userName_ = stored_name_of(DB_System::instance()->getUser());
        mdbName_ = stored_name_of(DB_MDB::instance()->mdbElement());
        const DB_DB* system = DB_DB::findDB(krv::kSystemDbno);
        adminReadOnly_ = system == nullptr || !system->isWrite();
    }
    // The location lives in a database that is closed below.
    const std::string identifier = krv::dbele_text(location, krv::name_code("LOCID"));
    if (!leaveLocation(hub)) return false;
    // Set before the open, so that closeSystemLocation does not return early when it is called
    // after a failure below.
    atHome_ = false;
    if (!open(identifier)) return false;
    if (!loginAgain(true)) {
        // Copied because the way home runs open and loginAgain, which can overwrite error_; the
        // caller is to see why the move failed.
        const MR_Message failed = error_;
        closeSystemLocation();
        error_ = failed;
        return false;
    }
    DB_MDBSetUp* setUp = DB_MDBSetUp::instance();
    if (!mdbName_.empty()) static_cast<void>(setUp->set(mdbName_, false));
    static_cast<void>(setUp->setLocation(location));
    DB_MDB* mdb = DB_MDB::instance();
    // openAdmin runs only once openMDB has succeeded. The error is copied before going home, which
    // uses the same DB_MDB object again.
    if (!mdb->openMDB(true, false) || !mdb->openAdmin(adminReadOnly)) {
        const MR_Message failed = mdb->returnError();
        closeSystemLocation();
        error_ = failed;
        return false;
    }
    return true;
}

bool DB_Project::closeSystemLocation() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Project::closeSystemLocation");
    if (atHome_) return true;
    if (!leaveLocation(at_hub())) return false;
    // Home counts as reached once the other location is left; if a later step fails, the call
    // returns false with atHome_ already true.
    atHome_ = true;
    if (!open()) return false;
    // The free level is asked for on the way out but not on the way home.
    if (!loginAgain(false)) return false;
    DB_MDBSetUp* setUp = DB_MDBSetUp::instance();
    if (!mdbName_.empty() && !setUp->set(mdbName_, false)) {
        error_ = setUp->returnError();
        return false;
    }
    // A null location takes back the one that openSystemLocation set.
    static_cast<void>(setUp->setLocation(DB_Element()));
    DB_MDB* mdb = DB_MDB::instance();
    if (!mdb->openMDB(true, false) || !mdb->openAdmin(adminReadOnly_)) {
        error_ = mdb->returnError();
        return false;
    }
    return true;
}
