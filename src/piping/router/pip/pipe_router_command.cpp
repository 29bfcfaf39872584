#include "piping/router/pip/pipe_router_command.h"

#include <array>

#include "module/element_identification.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "piping/router/pip/route_roles.h"
#include "piping/router/pip/router_settings.h"
#include "piping/router/pip/routing_constraints.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/process/error_exit.h"

namespace krv {
namespace {

namespace roles = route_roles;

// The element the command names; false, its message printed, when it
// cannot be identified.
bool identified(std::array<int32_t, 2>& element) {
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status == 0) return true;
    MOLMES(status);
    return false;
}

void add_identified(RouterElementList& list) {
    std::array<int32_t, 2> element{};
    // A list that is full keeps the elements it has; the rest are ignored.
    if (identified(element)) add_to_router_list(list, element);
}

}  // namespace

void PIPER(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("pip/PIPER");
    PipeRouterSettings& settings = PIPCOM();
    std::array<int32_t, 2> element{};
    switch (step) {
        case 1: return;
        case 2:
            if (identified(element)) settings.frame_element = element;
            return;
        case 3: return add_identified(settings.planes);
        case 4: return add_identified(settings.volumes);
        case 5: return add_identified(settings.obstacles);
        case 6:
            if (!identified(element)) return;
            settings.route_element = element;
            OCPUSH();
            OCSEL("RQUEST");
            ROUTE();
            OCPOP();
            return;
        case 7:
            if (settings.frame_element[0] != 0 || settings.frame_element[1] != 0) return SETCON();
            PRMESS(kRouterMessageModule, roles::kNoFrameElement);
            CISKIP();
            return;
        case 8: settings.planes.count = 0; return;
        case 9: settings.volumes.count = 0; return;
        case 10: settings.obstacles.count = 0; return;
        case 11: settings.component_type = roles::kElbow; return;
        case 12: settings.component_type = roles::kBend; return;
        case 13: settings.clearance_factor = TKVALR(); return;
        default:
            // A step the routine does not know can only come from a grammar
            // that disagrees with it: going on would do something else than
            // the user asked.
            PRMESS(kRouterMessageModule, roles::kIllegalStep);
            SYFATL("Illegal action number");
    }
}

}  // namespace krv
