// IDBMACRO records a pair of databases between which an inter-database macro
// is to run; DELETEMACRO deletes such a macro.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/element_references.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/sysdblib/macro_numbers.h"
#include "database/project/sysdblib/macro_registrations.h"
#include "database/project/sysdblib/macro_world.h"
#include "database/project/sysdblib/navigation.h"
#include "database/kernel/interface/control_calls.h"
#include "database/project/command_abort.h"
#include "database/project/sysdblib/macro_database.h"
#include "model/catalogue/krvcat/identified_element.h"
#include "module/interdb_macros.h"
#include "module/krvact/commands/module_commands.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_names.h"
#include "system/files/file_utilities.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kInterDatabaseModule = 61;
constexpr int32_t kSameDatabase = 631;
constexpr int32_t kLinkPresent = 632;
// A foreign database's entry holds the three words of its location code.
constexpr std::size_t kLocationCodeWords = 3;
constexpr int32_t kPairRecorded = 633;
constexpr int32_t kTableFull = 634;
constexpr int32_t kMacroModule = 1;
constexpr int32_t kNoSuchMacroMessage = 60;
constexpr int32_t kFileModule = 38;
constexpr int32_t kFileNotDeleted = 18;
constexpr int32_t kMacroFileModule = 42;
constexpr int32_t kNoFreeNumber = 99;
constexpr int32_t kFileNotMade = 82;
constexpr int32_t kMacroFileNameRoom = 64;
constexpr int32_t kWriteAccess = 2;
constexpr int32_t kMacroFileType = 17;
constexpr int32_t kMostExtractLevels = 100;

// The identified element, null when the identification names none (its
// message printed).
std::array<int32_t, 2> identified_or_null() {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    if (!catalogue_identification::identified_element(element, type)) NULIFY(element);
    return element;
}

int32_t database_of(const std::array<int32_t, 2>& element) {
    int32_t database = 0;
    DFTONO(element, database);
    return database;
}

void abandon(int32_t number) {
    ERROR(kInterDatabaseModule, number, true);
    LABORT();
}

// Whether the macro file of the number can be made: made and deleted again.
bool macro_file_can_be_made(int32_t number) {
    std::vector<int32_t> counted(kMacroFileNameRoom);
    FIMACN(counted, 0, number);
    counted.resize(static_cast<std::size_t>(std::clamp<int32_t>(counted[0], 0, kMacroFileNameRoom - 1)) + 1);
    int32_t token = 0;
    int32_t status = 0;
    FIONEW(counted, kWriteAccess, token, kMacroFileType, status);
    if (status != 0) return false;
    FUDEL(token, status);
    return true;
}

// The master of a database's extracts: its entry's extract owners followed
// to the end.
DB_Element master_of(const DB_Element& entry) {
    DB_Element master = entry;
    for (int32_t hop = 0; hop < kMostExtractLevels; ++hop) {
        DB_Element owner;
        if (!master->mrbGetAtt(name_code("EXTOWN"), owner) || owner.isNull()) break;
        master = owner;
    }
    db_clear_error();
    return master;
}

// Whether the database is linked to another project already: its master
// holds a location code.
bool linked_elsewhere(const DB_Element& entry) {
    std::vector<int32_t> code;
    const bool read = master_of(entry)->mrbGetAtt(name_code("PROJ"), code);
    db_clear_error();
    return read && code.size() == kLocationCodeWords;
}

// The team a database belongs to: from the master of its extracts, through
// its team's list of databases.
DB_Element team_of(const DB_Element& entry) {
    const DB_Element master = master_of(entry);
    DB_Element list;
    DB_Element team;
    if (!master->mrbGetAtt(name_code("OWNER"), list) || list.isNull() || !list->mrbGetAtt(name_code("OWNER"), team))
        team = DB_Element();
    db_clear_error();
    return team;
}

// Allocates the macro of the pair: its number among those in use, the proof
// that its file can be made, and its registration record. The number, 0
// when it could not be had (said).
int32_t allocate_macro(const InterDatabaseMacroTable& table) {
    if (!DBMODE(kMacroDatabase, "WRITE", "IDBMAC")) MDBERR();
    const DB_Element world = macro_world::world();
    std::vector<int32_t> in_use = macro_numbers::table(world);
    const int32_t number = world.isNull() ? 0 : macro_numbers::take(in_use, macro_numbers::highest(world));
    if (number == 0) {
        ERROR(kMacroFileModule, kNoFreeNumber, true);
        return 0;
    }
    if (!macro_file_can_be_made(number)) {
        MRSINT(1, number);
        ERROR(kMacroFileModule, kFileNotMade, true);
        return 0;
    }
    const auto not_made = [&] {
        db_clear_error();
        MRSINT(1, number);
        ERROR(kMacroFileModule, kFileNotMade, true);
        return 0;
    };
    if (!macro_numbers::store(world, in_use)) return not_made();
    const DB_Element first = macro_world::session_database_entry(table.first_database);
    const DB_Element second = macro_world::session_database_entry(table.second_database);
    // The number stays taken, as the table was stored before the link is
    // found.
    if (!first.isNull() && linked_elsewhere(first)) {
        ERROR(kInterDatabaseModule, kLinkPresent, true);
        return 0;
    }
    const DB_Element team = first.isNull() ? DB_Element() : team_of(first);
    if (!macro_world::register_macro(world, number, team, first, second)) return not_made();
    return number;
}

// The pair recorded, then its macro allocated; a pair whose allocation
// fails stays with macro number 0.
void record_pair(InterDatabaseMacroTable& table) {
    for (int32_t i = 0; i < table.count; ++i) {
        const std::array<int32_t, 3>& entry = table.entries[static_cast<std::size_t>(i)];
        if (entry[0] != table.first_database) continue;
        interdb_macro_number() = entry[2];
        if (entry[1] == table.second_database) return abandon(kPairRecorded);
    }
    if (table.count >= kInterDatabasePairs) return abandon(kTableFull);
    std::array<int32_t, 3>& entry = table.entries[static_cast<std::size_t>(table.count)];
    entry = {table.first_database, table.second_database, 0};
    ++table.count;
    const std::array<int32_t, 2> remembered = current_reference();
    const int32_t number = allocate_macro(table);
    static_cast<void>(DBMODE(kMacroDatabase, "CLOSED", "IDBMAC"));
    if (!is_null_reference(remembered)) DGOTO(remembered);
    db_clear_error();
    if (number == 0) return;
    interdb_macro_number() = number;
    entry[2] = number;
}

}  // namespace

InterDatabaseMacroTable& interdb_macro_table() {
    static InterDatabaseMacroTable table;
    return table;
}

void IDBMAC(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvact/IDBMAC");
    InterDatabaseMacroTable& table = interdb_macro_table();
    switch (step) {
        case 2: {
            table.second_element = identified_or_null();
            table.second_database = database_of(table.second_element);
            if (table.second_database == table.first_database) abandon(kSameDatabase);
            return;
        }
        case 3: return record_pair(table);
        case 4:
            table.entries = {};
            table.count = 0;
            return;
        default: {
            const std::array<int32_t, 2> first = identified_or_null();
            NULIFY(table.second_element);
            table.first_database = database_of(first);
            table.second_database = 0;
            return;
        }
    }
}

void KRVDEL(int32_t& /*step*/) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvact/KRVDEL");
    const int32_t macro = TKVALI();
    const int32_t outcome = DELMAC(macro);
    MRSINT(1, macro);
    if (outcome == kNoSuchMacro) {
        ERROR(kMacroModule, kNoSuchMacroMessage, true);
    } else if (outcome == kMacroNotDeleted) {
        ERROR(kFileModule, kFileNotDeleted, true);
    }
}

}  // namespace krv
