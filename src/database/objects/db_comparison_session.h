#pragma once
// The comparison session: the databases of the open MDB paired with an older
// state of each (extract, session), switched to that state and back while
// the module compares the model with what it was. One per process; the
// MDB's close empties it. Every query leaves each database in the switch
// state it found it in.
// Implemented in db_comparison_session.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "database/objects/db_element.h"
#include "runtime/messages/mr_message.h"

class DB_Attribute;
class DB_DB;

class DB_ComparisonSession {
public:
    static DB_ComparisonSession* instance();
    DB_ComparisonSession(const DB_ComparisonSession&) = delete;
    DB_ComparisonSession& operator=(const DB_ComparisonSession&) = delete;

    // ---- the list of databases and their old states

    // Extract 0: the database's own extract. Replaces the state of a listed
    // database in its place.
    bool addDB(DB_DB* database, int extract, int session);
    bool setFromStamp(const DB_Element& stamp);
    // Every database of the MDB at its last session not later than the date.
    void setFromDate(int year, int month, int day, int time);
    void removeDB(DB_DB* database);
    void clear();

    bool isDBInList(const DB_DB* database);
    bool isDBInList(const DB_DB* database, int& extract, int& session);
    bool isDBInList(const DB_Element& element, int& extract, int& session);
    void allDBsInlist(std::vector<DB_DB*>& databases) const;
    bool isDBswitched(const DB_DB* database);
    const DB_Element& stamp() const { return stamp_; }
    // False unless the list was last filled by date.
    bool date(int& year, int& month, int& day, int& time) const;
    const MR_Message& returnError() const { return error_; }

    // ---- switching (type 0: every type)

    bool switchOld(const DB_DB* database);
    bool switchold(int type = 0);
    bool switchold(const DB_Element& element, const DB_Attribute* attribute);
    bool toggle(const DB_DB* database);
    bool toggle(int type = 0);
    bool toggle(const DB_Element& element, const DB_Attribute* attribute);
    bool switchBack();

    // ---- what changed since the old state

    bool isCreated(const DB_Element& element, bool& created);
    bool isDeleted(const DB_Element& element, bool& deleted);
    // A change that touched neither an attribute nor a rule does not count.
    bool isModified(const DB_Element& element, bool& modified);
    bool isModified(const DB_Element& element, const DB_Attribute* attribute, int qualifier, bool& modified);
    bool isRuleModified(const DB_Element& element, const DB_Attribute* attribute, bool& modified);
    void attributesChanged(const DB_Element& element, std::vector<const DB_Attribute*>& attributes);
    void rulesChanged(const DB_Element& element, std::vector<const DB_Attribute*>& attributes);
    // The element, an element below it or one it refers to is modified.
    bool isDependeeModified(const DB_Element& element, bool& modified);
    // The specification or catalogue reference, or what it leads to, changed.
    bool isCatmodModified(const DB_Element& element, bool& modified);
    // Per database (parallel to sessions), the latest session in which the
    // element or what it depends on was modified; 0 wins over any number.
    bool dbSesModified(const DB_Element& element, int mode, bool nested, std::vector<DB_DB*>& databases,
                       std::vector<int>& sessions);

private:
    struct Entry {
        DB_DB* database;
        int extract;
        int session;
    };

    DB_ComparisonSession() = default;
    Entry* entry(const DB_DB* database);
    void forgetHowFilled();
    // Collects a failed switch of a multi-database walk into the last error.
    void collect(const DB_DB& database, bool& ok);
    // Switches the database to the other state; its own error tells why not.
    bool toggleEntry(const Entry& found);
    // Whether the element exists in the old state and now; false when its
    // database is not open.
    bool validThenAndNow(const DB_Element& element, bool& then, bool& now);
    bool dependeeModified(const DB_Element& element, bool& modified, std::vector<DB_Element>& visited);
    bool sessionsModified(const DB_Element& element, int mode, bool nested, std::vector<DB_DB*>& databases,
                          std::vector<int>& sessions, std::vector<DB_Element>& visited);

    std::vector<Entry> list_;
    std::array<int, 4> date_{};
    bool byDate_ = false;
    DB_Element stamp_;
    MR_Message error_;
};
