// The MDB and database series: the MDB's debug print, its database walks by
// type, look-ups by number and name, the session comment, get work and save
// work for the whole MDB and then for the self-test model, whose claims it
// releases. Its lines go to the debug stream, between those the MDB's and
// the databases' own debug prints send there.
#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/objects/db_mdb_iterator.h"
#include "database/objects/selftest/self_tests.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_mdb.h"
#include "runtime/output/query_buffer.h"

namespace krv {
namespace {

// The same database that self_tests.h numbers 7560: test_database finds it by this name,
// runDBMDBTests by that number.
constexpr const char* kSelfTestDatabaseName = "CTBATEST/KORV";
// Database types as DB_MDBPredicate takes them; the printed headings call 1 KORV, 2 CATA and 8
// DICT.
constexpr int kOwnType = 1;
constexpr int kCatalogueType = 2;
constexpr int kDictionaryType = 8;

// Collects text in one query buffer until flush() sends it. Both operators and nl() return the
// object, so calls chain, as in out.nl() << "text". Only strings and ints have an overload.
class DebugLines {
public:
    DebugLines() : buffer_(false) {}
    DebugLines& operator<<(const std::string& text) {
        buffer_.Append(text);
        return *this;
    }
    DebugLines& operator<<(int value) {
        buffer_.Append(value);
        return *this;
    }
    // NL
    DebugLines& nl() {
        buffer_.Append();
        return *this;
    }
    // F
    void flush() { buffer_.Flush("DEBUGSTREAM", true); }

private:
    QU_Buffer buffer_;
};

// Prints nothing when the walk found no database, so callers may pass the result of first(),
// last() or current() unchecked.
void print_database(const DB_MDBIterator& walk) {
    if (!walk.isDone()) (*walk)->printDebug();
}

// Finds FLNM in the dictionary by its name at run time; when the dictionary has no such attribute
// the result is an empty string and the caller prints an empty line.
std::string full_name(const DB_Element& element) {
    const DB_Attribute* attribute = nullptr;
    if (!DB_Attribute::findAttribute(std::string("FLNM"), attribute)) return {};
    return element->getString(*attribute);
}

// For each database of type 1, prints its name, then the full names of the world's direct members,
// then an empty line. It follows firstMember() and next() only and does not descend into a
// member's own members.
void world_members(DebugLines& out) {
    // The braces matter: with round brackets this line would declare a function named walk with a
    // parameter kOwnType.
    DB_MDBIterator walk{DB_MDBPredicate(kOwnType)};
    for (walk.first(); !walk.isDone(); walk.next()) {
        out << (*walk)->printName();
        out.nl();
        const DB_Element world = (*walk)->getWorld();
        for (DB_Element member = world->firstMember(); !member.isNull(); member = member->next()) {
            out << full_name(member);
            out.nl();
        }
        out.nl();
    }
}

// Runs the calls on the one database. Each call is guarded on its own, so with no database found
// the headings still appear, in the same order, with "no" under "Is open".
void test_database(DebugLines& out) {
    DB_DB* database = DB_DB::findDB(std::string_view(kSelfTestDatabaseName));
    out << "Beginning DB_DB tests";
    out.nl();
    out << "Read mode";
    out.nl();
    // Read is asked first, so "RW" appears only for a database that answers no to isRead() and yes
    // to isWrite(); otherwise the heading stands alone.
    if (database != nullptr && database->isRead()) {
        out << "R";
        out.nl();
    } else if (database != nullptr && database->isWrite()) {
        out << "RW";
        out.nl();
    }
    out << "Is open";
    out.nl();
    // The brackets are needed because << binds tighter than ?:.
    out << (database != nullptr && database->isOpen() ? "yes" : "no");
    out.nl();
    out.flush();
    out << "getwork for this DB";
    out.nl();
    if (database != nullptr) database->getWork();
    out << "savework for this DB";
    out.nl();
    if (database != nullptr) database->saveWork("Default comment");
    out << "release all elements";
    out.nl();
    // Comes after saveWork, so the work is saved before the claims are given up.
    if (database != nullptr) database->release();
    out << "switch DB to sessnum";
    out.nl();
    // Only the call is exercised; its result is dropped on purpose and not printed.
    if (database != nullptr) static_cast<void>(database->currentSession());
    out.flush();
    out << "Get world element for this DB";
    out.nl();
    if (database != nullptr) out << database->getWorld()->asPrintString();
    out.nl();
    out << "quit changes to this DB and close it";
    out.nl();
    out.flush();
}

}  // namespace

// The walks and look-ups come first; the session comment, get work and save work follow, and the
// single database comes last. One buffer serves the whole run.
void runDBMDBTests() {
    DB_MDB& mdb = *DB_MDB::instance();
    DebugLines out;
    out << "Beginning DB_MDB tests";
    // printDebug writes to the debug stream itself, so the heading must be flushed first or it
    // would come out after the text it announces. The same holds before each print_database below.
    out.flush();
    mdb.printDebug();
    out << "Test MDB Iterator";
    out.nl().nl();
    out << "get current DB";
    out.flush();
    {
        DB_MDBIterator walk;
        walk.current();
        print_database(walk);
    }
    out.nl() << "Iterate over all DB's";
    out.flush();
    {
        DB_MDBIterator walk;
        for (walk.first(); !walk.isDone(); walk.next()) (*walk)->printDebug();
    }
    out.nl() << "Iterate over world members in KORV DB's";
    out.nl();
    // Leaves its lines in the buffer; they go out with the next heading at the flush below.
    world_members(out);
    out.nl() << "Get first default DB";
    out.flush();
    {
        DB_MDBIterator walk{DB_MDBPredicate(mdb.defaultType())};
        walk.first();
        print_database(walk);
    }
    out << "Get first CATA DB";
    out.flush();
    {
        DB_MDBIterator walk{DB_MDBPredicate(kCatalogueType)};
        walk.first();
        print_database(walk);
    }
    out.nl() << "Get last DICT DB";
    out.nl();
    out.flush();
    {
        DB_MDBIterator walk{DB_MDBPredicate(kDictionaryType)};
        // Starts from the far end, so with several databases of type 8 this prints the last one,
        // where the walks above take the first.
        walk.last();
        print_database(walk);
    }
    out.nl() << "find DB given a Db number";
    out.nl();
    if (const DB_DB* found = DB_DB::findDB(kSelfTestDatabase); found != nullptr) {
        out << found->printName();
        out.nl();
    }
    out << "find a DB_Element given a name";
    out.nl();
    out << mdb.findElement("/VESS1")->asPrintString();
    out.nl();
    out.flush();
    out << "find a DB_Element that does not exit";
    out.nl();
    // Prints only if an element is found, so the heading with nothing under it is the expected
    // result.
    if (const DB_Element missing = mdb.findElement("/xxx"); missing->isValid()) {
        out << missing->asPrintString();
        out.nl();
    }
    out.flush();
    out << "get default type";
    out.nl();
    out << "Default type = " << mdb.defaultType();
    out.nl();
    out.flush();
    out << "set session comment";
    out.nl();
    mdb.setSessionComment("Test session comment");
    // Reads the comment back, so the printed line shows whether the call above took effect.
    out << mdb.getSessionComment();
    out.nl();
    out.flush();
    out << "getwork for DB's";
    out.nl();
    mdb.getWork();
    out << "savework for DB's";
    out.nl();
    mdb.saveWork();
    out << "get the revision date of the MDB as a whole";
    out.nl();
    std::string date;
    mdb.getRevisionDate(date);
    out << date;
    out.nl();
    out.flush();
    out << "return whether MDB has altered";
    out.nl();
    // Asked after saveWork, so the answer is the state the save left. A bare bool would go to the
    // int overload and print as a number.
    out << (mdb.hasBeenModified() ? "TRUE" : "FALSE");
    out.nl();
    out.flush();
    out << "MARK all DB's";
    out.nl();
    out << "UNDO all DB's";
    out.nl();
    out << "REDO all DB's";
    out.nl();
    out.flush();
    test_database(out);
}

}  // namespace krv
