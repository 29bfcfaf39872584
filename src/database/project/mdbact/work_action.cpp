// SAVEWORK and GETWORK: the work of the whole MDB or of one database, named
// by its position in the MDB, as the system or comms database, or by team
// and name. A failed save or get is reported; the command is not abandoned
// for it.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/kernel/interface/error_state.h"
#include "database/project/backbone/name_token.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/command_abort.h"
#include "database/project/mdblib/mdb_queries.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/mdbact/named_database.h"
#include "database/project/mdbact/project_commands.h"
#include "database/project/mdbact/word_token.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/name_forms.h"
#include "database/project/sysdblib/navigation.h"
#include "module/current_element.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr std::size_t kCommentLength = 256;
constexpr int32_t kElementGone = 10;


// The team word and the name token as the database's print name
// ("TEAM" and "/MODEL" give "*TEAM/MODEL").
void by_name() {
    int32_t number = 0;
    if (!database_named(number)) return LABORT();
    work_command_state().target = number;
}

void by_position() {
    const int32_t position = TKVALI();
    int32_t number = 0;
    if (MQDBN(position, number) == 0) {
        MRSINT(1, position);
        ERROR(43, 26, true);
        return LABORT();
    }
    work_command_state().target = number;
}

void save(bool with_comment) {
    const int32_t target = work_command_state().target;
    int32_t saved = 0;
    if (with_comment) {
        std::array<char, kCommentLength> comment{};
        const int32_t length = std::clamp<int32_t>(TKNUMT(comment), 0, kCommentLength);
        saved = SAVDBC(target, std::string_view(comment.data(), static_cast<std::size_t>(length)), length);
    } else {
        saved = SAVDB(target);
    }
    if (saved == 0) MDBERR();
    NEWCE();
}

void get() {
    if (GETDB(work_command_state().target) == 0) MDBERR();
    IDGOCE();
    if (db_last_error() == kElementGone) {
        db_clear_error();
        GEWORL();
        NEWCE();
    }
}

}  // namespace

WorkCommandRecord& work_command_state() {
    static WorkCommandRecord record;
    return record;
}

void WRIDB(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("mdbact/WRIDB");
    switch (step) {
        case 2: work_command_state().target = 0; return;
        case 3: return save(false);
        case 4: return get();
        case 5: return by_name();
        case 6: return save(true);
        case 7: work_command_state().target = kSystemDbno; return;
        case 8: work_command_state().target = kCommsDbno; return;
        default: return by_position();
    }
}

}  // namespace krv
