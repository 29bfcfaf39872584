#include "module/session_end.h"

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/control/consistency_error.h"
#include "database/kernel/lookup_tables/lookup_table.h"
#include "database/project/bridges/project_bridges.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "database/project/session/db_mdb.h"
#include "module/startup_files.h"
#include "platform/os/standard_handles.h"
#include "system/files/project_id.h"
#include "system/process/error_exit.h"

namespace krv {
namespace {

constexpr int32_t kErrorSeverity = 3;  // the end is an "ERROR"

}  // namespace

void MVCLOS() {
    DB_MDB* mdb = DB_MDB::instance();
    if (!mdb->closeMDB()) mdb->returnError().OutputError();
    // The project code is set from the project's open to its close.
    if (UQSETP()) PRJFIN();
    DB_Attribute::UDADestructor();
    DB_Attribute::AttDestructor();
    DB_Noun::NounDestructor();
    // The kernel started on the junk file, which it pages into until it ends.
    if (junk_file_token() != 0) DBCEND();
    if (second_work_file_token() != 0) DTFINI();
    JNKDEL();
    WK2DEL();
    // The session went on past the damaged pages the kernel caught; with no
    // one at a terminal to read the reports, the end tells a script of them.
    if (db_consistency_reports() > 0 && !os::standard_input_is_terminal()) MCFSEV(kErrorSeverity);
}

}  // namespace krv
