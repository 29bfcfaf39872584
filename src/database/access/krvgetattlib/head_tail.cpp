// The head or tail of the branch or hanger that an element is or belongs to.
#include "database/access/getattlib/getter_statuses.h"
#include "database/access/krvgetattlib/element_roles.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"

namespace krv {
namespace {


// Reads from whatever element is current, so G1THP must have the branch or hanger current before
// calling.
void read_end(bool head, std::span<float, 3> position, std::span<float, 3> direction, float& bore,
              int32_t& connection, int32_t& number, int32_t& status) {
    bool found = false;
    if (head) IHEAD(position, direction, bore, connection, number, found);
    else TAIL(position, direction, bore, connection, number, found);
    // The found flag alone decides the status, so a kernel error raised by the read is not left
    // for the caller.
    db_clear_error();
    if (!found) status = getter_status::no_value;
}

}  // namespace

void G1THP(std::span<const int32_t, 2> /*element*/, int32_t type, int32_t kind, int32_t end,
           std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
           int32_t& number, int32_t& status) {
    status = 0;
    number = 0;
    // Any kind other than the hanger's code is treated as the branch, and likewise any end word
    // other than head_end selects the tail.
    const int32_t carrier = kind == kElementRoles.hanger ? kElementRoles.hanger : kElementRoles.branch;
    const bool head = end == kElementRoles.head_end;
    // Here the element is itself the carrier and is read without a move, so it must already be
    // current.
    if (type == carrier) {
        read_end(head, position, direction, bore, connection, number, status);
        return;
    }
    const DB_StackGuard keep;
    const ElementRef owner = current_owner();
    // Only the direct owner is tried, and the type test must come last because it looks at the
    // element just moved to. A hanger's member asked for with the branch kind therefore gets
    // not_answered, while a carrier without the wanted end gives no_value.
    if (is_null_reference(owner) || !go_to_reference(owner) || current_element_type() != carrier) {
        status = getter_status::not_answered;
        db_clear_error();
        return;
    }
    read_end(head, position, direction, bore, connection, number, status);
}

}  // namespace krv
