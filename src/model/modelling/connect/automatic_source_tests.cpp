// Tests that choose the current element's source p-point themselves: for a
// marked target, an identified target, and the previous element in the
// navigation sense.
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "language/values/element_identifiers.h"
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

}  // namespace

// Here target_point is the number the caller marked, and the connection is accepted only if the
// geometry leads to that same number. For a component, LCMPFL fills the source position, direction
// and flip; for a type with head and tail only end and target_point are set, and the other outputs
// stay as passed.
bool LCNTOP(const ConnectRef& ce, int32_t ce_type, ConnectPoint& source_position, ConnectPoint& source_direction,
            int32_t& end, const ConnectRef& target, int32_t target_type, float target_bore, int32_t target_connection,
            int32_t& target_point, bool& flip) {
    const Trace trace("connect/LCNTOP");
    const DB_StackGuard keep;
    if (target_type == kAttachment && ce_type != kHanger) return connect_reads::refuse(kAttachmentNotAllowed);
    if (is_component(ce_type)) {
        // LADJEL works on a copy so that the marked number survives for comparison: a mark of 2
        // where the neighbour faces with 1 is refused.
        int32_t point = target_point;
        int32_t side = 0;
        if (!LADJEL(ce, target, point, side)) return false;
        if (point != target_point) return connect_reads::refuse(kNotFacingPoint);
        // LCMPFL reads the ends of whatever element is current, so the ce must be current again
        // after the adjacency test.
        connect_reads::reach(ce);
        return LCMPFL(target_connection, target_bore, side, source_position, source_direction, flip);
    }
    if (is_head_and_tail(ce_type)) {
        // The end the ce's list position stands at, before anything moves it.
        end = IBPPT();
        if (end == 0) return connect_reads::refuse(kNotAtListEnd);
        int32_t point = 0;
        bool reference = false;
        if (!LBCONN(ce, end, target, target_type, target_point, point, reference)) return false;
        if (point != target_point) return connect_reads::refuse(kNotFacingPoint);
        // The caller passes the mark's own number, which a member target
        // negates: the end takes its position and no reference.
        if (!reference) target_point = -target_point;
        return true;
    }
    return connect_reads::refuse(kCannotConnect);
}

// Unlike LCNTOP this finds the target's point itself and hands out its data as well. On a refusal
// end may already have been written, but the other outputs keep their values, because they are
// filled only after their tests succeed.
bool LCNTOE(const ConnectRef& ce, int32_t ce_type, ConnectPoint& source_position, ConnectPoint& source_direction,
            int32_t& end, const ConnectRef& target, int32_t target_type, ConnectPoint& position,
            ConnectPoint& direction, float& bore, int32_t& connection, int32_t& target_point, bool& flip) {
    const Trace trace("connect/LCNTOE");
    const DB_StackGuard keep;
    // A branch may connect to an attachment only within itself, which is settled by climbing the
    // attachment's owners.
    if (target_type == kAttachment && ce_type == kBranch && !connect_reads::below(target, ce)) {
        return connect_reads::refuse(kAttachmentNotAllowed);
    }
    connect_reads::PointData data;
    if (is_component(ce_type)) {
        int32_t point = IDQFOR() ? 1 : 2;
        int32_t side = 0;
        if (!LADJEL(ce, target, point, side)) return connect_reads::refuse(kNotNeighbour);
        // Reading the facing point makes the target current, hence the return to the ce before its
        // own ends are tried.
        if (!connect_reads::facing_point(target, point, data)) return false;
        connect_reads::reach(ce);
        if (!LCMPFL(data.connection, data.bore, side, source_position, source_direction, flip)) return false;
        target_point = point;
    } else if (is_head_and_tail(ce_type)) {
        // The end the ce's list position stands at, before anything moves it.
        end = IBPPT();
        if (end == 0) return connect_reads::refuse(kEndNotConnectable);
        int32_t point = 0;
        bool reference = false;
        if (!LBCONN(ce, end, target, target_type, -1, point, reference)) return false;
        if (!connect_reads::facing_point(target, point, data)) return false;
        // The sign records how the end is held: point 2 is handed back as 2 when LBCONN sets a
        // reference and as -2 when the end only takes the target's position.
        target_point = reference ? point : -point;
    } else {
        return connect_reads::refuse(kCannotConnect);
    }
    connect_reads::hand_out(data, position, direction, bore, connection);
    return true;
}

// Steps from the current element against the navigation sense and reads the point that faces back.
// If the step leaves the member list, the owner's own head or tail serves as the target.
bool LCNADJ(ConnectRef& target, int32_t& target_type, ConnectPoint& position, ConnectPoint& direction, float& bore,
            int32_t& connection, int32_t& point) {
    const Trace trace("connect/LCNADJ");
    const DB_StackGuard keep;
    const bool forward = IDQFOR();
    bool left = false;
    target = connect_reads::step_from_current(IDQPRV(), left);
    // The step has left the target current, so the type, the position flags and the points read
    // from here on are the target's.
    target_type = connect_reads::type_of_current();
    connect_reads::PointData data;
    // Going forward from the first member, the step ends on the branch and its head is read, with
    // the attributes of end 1; going backward from the last it is the tail, with end 2.
    if (left && is_head_and_tail(target_type)) {
        if (!connect_reads::head_or_tail(forward, data)) return connect_reads::refuse(kPointUnreadable);
        if (!logical_is_set(end_attributes(forward ? 1 : 2).connected)) {
            return connect_reads::refuse(kEndNotConnectable);
        }
    } else {
        if (left || !connect_reads::positioned()) return connect_reads::refuse(kNotPositioned);
        // Facing ends are opposites: going forward the previous element's leave point is wanted,
        // going backward its arrive point.
        if (!connect_reads::arrive_or_leave(!forward, data)) return connect_reads::refuse(kPointUnreadable);
    }
    connect_reads::hand_out(data, position, direction, bore, connection);
    point = data.number;
    return true;
}

// LCMPFL needs the ce to be current, so this relies on LCNADJ's guard undoing the step on return.
// If LCMPFL then refuses, the target and its point data have already been written.
bool LCNECT(int32_t ce_type, ConnectPoint& source_position, ConnectPoint& source_direction, ConnectRef& target,
            int32_t& target_type, ConnectPoint& position, ConnectPoint& direction, int32_t& point, bool& flip) {
    const Trace trace("connect/LCNECT");
    if (!is_component(ce_type)) return connect_reads::refuse(kCannotConnect);
    float bore = 0.0F;
    int32_t connection = 0;
    if (!LCNADJ(target, target_type, position, direction, bore, connection, point)) return false;
    // The side passed is the next direction, opposite to LCNADJ's step: when it is
    // kDbDirectionForward the arrive end is tried first, the one towards the previous element.
    return LCMPFL(connection, bore, IDQNXT(), source_position, source_direction, flip);
}

}  // namespace krv
