// The services the clash commands share: the error that abandons the line,
// the list of every site, and the copy of a tree of clash-area elements.
#include <array>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/maplib/map_walks.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "module/sp/input_processor.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/text/terminal_writer.h"

namespace krv {

void CLAERR(int32_t message) {
    ERROR(69, message, true);
    CISKIP();
    TTYEOL();
}

void MCLALL(int32_t& list, int32_t& count) {
    clash_list_renew(list, count);
    const DB_StackGuard kept;
    for (const int32_t dbno : mdb_databases_of_type(kModelDatabaseType)) {
        if (!go_to_world_of(dbno)) {
            db_clear_error();
            continue;
        }
        walk_members([&](int32_t type) {
            if (type == clash_codes::kSiteType) clash_list_append(list, count, current_reference(), false);
            return WalkStep::skip;
        });
    }
    db_clear_error();
}

void CHCOPY(int32_t source, int32_t& copy) {
    copy = 0;
    if (source == 0 || !HQEXST(source)) return;
    HCPYTR(source, clash_area(), copy);
}

}  // namespace krv
