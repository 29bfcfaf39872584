// The router lays its components without asking whether their ends fit:
// the connection is made as the route needs it, and the fit is asked for
// separately, end by end.
#include "piping/autorouter/router/connection_queries.h"

#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "drawings/isometric/compatibility_table.h"
#include "geometry/values/router_angles.h"
#include "language/values/element_identifiers.h"
#include "model/catalogue/catalogue_definitions.h"
#include "model/modelling/connect/connection_commands.h"
#include "model/modelling/connect/connection_record.h"
#include "piping/autorouter/router/router_routine_names.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace router_routine_names;

constexpr int32_t kHeadConnection = name_code("HCON");
constexpr int32_t kTailConnection = name_code("TCON");
// The implied tube after an element (a branch: its head tube).
constexpr int32_t kLeaveTubeLength = name_code("LTLEN");

using NeighbourWords = std::array<int32_t, 2>;

// The neighbour member of the current element, current afterwards; the
// branch itself when the element is at that end of it.
void to_neighbour(bool next) {
    int32_t status = 0;
    CRETUR(status);
    if (status != 0) {
        db_clear_error();
        return;
    }
    NATTA(next ? kDbDirectionForward : kDbDirectionBackward);
    while (current_element_type() == kTubeType) NATTA(next ? kDbDirectionForward : kDbDirectionBackward);
    db_clear_error();
}

// End of a component through its p-point, of a branch by its attribute.
int32_t end_connection(bool leave) {
    if (current_element_type() == kBranchType) {
        int32_t word = 0;
        DGETI(leave ? kHeadConnection : kTailConnection, word);
        db_clear_error();
        return word;
    }
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    (leave ? PLEAVE : PARRIV)(position, direction, bore, connection, number, found);
    db_clear_error();
    return found ? connection : 0;
}

// Where the current element's leave tube is longer than the tolerance, the
// tube meets the neighbour with the type of the end it leaves from (the
// element's leave end, a branch's head); false otherwise.
bool tube_stands_between(int32_t& meeting) {
    const NeighbourWords here = current_reference();
    const int32_t type = current_element_type();
    std::array<float, 1> length{};
    int32_t count = 0;
    int32_t status = 0;
    GATREA(here, type, kLeaveTubeLength, 1, 1, 0, NeighbourWords{}, 0, length, count, status);
    db_clear_error();
    double angle = 0.0;
    double tolerance = 0.0;
    qromto_degrees(angle, tolerance);
    if (status != 0 || count < 1 || double{length[0]} <= tolerance) return false;
    meeting = end_connection(true);
    return true;
}

}  // namespace

bool ROBRCN(std::span<const int32_t, 2> element, bool next) {
    const RoutineTrace<kActionsFlag> trace("router/ROBRCN");
    const DB_StackGuard kept;
    if (!go_to_reference(element) || !is_piping_component_type(current_element_type())) {
        db_clear_error();
        return false;
    }
    NeighbourWords neighbour{};
    int32_t neighbour_type = 0;
    {
        const DB_StackGuard at_element;
        to_neighbour(next);
        neighbour = current_reference();
        neighbour_type = current_element_type();
    }
    ConnectionRecord& record = connection_record();
    const bool forced = record.force;
    record.force = true;
    if (next) IDSNXT(kDbDirectionBackward);
    bool failed = false;
    CONTOE(neighbour, neighbour_type, failed);
    if (!failed) CONDOR(failed);
    if (next) IDSNXT(kDbDirectionForward);
    record.force = forced;
    db_clear_error();
    return failed;
}

int32_t QCONTY(std::span<const int32_t, 2> element, bool leave) {
    const RoutineTrace<kActionsFlag> trace("router/QCONTY");
    const DB_StackGuard kept;
    if (!go_to_reference(element)) {
        db_clear_error();
        return 0;
    }
    if (compatibility_table().handle == 0) COMPTA();
    const int32_t own = end_connection(leave);
    int32_t meeting = 0;
    int32_t other = 0;
    if (!(leave && tube_stands_between(meeting))) {
        if (current_element_type() == kBranchType) {
            DFIND(leave ? kDbDirectionFromStart : kDbDirectionFromEnd, 1);
            if (db_last_error() != 0) db_clear_error();
        } else {
            to_neighbour(leave);
        }
        // The neighbour meets the leave end with its arrive end (a branch
        // with its tail) and the arrive end with its leave end (its head).
        if (leave || !tube_stands_between(meeting)) {
            meeting = end_connection(!leave);
            other = current_element_type() == kBranchType ? 0 : end_connection(leave);
        }
    }
    if (CMPTBL(own, meeting) == kCompatibleWord) return 1;
    if (other != 0 && CMPTBL(own, other) == kCompatibleWord) return 2;
    return 0;
}

}  // namespace krv
