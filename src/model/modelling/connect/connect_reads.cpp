/*
 * Wraps the kernel and p-point reads behind the connection tests, turning status words and output
 * arguments into a bool and a PointData. Reads such as arrive_or_leave and ppoint take the current
 * element, so a test must reach the right one first. The functions reach, facing_point and
 * step_from_current leave the current element moved, while below works under a stack guard. A
 * refusal raises its message and answers false, so a test can return it directly.
 */
#include "model/modelling/connect/connect_reads.h"

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/changes/position_flags.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/modelling/connect/connection_messages.h"
#include "runtime/messages/message_routines.h"

namespace krv::connect_reads {

bool refuse(int32_t module, int32_t number) {
    ERROR(module, number, true);
    return false;
}

bool refuse(int32_t number) { return refuse(7, number); }

bool integer(int32_t attribute, int32_t& value) { return read_integer(attribute, value); }

// The value read is of no interest: only the error state tells whether the type has the attribute.
// It is cleared because a no is an ordinary answer here.
bool valid_on(int32_t type, int32_t attribute) {
    int32_t kind = 0;
    DGETAT(type, attribute, kDbAttInfoType, kind);
    const bool valid = db_last_error() == 0;
    db_clear_error();
    return valid;
}

// Only the lowest bit of each word counts: 3 and 1 pass, while 2 and 1 fail because 2 has that bit
// clear.
bool positioned() {
    int32_t position = 0;
    int32_t orientation = 0;
    POFLG(position, orientation);
    return (position & 1) != 0 && (orientation & 1) != 0;
}

bool reach(const ConnectRef& element) { return go_to_reference(element); }

ConnectRef owner_of_current() { return current_owner(); }

// The element itself is not compared, only its owners. The bounded loop ends the climb with false
// even if the owners form a cycle.
bool below(const ConnectRef& element, const ConnectRef& owner) {
    const DB_StackGuard keep;
    if (!reach(element)) return false;
    for (int32_t level = 0; level < kMaxOwnerSteps; ++level) {
        const ConnectRef up = current_owner();
        if (is_null_reference(up) || !reach(up)) return false;
        if (up == owner) return true;
    }
    return false;
}

int32_t type_of_current() { return current_element_type(); }

// Goes up to the owner and then on to the neighbour in its list. Still being on the owner
// afterwards means that the list ran out, and the owner is returned with left_list true. A failed
// climb also sets left_list, but returns the null reference.
ConnectRef step_from_current(int32_t direction, bool& left_list) {
    left_list = true;
    int32_t status = 0;
    CRETUR(status);
    if (status != 0) return {};
    const ConnectRef owner = current_reference();
    NATTA(direction);
    const ConnectRef reached = current_reference();
    left_list = reached == owner;
    return reached;
}

bool arrive_or_leave(bool arrive, PointData& point) {
    bool found = false;
    if (arrive) {
        PARRIV(point.position, point.direction, point.bore, point.connection, point.number, found);
    } else {
        PLEAVE(point.position, point.direction, point.bore, point.connection, point.number, found);
    }
    // The flag found carries the answer, so a leftover error must not reach the next read.
    db_clear_error();
    return found;
}

bool head_or_tail(bool head, PointData& point) {
    bool found = false;
    if (head) {
        IHEAD(point.position, point.direction, point.bore, point.connection, point.number, found);
    } else {
        TAIL(point.position, point.direction, point.bore, point.connection, point.number, found);
    }
    db_clear_error();
    return found;
}

bool ppoint(int32_t number, PointData& point) {
    int32_t status = 0;
    // CPOIN1 takes direction before position, the reverse of PARRIV and PLEAVE; keep the order
    // when copying a call.
    CPOIN1(number, point.direction, point.position, point.bore, point.connection, true, status);
    db_clear_error();
    point.number = number;
    return status == 0;
}

// On success the target stays current, so callers must go back to their own element.
bool facing_point(const ConnectRef& target, int32_t number, PointData& point) {
    return (reach(target) && ppoint(number, point)) || refuse(connect_messages::kPointUnreadable);
}

// The point's number is left out because callers treat it differently: LCNTOE may negate it.
void hand_out(const PointData& point, ConnectPoint& position, ConnectPoint& direction, float& bore,
              int32_t& connection) {
    position = point.position;
    direction = point.direction;
    bore = point.bore;
    connection = point.connection;
}

}  // namespace krv::connect_reads
