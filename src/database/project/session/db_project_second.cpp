// Another project's administration database, or another location's system
// database, opened for reading beside the current project's while the
// current one of the same number is parked in the kernel.
#include <array>
#include <memory>
#include <string>

#include "database/project/files/db_element_fields.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/session/db_project.h"
#include "database/project/session/db_project_support.h"
#include "database/project/session/db_user.h"
#include "database/project/sysdblib/slot_layout.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace {

// Blank-pads a short code and cuts a long one: "AB" gives 65, 66, 32 and "ABCD" gives 65, 66, 67.
// The cast through unsigned char keeps characters above 127 from turning negative.
std::array<int32_t, 3> code_words(std::string_view code) {
    std::array<int32_t, 3> words{' ', ' ', ' '};
    for (std::size_t i = 0; i < words.size() && i < code.size(); ++i) words[i] = static_cast<unsigned char>(code[i]);
    return words;
}

}  // namespace

// Shared path of the openers below. On success suspendedDB_, secondDB_ and savedName_ stay set
// until closeSecondProject; on failure the current project is back in place before the return.
bool DB_Project::openSecond(std::string_view code, DB_DB* first, const SecondMaker& make) {
    // One second database at a time: the kernel parks one.
    if (suspendedDB_ != nullptr) closeSecondProject();
    if (first == nullptr) {
        error_.Reset(43, 251);
        return false;
    }
    savedName_ = name_;
    name_ = code;
    // The first database is parked and the project code switched before make() runs, so the second
    // is built and opened under its own code with the number free.
    suspendedDB_ = first;
    suspendedDB_->suspend();
    krv::set_project_code(code);
    secondDB_ = make();
    if (secondDB_->openRead(0)) return true;
    // Copied first, because closeSecondProject destroys the object that holds the error.
    const MR_Message failed = secondDB_->returnError();
    closeSecondProject();
    error_ = failed;
    return false;
}

bool DB_Project::openSecondSystemDB(std::string_view code) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Project::openSecondSystemDB");
    return openSecond(code, DB_DB::findDB(krv::kSystemDbno), krv::make_admin<DB_DBSystem>);
}

// For a multi-location project the second is its 8188 database, otherwise its system database
// 8191. If the current project has no 8188 to park, its 8191 is parked instead, since openSecond
// refuses a null first.
bool DB_Project::openSecondPlurionDB(std::string_view code) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Project::openSecondPlurionDB");
    const bool plurion = krv::ISPLZP(code_words(code));
    // The database parked is the one of the second's number where there is
    // one, so that two open databases never share a number.
    DB_DB* first = DB_DB::findDB(plurion ? krv::kMultiLocationDbno : krv::kSystemDbno);
    if (first == nullptr) first = DB_DB::findDB(krv::kSystemDbno);
    return openSecond(code, first, plurion ? krv::make_admin<DB_DBPlurion> : krv::make_admin<DB_DBSystem>);
}

bool DB_Project::openSecondCommsDB(std::string_view code) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Project::openSecondCommsDB");
    return openSecond(code, DB_DB::findDB(krv::kCommsDatabase), krv::make_admin<DB_DBComms>);
}

// suspendedDB_ marks whether a second is open; without one this returns false and changes nothing.
// The second is closed and destroyed before restore(), so the two never hold the same number at
// once.
bool DB_Project::closeSecondProject() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Project::closeSecondProject");
    if (suspendedDB_ == nullptr) return false;
    name_ = savedName_;
    krv::set_project_code(name_);
    if (secondDB_) static_cast<void>(secondDB_->close());
    secondDB_.reset();
    suspendedDB_->restore();
    suspendedDB_ = nullptr;
    savedName_.clear();
    return true;
}

// CheckPassword finds the system database by its number, which is why the second must be open and
// the first parked while it runs. A wrong password counts towards the same failed tries as the
// session's own login, and the fourth in a row ends the process.
bool DB_Project::validateSecondProject(std::string_view code, std::string_view user, std::string_view password) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Project::validateSecondProject");
    if (!openSecondSystemDB(code)) return false;
    DB_User* users = DB_User::instance();
    const bool accepted = users->CheckPassword(user, password);
    closeSecondProject();
    // The error lives in the DB_User object, so it outlasts the second database.
    if (!accepted) error_ = users->returnError();
    return accepted;
}

bool DB_Project::openTemporarySystemLocation(const DB_Element& location) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Project::openTemporarySystemLocation");
    // The location is read before its database is parked.
    std::array<int32_t, 2> current{};
    bool hub = false;
    krv::CHLOC(current, hub);
    const bool here = !location.isNull() && location->asPointer()[0] == current[0] &&
                      location->asPointer()[1] == current[1];
    const std::string identifier = here ? std::string() : krv::dbele_text(location, krv::name_code("LOCID"));
    // A copy, not a view of name_: openSecond and closeSecondProject both assign name_ while the
    // code is still in use.
    const std::string code = name_;
    // The project stays the same and only the location differs, so the maker passes the
    // identifier. Capturing it by reference is enough, as make runs before openSecond returns.
    return openSecond(code, DB_DB::findDB(krv::kSystemDbno),
                      [&identifier] { return std::unique_ptr<DB_DB>(std::make_unique<DB_DBSystem>(identifier)); });
}
