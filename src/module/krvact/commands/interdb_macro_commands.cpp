// IDBMACRO records a pair of databases between which an inter-database macro
// is to run; DELETEMACRO deletes such a macro.
#include <algorithm>
#include <array>

#include "database/changes/dbscroutines/element_references.h"
#include "database/kernel/interface/control_calls.h"
#include "database/project/command_abort.h"
#include "database/project/sysdblib/macro_database.h"
#include "model/catalogue/krvcat/identified_element.h"
#include "module/interdb_macros.h"
#include "module/krvact/commands/module_commands.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kInterDatabaseModule = 61;
constexpr int32_t kSameDatabase = 631;
constexpr int32_t kPairRecorded = 633;
constexpr int32_t kTableFull = 634;
constexpr int32_t kMacroModule = 1;
constexpr int32_t kNoSuchMacroMessage = 60;
constexpr int32_t kFileModule = 38;
constexpr int32_t kFileNotDeleted = 18;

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

// The pair is recorded with macro number 0; the macro itself is allocated
// by the inter-database macros when they are written.
void record_pair(InterDatabaseMacroTable& table) {
    for (int32_t i = 0; i < table.count; ++i) {
        const std::array<int32_t, 3>& entry = table.entries[static_cast<std::size_t>(i)];
        if (entry[0] != table.first_database) continue;
        interdb_macro_number() = entry[2];
        if (entry[1] == table.second_database) return abandon(kPairRecorded);
    }
    if (table.count >= kInterDatabasePairs) return abandon(kTableFull);
    table.entries[static_cast<std::size_t>(table.count)] = {table.first_database, table.second_database, 0};
    ++table.count;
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
