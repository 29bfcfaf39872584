// MAP and QUERY MAP: the mode and the databases the command names, and its
// execution once the line is read.
#include "checks/clash/maplib/map_commands.h"

#include <string>
#include <vector>

#include "checks/clash/clash_start.h"
#include "checks/clash/mapboxlib/map_boxes.h"
#include "checks/clash/maplib/map_walks.h"
#include "checks/clash/maplist/change_list.h"
#include "checks/clash/mapupdate/map_update.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/backbone/name_token.h"
#include "database/project/command_abort.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/mdbact/word_token.h"
#include "database/project/sysdblib/name_forms.h"
#include "module/sp/scanner_values.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr std::size_t kDatabaseNameLength = 121;
constexpr int32_t kNamedStep = 6;
constexpr int32_t kEveryStep = 7;
constexpr int32_t kExecuteStep = 8;

// Builds or checks each map at once; an update gathers the databases and
// runs for them all when the command ends.
void visit_databases(int32_t only) {
    MapCommandRecord& record = map_command_record();
    const DB_StackGuard kept;
    for (const int32_t dbno : mdb_databases_of_type(kModelDatabaseType)) {
        if (only != 0 && dbno != only) continue;
        if (record.mode == 1 || record.mode == 2) {
            if (!go_to_world_of(dbno)) {
                db_clear_error();
                continue;
            }
            MAPDB(record.mode);
        } else if (record.mode == kMapUpdateMode || record.mode == kMapCheckUpdateMode) {
            record.databases.push_back(dbno);
        }
    }
    db_clear_error();
}

void named_database() {
    const std::string name(database_print_name(stored_database_name(word_token(kWordLetters), NameToken().text())));
    const std::vector<int32_t> words(name.begin(), name.end());
    MRSNNM(1, words, static_cast<int32_t>(words.size()));
    if (name.size() > kDatabaseNameLength) return ERROR(69, 88, true);
    int32_t number = 0;
    int32_t flag = 0;
    MNAMDB(words, static_cast<int32_t>(words.size()), number, flag);
    if (flag != 0) {
        ERROR(69, 87, true);
        return LABORT();
    }
    visit_databases(number);
}

void execute() {
    MapCommandRecord& record = map_command_record();
    if (record.mode == kMapUpdateMode || record.mode == kMapCheckUpdateMode) {
        int32_t status = 0;
        MAPUPD(record.mode, record.databases, status);
    }
    switch (record.mode) {
        case 1: return MSSAGE(69, 83, true);
        case 2: return MSSAGE(69, 84, true);
        case kMapUpdateMode: return MSSAGE(69, 89, true);
        case kMapCheckUpdateMode: return MSSAGE(69, 93, true);
        default: return;
    }
}

}  // namespace

MapCommandRecord& map_command_record() {
    static MapCommandRecord record;
    return record;
}

void MAP(int32_t& step) {
    const RoutineTrace<kClashDetectionFlag> trace("maplib/MAP");
    switch (step) {
        case kNamedStep: return named_database();
        case kEveryStep: return visit_databases(0);
        case kExecuteStep: return execute();
        default: break;
    }
    MapCommandRecord& record = map_command_record();
    record.mode = step >= 1 && step <= kMapCheckUpdateMode ? step : 0;
    record.databases.clear();
    VDEMPR();
}

void QMAP(int32_t& /*step*/) {
    const RoutineTrace<kClashDetectionFlag> trace("maplib/QMAP");
    // Filing walks the model; the query leaves the current element as it was.
    const DB_StackGuard keep;
    // The changes still listed are filed first, so that the state told is
    // that of the model as it stands.
    VDEMPR();
    int32_t usable = 0;
    MAPSTA(2, usable);
}

}  // namespace krv
