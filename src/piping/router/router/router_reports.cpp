// The report lines of the router, written only while reports are switched on.
#include "piping/router/router/router_commands.h"
#include "piping/router/router/router_module_state.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"

namespace krv {

void ROUMES(int32_t module, int32_t number) {
    if (RTGWRD(kRouterReportKey) != kRouterReportsOn) return;
    OCPUSH();
    OCSEL("REPORT");
    MSSAGE(module, number, true);
    OCPOP();
}

}  // namespace krv
