// The routing of every branch in and below the route element: each one's
// ends, grid and path, then its new contents, and its redraw.
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/add/representation_rebuilds.h"
#include "graphics/drawlist/draw_list.h"
#include "piping/router/pip/branch_ends.h"
#include "piping/router/pip/pipe_router_command.h"
#include "piping/router/pip/route_realisation.h"
#include "piping/router/pip/route_roles.h"
#include "piping/router/pip/router_settings.h"
#include "piping/router/pip/routing_grid.h"
#include "piping/router/pip/write_probe.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace roles = route_roles;

// A step of the routing failed: the branch is reported once and skipped.
bool routing_failed(std::span<const int32_t, 2> branch) {
    PipeRouterSettings& settings = PIPCOM();
    if (settings.route_error == 0) return false;
    settings.route_error = 0;
    MRSREF(1, branch);
    PIPMSG(roles::kBranchNotRouted);
    return true;
}

// The element may be changed by the router; false, with the message
// raised, when it is locked or the change would be refused.
bool may_change(std::span<const int32_t, 2> element, int32_t locked_message) {
    if (!go_to_reference(element)) return false;
    if (logical_is_set(roles::kLock)) {
        MRSREF(1, element);
        PIPMSG(locked_message);
        return false;
    }
    if (!write_refused(element)) return true;
    PIPMSG(roles::kNoWriteAccess);
    return false;
}

void route_branch(const ElementRef& branch) {
    if (!may_change(branch, roles::kBranchLocked)) return;
    std::array<std::array<int32_t, 2>, 2> joined{};
    ROUTE1(branch, joined);
    if (routing_failed(branch)) return;
    ROUTE2();
    if (routing_failed(branch)) return;
    ROUTE3(branch, joined);
    ADDREM(branch, kDefaultDrawColour, 0, 0,
           [](DrawListRef walked, int32_t /*colour*/, int32_t /*translucency*/, int32_t /*edges*/) { REPELE(walked); });
}

// The branches in and below the element, in tree order.
std::vector<ElementRef> branches_from(std::span<const int32_t, 2> element) {
    std::vector<ElementRef> branches;
    if (!go_to_reference(element)) return branches;
    if (current_element_type() == roles::kBranch) {
        branches.push_back({element[0], element[1]});
        return branches;
    }
    walk_tree_below([&](int32_t type) {
        if (type != roles::kBranch) return TreeStep::kGoOn;
        branches.push_back(current_reference());
        return TreeStep::kPassMembers;
    });
    db_clear_error();
    return branches;
}

}  // namespace

void ROUTE() {
    const RoutineTrace<kActionsFlag> trace("pip/ROUTE");
    const PipeRouterSettings& settings = PIPCOM();
    if (is_null_reference(settings.frame_element)) return;
    const ElementRef route_element = settings.route_element;
    // The branches are gathered first: routing one changes the members of
    // others (a tee at a join), which a scan going on would meet.
    std::vector<ElementRef> branches;
    {
        const DB_StackGuard look;
        branches = branches_from(route_element);
    }
    // A member about to be replaced cannot stay current (the kernel keeps a
    // saved element from deletion): its branch is current instead.
    const ElementRef owner = current_owner();
    for (const ElementRef& branch : branches) {
        if (branch == owner) go_to_reference(branch);
    }
    db_clear_error();
    const DB_StackGuard keep;
    if (!go_to_reference(route_element)) {
        db_clear_error();
        PIPMSG(roles::kRouteElementUnreachable);
        MRSREF(1, route_element);
        PRMESS(-kRouterMessageModule, roles::kConstraintsIncomplete);
        return;
    }
    if (!may_change(route_element, roles::kRouteElementLocked)) return;
    for (const ElementRef& branch : branches) route_branch(branch);
}

}  // namespace krv
