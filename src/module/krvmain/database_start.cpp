// The database library's start, run by every registration: the work
// directory and the files kept in it, the kernel's configuration and the
// database-side libraries.
#include <cstdint>
#include <optional>
#include <string>

#include "database/access/family_registration.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/lookup_tables/lookup_table.h"
#include "database/project/mdblib/batch_copies.h"
#include "database/project/mdblib/mdb_buffer.h"
#include "database/project/sysdblib/session_slots.h"
#include "language/expressions/expression_start.h"
#include "language/values/element_identifiers.h"
#include "language/values/value_libraries.h"
#include "module/library_start.h"
#include "module/startup_files.h"
#include "platform/os/environment.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/system_parameters.h"
#include "system/process/error_exit.h"

namespace krv {
namespace {

constexpr int32_t kIncoreWords = 5'120'000;
constexpr int32_t kMostOpenDatabases = 310;
constexpr int32_t kLookupFrames = 1000;

}  // namespace

void DBLINI() {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/DBLINI");
    RFLDFL();
    BPSETF(true);
    BATINI();
    // The work files are named under the directory's variable, which the file
    // layer resolves whole; only whether it is set matters here. An empty
    // value would put them at the root of the file system.
    const std::optional<std::string> work_directory = os::get_environment("MUVOWK");
    if (!work_directory.has_value() || work_directory->empty()) {
        SYFATL("MUVOWK environment variable not set");
        return;
    }
    JNKOPN();
    MDCNFG(junk_file_token(), kIncoreWords, kMostOpenDatabases);
    WK2OPN();
    int32_t page_size = 0;
    IPARAM(system_parameter::kPageSize, page_size);
    int32_t status = 0;
    DTSTRT(page_size, kLookupFrames, second_work_file_token(), status);
    SYSPPG();
    PLZPPG();
    TRAPPG();
    BTSINI();
    IDINIT();
    EXINI();
    DOPINI();
    SYSINE();
    LXINI2();
}

}  // namespace krv
