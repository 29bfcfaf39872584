#include "database/changes/dbscroutines/work_notifications.h"

#include "database/changes/dbscroutines/plug_calls.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace {
using Trace = RoutineTrace<kDatabaseAccessFlag>;
}  // namespace

void SCBACK() {
    const Trace trace("dbscroutines/SCBACK");
    tell_module<WorkNoticeRoutine>(kStepBackPlug);
}

void SCFORW() {
    const Trace trace("dbscroutines/SCFORW");
    tell_module<WorkNoticeRoutine>(kStepForwardPlug);
}

void SCGET(int32_t dbno) {
    const Trace trace("dbscroutines/SCGET");
    tell_module<GetWorkRoutine>(kGetWorkPlug, dbno);
}

void SCLABA() {
    const Trace trace("dbscroutines/SCLABA");
    tell_module<WorkNoticeRoutine>(kAbandonedActionPlug);
}

void SCOMMT() {
    const Trace trace("dbscroutines/SCOMMT");
    tell_module<WorkNoticeRoutine>(kSaveWorkPlug);
}

void SCQUIT() {
    const Trace trace("dbscroutines/SCQUIT");
    tell_module<WorkNoticeRoutine>(kQuitWorkPlug);
}

void SMDBIN() {
    const Trace trace("dbscroutines/SMDBIN");
    tell_module<WorkNoticeRoutine>(kMdbEnteredPlug);
}

void SMDBEX() {
    const Trace trace("dbscroutines/SMDBEX");
    tell_module<WorkNoticeRoutine>(kMdbLeftPlug);
}

void SCPROJ() {
    const Trace trace("dbscroutines/SCPROJ");
    tell_module<WorkNoticeRoutine>(kProjectEnteredPlug);
}

}  // namespace krv
