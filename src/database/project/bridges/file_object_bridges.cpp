// Constructing file objects from DB elements and file names.
#include <memory>

#include "database/project/bridges/database_bridge_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_element_fields.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using bridges::bridge_message;
using bridges::element_of;
using bridges::keep_error;
using bridges::logical;

// Makes file objects from DB elements or a file name, opens them where asked, and answers whether
// that worked. MadeFile carries an object through a call: a construct step fetches it, the bridge
// opens it, and the call ends in fail() or keep(). An object made for the call is deleted unless
// keep() is reached, while one that was registered before is never deleted here. Reasons for
// failure go to the bridge message.
bool opens_for_writing(int32_t mode) { return mode == 3 || mode == 5; }

// A file object the member made for the call, which it deletes again when the
// call fails; one that was registered already belongs to someone else.
class MadeFile {
public:
    // The registered object of the element, or a new one in its place.
    static MadeFile construct(const DB_Element& element) {
        // The lookup has to come before construct(), since afterwards a new object could not be
        // told from one that was there already.
        const DB_DB* before = DB_DB::findDB(dbele_integer(element, name_code("DBNO")));
        MR_Message error;
        DB_DB* database = DB_DB::construct(element, error);
        if (database == nullptr) bridge_message() = error;
        // Getting the same pointer back means the object was registered before, so the call does
        // not own it.
        return MadeFile(database, database != nullptr && database != before);
    }
    static MadeFile constructNoLookup(const DB_Element& element) {
        MR_Message error;
        DB_DB* database = DB_DB::constructNoLookup(element, error);
        if (database == nullptr) bridge_message() = error;
        return MadeFile(database, database != nullptr);
    }

    DB_DB* get() const { return database_; }
    // The call failed: its error kept, the object dropped if it is ours.
    int32_t fail(bool close) {
        // The error is read first because it belongs to the object, which the lines below may
        // close and delete. After that, database_ must not be used for an owned object.
        keep_error(*database_);
        if (close) static_cast<void>(database_->close());
        if (owned_) owned_.reset();
        return 0;
    }
    // The call succeeded: whoever closes the file deletes the object.
    void keep() { static_cast<void>(owned_.release()); }

private:
    MadeFile(DB_DB* database, bool made) : database_(database) {
        // owned_ is set only for an object made here, so the destructor leaves a registered one
        // alone.
        if (made) owned_.reset(database);
    }

    DB_DB* database_;
    std::unique_ptr<DB_DB> owned_;
};

}  // namespace

int32_t MDBCON(std::span<const int32_t, 2> reference, int32_t mode) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MDBCON");
    MadeFile made = MadeFile::construct(element_of(reference));
    DB_DB* database = made.get();
    if (database == nullptr) return 0;
    // This stays true when reading is asked for and the file is already open for writing, so the
    // write mode is kept and the call succeeds.
    bool opened = true;
    if (opens_for_writing(mode)) {
        opened = database->openWrite();
    } else if (!database->isWrite()) {
        opened = database->openRead(0);
    }
    if (!opened) return made.fail(true);
    made.keep();
    return -1;
}

int32_t MDBCNF(std::span<const int32_t, 2> reference, int32_t mode, int32_t& token) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MDBCNF");
    MadeFile made = MadeFile::construct(element_of(reference));
    DB_DB* database = made.get();
    if (database == nullptr) return 0;
    // A file already open in either mode satisfies a read request without being opened again, and
    // its present token goes out.
    bool opened = true;
    if (opens_for_writing(mode)) {
        opened = database->openFileWrite();
    } else if (!database->isRead() && !database->isWrite()) {
        opened = database->openFileRead();
    }
    if (!opened) return made.fail(false);
    made.keep();
    // The token is set on success only; after a failure the caller's value is unchanged.
    token = database->fileToken();
    return -1;
}

int32_t MDBCN(std::span<const int32_t, 2> reference) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MDBCN");
    MadeFile made = MadeFile::construct(element_of(reference));
    // There is nothing to drop in this case, and construct() has already kept the error.
    if (made.get() == nullptr) return 0;
    made.keep();
    return -1;
}

int32_t MDBCNX(std::string_view name, int32_t length, int32_t& number) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MDBCNX");
    MR_Message error;
    const DB_DB* database = DB_DB::constructFromFileName(bridges::text_of(name, length), error);
    if (database == nullptr) {
        bridge_message() = error;
        return 0;
    }
    number = database->number();
    // Success is 1 here, not the -1 of the neighbouring bridges.
    return 1;
}

int32_t MDBCNT(std::span<const int32_t, 2> reference, int32_t mode, int32_t& token) {
    const MTR_Entry trace(kDatabaseAccessFlag, "MDBCNT");
    MadeFile made = MadeFile::constructNoLookup(element_of(reference));
    DB_DB* database = made.get();
    if (database == nullptr) return 0;
    // The object is new to this call, so there is no test for a file already open. The token sent
    // out below is what CLSDBT takes to close and delete it.
    const bool opened = opens_for_writing(mode) ? database->openFileWrite() : database->openFileRead();
    if (!opened) return made.fail(false);
    made.keep();
    token = database->fileToken();
    return -1;
}

int32_t MDBHAS(std::span<const int32_t, 2> reference) {
    const DB_Element element = element_of(reference);
    const int32_t extract = dbele_integer(element, name_code("EXTNO"));
    const DB_DB* database =
        DB_DB::findDB(dbele_integer(element, name_code("DBNO")), extract == 0 ? 1 : extract);
    // Finding a file under the two numbers is not enough, since another element may carry the same
    // DBNO and EXTNO; the object's own element has to match.
    return logical(database != nullptr && database->dbele() == element);
}

}  // namespace krv
