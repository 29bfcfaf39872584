#pragma once
// The MDB: the ordered list of the databases that a session works on, opened
// from the session's slot in their list order and modes, with the
// administration databases and the transaction database of the location. The
// MDB owns the database objects it constructs; the system and multi-location
// databases belong to the project and are only listed.
// Implemented in db_mdb.cpp (the list, its lookups and questions),
// db_mdb_open.cpp (opening and closing), db_mdb_work.cpp (work over all
// databases, the revision date and the debug print).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "database/objects/db_element.h"
#include "runtime/messages/mr_message.h"

class DB_DB;
namespace krv {
template <typename T>
class LastingRecord;
}  // namespace krv

class DB_MDB {
public:
    // The one instance, made on first use and never destroyed: the end of the
    // session closes it (MVCLOS), and nothing is left for the end of the
    // process to close through objects that may be gone by then.
    static DB_MDB* instance();
    DB_MDB(const DB_MDB&) = delete;
    DB_MDB& operator=(const DB_MDB&) = delete;

    const MR_Message& returnError() const { return error_; }

    // ---- the list and its lookups (db_mdb.cpp)

    int32_t ndbs() const { return static_cast<int32_t>(dbs_.size()); }
    // Position counted from 0; null outside the list.
    DB_DB* getDB(int32_t index) const;
    // -1 when the database is not listed.
    int32_t getIndex(const DB_DB* database) const;
    // In list order; type 0 stands for any type. Null when there is none, and
    // next and prev of a database that is not listed give null.
    DB_DB* first(int32_t type) const;
    DB_DB* last(int32_t type) const;
    DB_DB* next(const DB_DB* database, int32_t type) const;
    DB_DB* prev(const DB_DB* database, int32_t type) const;
    int32_t defaultType() const { return defaultType_; }
    // "N" not opened, "R" for reading only, anything else writable; "N"
    // outside 1 to 13.
    const std::string& DBTypeMode(int32_t type) const;
    // Takes the first entry of the database off the list; its owner is then
    // whoever took it off.
    void removeDB(const DB_DB* database);
    // The first element of that name in list order; the null element when none.
    DB_Element findElement(const std::string& name) const;
    static DB_Element findRef(const DB_Ref& reference) { return DB_Element(reference); }
    // MDBF of the session's slot; null without a slot.
    DB_Element mdbElement() const;
    const std::string& getSessionComment() const { return sessionComment_; }
    void setSessionComment(std::string_view comment) { sessionComment_ = comment; }

    // ---- opening and closing (db_mdb_open.cpp)

    // Opens the databases listed on the session's slot, after closing what
    // is open; a failure leaves the MDB closed.
    bool openMDB(bool readOnly, bool needDefaultType);
    // Appends the administration databases to whatever is listed.
    bool openAdmin(bool readOnly);
    bool openTransDB();
    bool closeTransDB();
    DB_DB* getTransDB() const;
    // Closes with the MDB managers told; an empty MDB tells nobody.
    bool closeMDB();

    // ---- claim lists over the databases (db_mdb_claim_lists.cpp)

    // Of every database open for writing, appended to one list.
    void myClaims(std::vector<DB_Element>& elements) const;
    void claimsFrom(std::vector<DB_Element>& elements, std::vector<int32_t>& holders) const;
    void claimsOther(std::vector<DB_Element>& elements, std::vector<int32_t>& holders) const;
    void claimsLatest() const;
    // Of every database whose extract may be written.
    void claimsTo(std::vector<DB_Element>& elements) const;

    // ---- work over all databases (db_mdb_work.cpp)

    bool hasBeenModified() const;
    // The latest session date of the databases, as "hh:mm dd Mmm yyyy".
    bool getRevisionDate(std::string& text) const;
    bool getWork();
    bool quitWork();
    // With the session comment.
    bool saveWork();
    bool saveWork(const std::string& comment);
    void printDebug() const;

    // ---- extract operations over all databases (db_mdb_extract_operations.cpp)

    // Each on every database that is an extract open for writing; release
    // on every database open for writing that uses claims.
    bool flush(const std::string& comment);
    bool flushWithoutRefresh(const std::string& comment);
    bool issue(const std::string& comment);
    bool drop(const std::string& comment);
    bool refresh(const std::string& comment);
    bool fullRefresh(const std::string& comment);
    bool extractRelease();
    bool release();

private:
    bool eachExtract(const std::function<bool(DB_DB&)>& operation);
    friend class krv::LastingRecord<DB_MDB>;
    DB_MDB();

    // Rebuilds the type modes and the default type from the module's CMMO
    // members.
    void getTypeMode();
    bool internalOpenDB(const DB_Element& dbele, const DB_Element& stamp, bool copy, int32_t mode);
    // Closes every database without telling anyone; the list stays as it is
    // when one of them fails.
    bool internalCloseMDB();
    // "/" + the work-file name of a batch copy of the database.
    static void createBatchFileName(int32_t number, std::string& name);
    // The kernel's current element (null when none) and back to it.
    static DB_Element rememberCurrent();
    static bool returnTo(const DB_Element& element);

    static constexpr std::size_t kTypes = 13;

    MR_Message error_;
    std::vector<DB_DB*> dbs_;
    int32_t defaultType_ = 0;
    std::string sessionComment_ = "Default session comment";
    bool readOnly_ = false;
    int32_t transDBNumber_ = 0;
    std::array<std::string, kTypes> typeModes_;
};
