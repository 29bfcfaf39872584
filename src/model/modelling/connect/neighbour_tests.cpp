// Whether the target is the current element's neighbour or its own branch,
// and what a head or tail may meet.
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/modelling/connect/connect_reads.h"
#include "model/modelling/connect/connection_messages.h"
#include "model/modelling/connect/connection_tests.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using namespace connect_names;
using namespace connect_messages;
using Trace = RoutineTrace<kActionsFlag>;


// The ce as the first and last member of its owner, with the owner's head
// and tail logicals.
struct ListEnds {
    bool first = false;
    bool last = false;
    bool head_connected = false;
    bool tail_connected = false;
};

// The step sets its flag when it runs off the list, so a forward step that leaves marks the ce as
// last and a backward one marks it as first. A sole member gets both. Each step moves the current
// element, so the ce is reached again before the next one.
ListEnds ends_of(const ConnectRef& ce) {
    ListEnds ends;
    bool left = false;
    connect_reads::reach(ce);
    connect_reads::step_from_current(kDbDirectionForward, left);
    ends.last = left;
    connect_reads::reach(ce);
    connect_reads::step_from_current(kDbDirectionBackward, left);
    ends.first = left;
    // A step out of the list leaves the current element at the owner: the
    // ends are read from the ce's own owner.
    connect_reads::reach(ce);
    // With no reachable owner both logicals stay false, and LADJEL then refuses a first or last
    // member as not connectable.
    if (connect_reads::reach(connect_reads::owner_of_current())) {
        ends.head_connected = logical_is_set(kEnds[0].connected);
        ends.tail_connected = logical_is_set(kEnds[1].connected);
    }
    return ends;
}


}  // namespace

// Handles two kinds of target. If it is the ce's owner, point is an input, 1 for the head or 2 for
// the tail, and stays as given. If it is a sibling, point is an output, overwritten with the
// target's leave or arrive number. In both cases side is forward when the ce comes after the
// target or head, and backward when it comes before the target or tail.
bool LADJEL(const ConnectRef& ce, const ConnectRef& target, int32_t& point, int32_t& side) {
    const Trace trace("connect/LADJEL");
    const DB_StackGuard keep;
    if (!connect_reads::reach(ce)) return connect_reads::refuse(kNotNeighbour);
    const ConnectRef owner = connect_reads::owner_of_current();
    if (target == owner) {
        const ListEnds ends = ends_of(ce);
        if (point == 1) {
            if (!ends.first) return connect_reads::refuse(kNotNeighbour);
            if (!ends.head_connected) return connect_reads::refuse(kEndNotConnectable);
            side = kDbDirectionForward;
            return true;
        }
        if (point == 2) {
            if (!ends.last) return connect_reads::refuse(kNotNeighbour);
            if (!ends.tail_connected) return connect_reads::refuse(kEndNotConnectable);
            side = kDbDirectionBackward;
            return true;
        }
        // Another point number on the owner fails without a refusal message, and point and side
        // keep their values.
        return false;
    }
    // A common owner is required before any stepping, because neighbours are members of one list.
    if (!connect_reads::reach(target) || connect_reads::owner_of_current() != owner) {
        return connect_reads::refuse(kNotNeighbour);
    }
    // The ce stands after the target when one step back from it lands there.
    connect_reads::reach(ce);
    bool left = false;
    // With members A, B, C and ce B, a target A is met stepping back, so side is forward and point
    // is A's leave. A target C is met only stepping forward, so side is backward and point is C's
    // arrive.
    const bool after = connect_reads::step_from_current(kDbDirectionBackward, left) == target && !left;
    if (!after) {
        connect_reads::reach(ce);
        if (connect_reads::step_from_current(kDbDirectionForward, left) != target || left) {
            return connect_reads::refuse(kNotNeighbour);
        }
    }
    side = after ? kDbDirectionForward : kDbDirectionBackward;
    // The steps have moved the current element, and both reads below must come from the target.
    connect_reads::reach(target);
    if (!connect_reads::positioned()) return connect_reads::refuse(kNotPositioned);
    int32_t number = 0;
    if (!connect_reads::integer(after ? kLeave : kArrive, number)) number = 0;
    point = number;
    return true;
}

// Finds the point at which the ce's head (end 1) or tail meets the target. A target that is the
// ce's own member gives reference false and takes no notice of wanted; a target elsewhere gives
// reference true, and a negative wanted leaves the choice of point to this test.
bool LBCONN(const ConnectRef& ce, int32_t end, const ConnectRef& target, int32_t target_type, int32_t wanted,
            int32_t& point, bool& reference) {
    const Trace trace("connect/LBCONN");
    const DB_StackGuard keep;
    if (target_type == kWorld) return connect_reads::refuse(kModelModule, kPinOntoComponent);
    if (!connect_reads::reach(target)) return connect_reads::refuse(kCannotTakeEnd);
    const bool head = end == 1;
    if (connect_reads::owner_of_current() == ce) {
        reference = false;
        if (!connect_reads::positioned()) return connect_reads::refuse(kNotPositioned);
        if (!connect_reads::integer(head ? kArrive : kLeave, point)) point = 0;
        bool left = false;
        // The head meets only the first member and the tail only the last, so the step must leave
        // the list. In A, B, C the head is accepted on A but refused on B, where the step lands on
        // A.
        connect_reads::step_from_current(head ? kDbDirectionBackward : kDbDirectionForward, left);
        return left || connect_reads::refuse(kNotAtListEnd);
    }
    reference = true;
    if (logical_is_set(kLocked)) return connect_reads::refuse(kTargetLocked);
    if (is_head_and_tail(target_type)) {
        point = wanted < 0 ? 1 : wanted;
        return logical_is_set(end_attributes(point == 1 ? 1 : 2).connected) ||
               connect_reads::refuse(kEndNotConnectable);
    }
    if (target_type == kNozzle || target_type == kFitting) {
        point = wanted < 0 ? 1 : wanted;
        return true;
    }
    if (!is_component(target_type)) return connect_reads::refuse(kCannotTakeEnd);
    const bool single = connect_reads::valid_on(target_type, kTakeOff);
    // A type that has the single take-off never counts as an array, so the refusal of point 0
    // below does not apply to it.
    const bool array = !single && connect_reads::valid_on(target_type, kTakeOffArray);
    if (!single && !array) return connect_reads::refuse(kNoTakeOff);
    if (!connect_reads::positioned()) return connect_reads::refuse(kNotPositioned);
    int32_t arrive = 0;
    int32_t leave = 0;
    connect_reads::integer(kArrive, arrive);
    connect_reads::integer(kLeave, leave);
    if (wanted < 0) {
        // Points 1, 2 and 3 add up to 6, so subtracting two of them leaves the third: arrive 1 and
        // leave 3 give 2. This needs arrive and leave to be two different numbers from 1 to 3.
        point = 6 - arrive - leave;
        return true;
    }
    if (array && wanted == 0) return connect_reads::refuse(kPointZeroOnArray);
    // The arrive and leave points belong to the run through the component, so an explicit point
    // must be another one.
    if (wanted == arrive || wanted == leave) return connect_reads::refuse(kOntoArriveOrLeave);
    point = wanted;
    return true;
}

}  // namespace krv
