/*
 * Keeps the pipe router's settings in one static object that PIPCOM hands out by reference, so
 * that the query and the route writer work on the same state, and raises the router's messages.
 */
#include "piping/router/pip/router_settings.h"

#include "database/kernel/interface/error_state.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kElbowType = name_code("ELBO");
constexpr int32_t kErrorMessageBase = 20;

}  // namespace

PipeRouterSettings& PIPCOM() {
    static PipeRouterSettings settings = [] {
        PipeRouterSettings initial;
        initial.component_type = kElbowType;
        return initial;
    }();
    return settings;
}

bool add_to_router_list(RouterElementList& list, std::span<const int32_t, 2> element) {
    // A full list is left unchanged and false is returned.
    if (list.count >= kRouterListRoom) return false;
    list.elements[static_cast<std::size_t>(list.count)] = {element[0], element[1]};
    ++list.count;
    return true;
}

void PIPINI() {
    PipeRouterSettings& settings = PIPCOM();
    settings.frame_element = {};
    settings.route_element = {};
    // Setting the count to 0 is enough to empty a list; readers stop at count.
    settings.planes.count = 0;
    settings.volumes.count = 0;
    settings.obstacles.count = 0;
    settings.component_type = kElbowType;
    settings.clearance_factor = kDefaultClearanceFactor;
}

void PIPERR(int32_t code) {
    PipeRouterSettings& settings = PIPCOM();
    settings.route_error = code;
    // With no path points left, ROUTE3 refuses to write the branch.
    settings.path_points = 0;
    PRMESS(kRouterMessageModule, kErrorMessageBase + code);
}

void PIPMSG(int32_t number) {
    db_clear_error();
    PRMESS(kRouterMessageModule, number);
}

}  // namespace krv
