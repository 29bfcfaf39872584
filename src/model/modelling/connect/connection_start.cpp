// The connection state at module start: the head offset, and the work file
// that deferred connection changes are appended to.
#include "drawings/isometric/compatibility_table.h"
#include "model/modelling/connect/connection_commands.h"
#include "model/modelling/connect/connection_file.h"
#include "model/modelling/modelling_start.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/binary_files.h"
#include "system/files/project_id.h"
#include "system/files/work_files.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kActionsFlag>;

constexpr int32_t kFreeEveryBuffer = -1;
constexpr int32_t kCreateMode = 2;
constexpr int32_t kWorkFileId = 0;
constexpr int32_t kConnectionWorkFileType = 22;

}  // namespace

void HOFINI() { head_offset() = kDefaultHeadOffset; }

void CONINI() {
    const Trace trace("connect/CONINI");
    BINIT(kFreeEveryBuffer);
    int32_t token = 0;
    int32_t status = 0;
    FWOPEN(kCreateMode, kWorkFileId, token, kConnectionWorkFileType, status);
    // Without the file a deferred change is refused when it is made, so the
    // start goes on.
    connection_file().token = status == 0 ? token : 0;
    if (connection_file().token != 0) BWINIT(connection_file().token);
    if (UQSETP()) COMPTA();
}

}  // namespace krv
