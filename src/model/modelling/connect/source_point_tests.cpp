// Tests of an explicit source p-point (or pin) of the current element
// against a marked or identified target, or its own neighbour.
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/neighbour_tests.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/modelling/connect/connect_reads.h"
#include "model/modelling/connect/connection_messages.h"
#include "model/modelling/connect/connection_tests.h"
#include "model/modelling/position/positioning_state.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using namespace connect_names;
using namespace connect_messages;
using Trace = RoutineTrace<kActionsFlag>;

}  // namespace

// Checks a pairing in which the target's p-point is already chosen: the point that would face the
// ce is worked out independently and must equal target_point. Connection types and bores are
// compared only for a component.
bool LCNCHK(const ConnectRef& ce, int32_t ce_type, float source_bore, int32_t source_connection, int32_t source_point,
            const ConnectRef& target, int32_t target_type, float target_bore, int32_t target_connection,
            int32_t target_point) {
    const Trace trace("connect/LCNCHK");
    const DB_StackGuard keep;
    if (target_type == kAttachment && ce_type != kHanger) return connect_reads::refuse(kAttachmentNotAllowed);
    if (is_component(ce_type)) {
        int32_t facing = 0;
        // LVALAJ is not given the ce, so the ce has to be made current before the call.
        if (!connect_reads::reach(ce) || !LVALAJ(source_point, target, target_type, facing)) return false;
        if (facing != target_point) return connect_reads::refuse(kNotFacingPoint);
        return LCOMPT(source_connection, source_bore, target_connection, target_bore);
    }
    if (is_head_and_tail(ce_type)) {
        int32_t point = 0;
        bool reference = false;
        // The identified point goes in as the wanted one, but LBCONN ignores it for the ce's own
        // member. If the first member's arrive is 1 and point 2 was identified, it returns 1 and
        // the comparison below refuses.
        if (!LBCONN(ce, connection_record().end_index, target, target_type, target_point, point, reference)) {
            return false;
        }
        if (point != target_point) return connect_reads::refuse(kNotFacingPoint);
        // A negative number marks a point on the ce's own member, the same sign rule as in LCNPP2.
        // This changes shared state, so it comes after the last test that can refuse, and a second
        // successful call would turn the sign back.
        if (!reference) mrkcom().ppoint = -mrkcom().ppoint;
        return true;
    }
    return true;
}

// For a target given without a point: finds the facing point, reads its data and hands it out. The
// outputs are written only after every test has passed, so a refusal leaves the caller's values
// untouched.
bool LCNPP2(const ConnectRef& ce, int32_t ce_type, float source_bore, int32_t source_connection,
            int32_t source_point, const ConnectRef& target, int32_t target_type, ConnectPoint& position,
            ConnectPoint& direction, float& bore, int32_t& connection, int32_t& point) {
    const Trace trace("connect/LCNPP2");
    const DB_StackGuard keep;
    // A branch may meet an attachment only when that attachment lies below the branch itself.
    if (target_type == kAttachment && ce_type == kBranch && !connect_reads::below(target, ce)) {
        return connect_reads::refuse(kAttachmentNotAllowed);
    }
    connect_reads::PointData data;
    if (is_component(ce_type)) {
        int32_t facing = 0;
        if (!connect_reads::reach(ce) || !LVALAJ(source_point, target, target_type, facing)) return false;
        if (!connect_reads::facing_point(target, facing, data)) return false;
        if (!LCOMPT(source_connection, source_bore, data.connection, data.bore)) return false;
        point = facing;
    } else if (is_head_and_tail(ce_type)) {
        int32_t facing = 0;
        bool reference = false;
        // The -1 leaves the choice to LBCONN: point 1 on another branch, a nozzle or a fitting,
        // and the remaining point on a component with a take-off.
        if (!LBCONN(ce, connection_record().end_index, target, target_type, -1, facing, reference)) return false;
        if (!connect_reads::facing_point(target, facing, data)) return false;
        // The sign tells the caller which kind of target it was: positive for one held by
        // reference, negative for the ce's own member.
        point = reference ? facing : -facing;
    } else {
        return connect_reads::refuse(kCannotConnect);
    }
    connect_reads::hand_out(data, position, direction, bore, connection);
    return true;
}

// Finds the neighbour on the side of the given source point, starting from the current element, so
// the caller must have made the ce current. The target and its type are set before the later tests
// and may therefore be filled in even when the result is false.
bool LADJPP(int32_t source_point, ConnectRef& target, int32_t& target_type, ConnectPoint& position,
            ConnectPoint& direction, float& bore, int32_t& connection, int32_t& point) {
    const Trace trace("connect/LADJPP");
    const DB_StackGuard keep;
    int32_t arrive = 0;
    int32_t leave = 0;
    const bool has_arrive = connect_reads::integer(kArrive, arrive);
    const bool has_leave = connect_reads::integer(kLeave, leave);
    // The result of each read counts as well as its number; otherwise an unread value of 0 would
    // match a source point 0.
    const bool towards_arrive = has_arrive && source_point == arrive;
    if (!towards_arrive && !(has_leave && source_point == leave)) {
        MRSINT(1, source_point);
        return connect_reads::refuse(kNotArriveOrLeave);
    }
    bool left = false;
    // With arrive 1 and leave 2, source point 2 steps forward to the next member and source point
    // 1 steps back to the previous one.
    target = connect_reads::step_from_current(towards_arrive ? kDbDirectionBackward : kDbDirectionForward, left);
    target_type = connect_reads::type_of_current();
    connect_reads::PointData data;
    if (left) {
        // Having left the list, the step has ended on the owner, so the point is its head when
        // going towards the arrive and its tail otherwise.
        if (!connect_reads::head_or_tail(towards_arrive, data)) return connect_reads::refuse(kPointUnreadable);
        // For the owner, the end's connected logical takes the place of the positioned test used
        // for a member.
        if (!logical_is_set(end_attributes(towards_arrive ? 1 : 2).connected)) {
            return connect_reads::refuse(kNotPositioned);
        }
    } else {
        // The flag is inverted because opposite points meet: going back reaches the previous
        // member's leave, going forward the next member's arrive.
        if (!connect_reads::arrive_or_leave(!towards_arrive, data)) return connect_reads::refuse(kPointUnreadable);
        if (!connect_reads::positioned()) return connect_reads::refuse(kNotPositioned);
    }
    connect_reads::hand_out(data, position, direction, bore, connection);
    point = data.number;
    return true;
}

// Joins the neighbour search of LADJPP to the compatibility test. Like LADJPP it needs the ce to
// be current. The neighbour's bore and connection serve only for the comparison and are not
// returned, but the other outputs are already filled if LCOMPT refuses.
bool LCNPP3(int32_t ce_type, float source_bore, int32_t source_connection, int32_t source_point, ConnectRef& target,
            int32_t& target_type, ConnectPoint& position, ConnectPoint& direction, int32_t& point) {
    const Trace trace("connect/LCNPP3");
    if (!is_component(ce_type)) return connect_reads::refuse(kCannotConnect);
    float bore = 0.0F;
    int32_t connection = 0;
    if (!LADJPP(source_point, target, target_type, position, direction, bore, connection, point)) return false;
    return LCOMPT(source_connection, source_bore, connection, bore);
}

}  // namespace krv
