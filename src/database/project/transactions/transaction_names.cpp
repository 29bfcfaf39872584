/*
 * Builds the three fixed vocabularies and answers lookups in them by code or name. The first call
 * to a table's instance() makes one entry per row, and the base constructor of each entry puts its
 * address in the two maps of its class. The table then picks its named members out of those maps.
 * Commands, operations and states have separate maps, so one code or name can stand in several
 * vocabularies.
 */
#include "database/project/transactions/transaction_names.h"

#include <cctype>
#include <initializer_list>
#include <utility>

namespace krv {
namespace {

// The two maps of an entry class.
template <class Entry>
struct EntryMaps {
    std::map<int32_t, const Entry*> by_code;
    std::map<std::string, const Entry*> by_name;

    static EntryMaps& of() {
        // One pair of maps per entry class, made when its first entry registers. That happens no
        // later than inside the table's constructor, so the maps are finished before the table and
        // destroyed after it.
        static EntryMaps maps;
        return maps;
    }
    // Runs from the base constructor, before the derived part of the entry exists. Only code() and
    // name() may be read here; a state's summary is not set yet.
    void enter(const Entry* entry) {
        by_code[entry->code()] = entry;
        // Operations 43 "Delete DB File" and 70 "Delete DB file" share the key DELETE DB FILE, so
        // the name finds 70, while code 43 still finds its own entry.
        by_name[db_trans_name_key(entry->name())] = entry;
    }
    const Entry* code(int32_t code) const {
        const auto found = by_code.find(code);
        return found == by_code.end() ? nullptr : found->second;
    }
    const Entry* name(std::string_view name) const {
        const auto found = by_name.find(db_trans_name_key(name));
        return found == by_name.end() ? nullptr : found->second;
    }
};

using Row = std::pair<int32_t, const char*>;

const std::initializer_list<Row> kCommands = {
    {0, "Undefined"}, {1, "Allocate"}, {2, "Allocate All"}, {3, "Allocate Primary"}, {4, "Deallocate"},
    {5, "Deallocate All"}, {6, "Change Primary"}, {7, "Isolate on"}, {8, "Isolate off"}, {9, "Lock"},
    {10, "Unlock"}, {11, "Synchronise"}, {12, "Synchronise All"}, {13, "Recover"}, {14, "Update"},
    {15, "Update All"}, {16, "Initialise"}, {17, "Change Hub"}, {18, "Change Allocation"}, {19, "Change Parent"},
    {20, "Transfer Parent"}, {21, "Copy File"}, {22, "Update Site"}, {23, "Update Request"},
    {24, "Synchronise Site"}, {25, "Synchronise request"}, {26, "Copy Plurion DB"},
    {27, "Acknowledge Allocate Primary"}, {28, "Process Pending"}, {29, "Recover Hub"}, {30, "Change System DB"},
    {31, "Copy System DB"}, {32, "Transfer System Location"}, {33, "Change System Location Owner"},
    {34, "Delete from MDB"}, {35, "BackTrack"}, {36, "Merge Changes"}, {37, "Expunge DB"}, {38, "Expunge User"},
    {39, "Create Extract"}, {40, "Insert Extract"}, {41, "Extract Claim"}, {42, "Claim Up Hierarchy"},
    {43, "Claim Down Hierarchy"}, {44, "Get Reference Range"}, {45, "Add Reference Range"},
    {46, "Extract Release DB"}, {47, "Release Up Hierarchy"}, {48, "Remove Extract"}, {49, "Extract Flush"},
    {50, "Extract Release"}, {51, "Extract Flush DB"}, {52, "Internal Update"}, {53, "Create Working DB"},
    {54, "Delete Working File"}, {55, "Delete Working DB"}, {56, "Extract Issue"}, {57, "Extract Issue DB"},
    {58, "Undo Extract Flush"}, {59, "Undo Extract Issue"}, {60, "Revert"}, {61, "Deactivate Primary"},
    {62, "Deactivate System Location"}, {63, "Copy To Site"}, {64, "Merge At Site"}, {65, "Cancel Command"},
    {66, "Extract Flush At Parent"}, {67, "Extract Flush DB At Parent"}, {68, "Extract Issue at Parent"},
    {69, "Extract Issue DB at Parent"}, {70, "Delete all DB files"}, {71, "Remove all DBs from MDB"},
    {72, "Delete DB file"}, {73, "Remove DB from MDB"}, {74, "Delete all Picture files"}, {75, "Renew"},
    {76, "Retrieve bucket"}, {77, "Return bucket"}, {78, "Recover primary"}, {79, "Delete System location"},
    {80, "Allocate Transaction File"}, {81, "Unlock DB Location"}, {82, "Deallocate at Site"},
};

// The codes have gaps: 53, 54, 77, 87 to 97 and 100 to 999 have no row, and looking one up answers
// null.
const std::initializer_list<Row> kOperations = {
    {0, "Undefined"}, {1, "Create Extract DB"}, {2, "Insert Extract"}, {3, "Get Reference Range"},
    {4, "Copy Whole DB"}, {5, "Update Whole DB"}, {6, "Update Plurion DB"}, {7, "Commit Allocate DB"},
    {8, "Commit Allocate All"}, {9, "Validate SysLocID"}, {10, "Check DB Writers"}, {11, "Check System Writers"},
    {12, "Check SET PRIMARY"}, {13, "Check SET SYSTEM LOCATION"}, {14, "Set Primary"},
    {15, "Set System Location"}, {16, "Add Reference Range"}, {17, "Merge Changes"},
    {18, "Add Communication Entry"}, {19, "Remove Communication Entry"}, {20, "Initialise"},
    {21, "Extract Claim"}, {22, "Claim In Owning Extract"}, {23, "Find Recover"}, {24, "Recover"},
    {25, "Commit Allocate Primary DB"}, {26, "Create Allocate Commands"}, {27, "Extract Release DB"},
    {28, "Extract Release"}, {29, "Extract Flush DB"}, {30, "Extract Flush"}, {31, "Extract Issue DB"},
    {32, "Extract Issue"}, {33, "Undo Extract Flush"}, {34, "Undo Extract Issue"}, {35, "Claim Up Hierarchy"},
    {36, "Expunge User"}, {37, "Expunge DB"}, {38, "Remove Extract"}, {39, "Get Stamp Sessions"},
    {40, "Validate Stamp"}, {41, "Revert"}, {42, "Backtrack"}, {43, "Delete DB File"},
    {44, "Create Prevown Cmd"}, {45, "Remove from MDB"}, {46, "Delete from MDB"}, {47, "Remove Database"},
    {48, "Remove Pictures"}, {49, "Create Working Extract"}, {50, "Delete Working File"},
    {51, "Delete Working Extract"}, {52, "Check Hub Transient"}, {55, "Recover Hub"}, {56, "Change Hub"},
    {57, "Update System DB"}, {58, "Update"}, {59, "Update All"}, {60, "Synchronise"}, {61, "Synchronise All"},
    {62, "Synchronise Site"}, {63, "Check Trans DB writers"}, {64, "Check DB Readers"},
    {65, "Check for no children"}, {66, "Delete all DBs"}, {67, "Delete all DB files"},
    {68, "Remove all DBs from MDB"}, {69, "Delete DBs"}, {70, "Delete DB file"}, {71, "Remove DB from MDB"},
    {72, "Delete all picture files"}, {73, "Insert Reference Range"}, {74, "Return Reference Range"},
    {75, "Recover Primary Location"}, {76, "Recover System Location"}, {78, "Unlock dB Location"},
    {79, "Unlock all dB Location"}, {80, "Create Extract Failure"}, {81, "Insert Reference Range Failure"},
    {82, "Delete Working DB Failure"}, {83, "Return Reference Range Failure"}, {84, "Allocate Transaction File"},
    {85, "Allocate Picture Files"}, {86, "Recover Picture Files"}, {98, "Location Isolation check"},
    {99, "Location Availability check"}, {1000, "Outward Command"},
};

// The name is a lookup key, the summary is not: "Complete" finds state 4 by its name, though 5,
// 32, 40 and 50 share that summary, and "In Progress" finds nothing.
struct StateRow {
    int32_t code;
    const char* name;
    const char* summary;
};

// In the order the states are made.
const std::initializer_list<StateRow> kStates = {
    {0, "Undefined", "Undefined"},
    {1, "Received", "Waiting"},
    {2, "Acknowledged", "Waiting"},
    {3, "Ready", "In Progress"},
    {4, "Complete", "Complete"},
    {5, "Replied", "Complete"},
    {10, "Wait", "Waiting"},
    {11, "Operation Ready", "In Progress"},
    {20, "Local Running", "In Progress"},
    {30, "Sent", "In Progress"},
    {31, "Output Acknowledged", "In Progress"},
    {32, "Output Replied", "Complete"},
    {39, "Operation Stalled", "In Progress"},
    {40, "Operation Complete", "Complete"},
    {50, "Processed", "Complete"},
    {51, "Redundant", "Redundant"},
    {52, "Cancelled", "Cancelled"},
    {53, "Timed Out", "Timed Out"},
    {6, "Stalled", "In Progress"},
    {41, "Stalled Post Operation", "In Progress"},
};

}  // namespace

// Entering and looking up both use this key, so they fold names alike. Only case is folded: "timed
// out" finds state 53, but a doubled blank makes a different key.
std::string db_trans_name_key(std::string_view name) {
    std::string key(name);
    // std::toupper is undefined for negative values other than EOF, which a signed char can hold
    // for non-ASCII characters; hence the cast to unsigned char.
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

// The code and name are set before the body runs, because enter reads both to make the keys.
template <class Entry, class Table>
DB_TransEntry<Entry, Table>::DB_TransEntry(int32_t code, std::string name) : code_(code), name_(std::move(name)) {
    EntryMaps<Entry>::of().enter(static_cast<const Entry*>(this));
}

template <class Entry, class Table>
const Entry* DB_TransEntry<Entry, Table>::byCode(int32_t code) {
    // Without this call the maps could still be empty, and a valid code would answer null. Once
    // the table exists the call only returns it.
    Table::instance();
    return EntryMaps<Entry>::of().code(code);
}

template <class Entry, class Table>
const Entry* DB_TransEntry<Entry, Table>::byName(std::string_view name) {
    Table::instance();
    return EntryMaps<Entry>::of().name(name);
}

// The member templates are defined here and not in the header, so other source files link against
// these instantiations. A further vocabulary needs its own line.
template class DB_TransEntry<DB_TransCommand, DB_TransCommands>;
template class DB_TransEntry<DB_TransOperation, DB_TransOperations>;
template class DB_TransEntry<DB_TransState, DB_TransStates>;

const DB_TransCommands& DB_TransCommands::instance() {
    static const DB_TransCommands table;
    return table;
}

DB_TransCommands::DB_TransCommands() {
    // A deque leaves its elements in place when it grows at the end, so the addresses already in
    // the maps stay valid; a growing vector would move them.
    for (const auto& [code, name] : kCommands) entries_.emplace_back(code, name);
    // Reads the maps directly because findByCode calls instance(), and re-entering the
    // initialisation of the static table is undefined behaviour. The rows must be entered first,
    // or the members would be null.
    const auto& maps = EntryMaps<DB_TransCommand>::of();
    extractClaim = maps.code(41);
    extractReleaseDB = maps.code(46);
    extractFlush = maps.code(49);
    extractRelease = maps.code(50);
    extractFlushDB = maps.code(51);
    extractIssue = maps.code(56);
    extractIssueDB = maps.code(57);
    cancelCommand = maps.code(65);
}

const DB_TransOperations& DB_TransOperations::instance() {
    static const DB_TransOperations table;
    return table;
}

DB_TransOperations::DB_TransOperations() {
    for (const auto& [code, name] : kOperations) entries_.emplace_back(code, name);
    // Operation codes differ from the command codes of the same name: Extract Flush is 30 here and
    // 49 among the commands.
    const auto& maps = EntryMaps<DB_TransOperation>::of();
    extractClaim = maps.code(21);
    extractReleaseDB = maps.code(27);
    extractRelease = maps.code(28);
    extractFlushDB = maps.code(29);
    extractFlush = maps.code(30);
    extractIssueDB = maps.code(31);
    extractIssue = maps.code(32);
}

const DB_TransStates& DB_TransStates::instance() {
    static const DB_TransStates table;
    return table;
}

DB_TransStates::DB_TransStates() {
    for (const StateRow& row : kStates) entries_.emplace_back(row.code, row.name, row.summary);
    // Each code picked below needs a row in kStates; for one without a row the member would be
    // null, with no report.
    const auto& maps = EntryMaps<DB_TransState>::of();
    undefined = maps.code(0);
    complete = maps.code(4);
    stalled = maps.code(6);
    wait = maps.code(10);
    operationComplete = maps.code(40);
    processed = maps.code(50);
    cancelled = maps.code(52);
}

}  // namespace krv
