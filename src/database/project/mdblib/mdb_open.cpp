/*
 * Opens the MDB, either on a switch (SWMDB) or by the session's module number (MDOPEN). Both pass
 * their flags to MDOPEX as integers and translate its answer into their own status numbers, so the
 * same failure reads differently from each: no default type is 3 from SWMDB and 56 from MDOPEN.
 */
#include "database/project/mdblib/mdb_open.h"

#include <array>

#include "database/kernel/interface/error_state.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/bridges/mdb_bridges.h"
#include "database/project/mdblib/batch_copies.h"
#include "database/project/muvo_mrb/first_entry.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/read_only_user.h"
#include "database/project/sysdblib/session_values.h"
#include "module/module_end.h"
#include "runtime/messages/message_routines.h"
#include "system/files/project_id.h"

namespace krv {

namespace {

constexpr int32_t kOpenFailed = 1;
constexpr int32_t kNoDefaultType = 2;

int32_t logical(bool value) { return value ? -1 : 0; }

bool project_set() {
    std::array<int32_t, 3> project{};
    UQPROJ(project);
    return project[0] != 0 && project[0] != ' ';
}

void refresh(int32_t dbno) {
    if (GETDB(dbno) == 0) MDBERR();
}

}  // namespace

void SWMDB(int32_t& status) {
    if (!project_set()) {
        status = 1;
        return;
    }
    GOUSER();
    if (db_last_error() != 0) {
        db_clear_error();
        status = 4;
        return;
    }
    // The copies must exist before MDOPEX opens the databases, and the system databases are
    // refreshed first as well.
    BATCOP();
    refresh(kSystemDbno);
    if (ISPLZN()) refresh(kMultiLocationDbno);
    int32_t flag = 0;
    MDOPEX(logical(UQRONL()), logical(session_values().module_number != 1), flag);
    status = flag == 0 ? 0 : flag == kNoDefaultType ? 3 : 2;
}

void MDOPEN(int32_t& status) {
    status = 0;
    // Returns with status 0 and opens nothing.
    if (UQFENT()) return;
    const bool read_only = UQRONL();
    const int32_t module = session_values().module_number;
    int32_t flag = 0;
    if (module == 0) {
        MDADMN(-1);
    } else if (module == 1) {
        MDOPEX(logical(read_only), 0, flag);
        MDADMN(logical(read_only));
    } else if (project_set()) {
        MDOPEX(logical(read_only), -1, flag);
        if (flag == kNoDefaultType) {
            status = 56;
        } else if (flag == kOpenFailed) {
            status = 55;
            // In batch mode a failed open ends the program, whereas a missing default type only
            // sets the status.
            if (UQBATC()) {
                PRMESN(43, 180);
                MVFIN();
            }
        }
    }
}

}  // namespace krv
