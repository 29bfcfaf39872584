/*
 * Reads the connection ends of branch members and moves along a member list, working on the
 * kernel's current element. Component ends come from the catalogue points and can be carried into
 * the owner's frame, while heads and tails are taken as stored. The centre-line length combines
 * both ends of a component through G1TCCL. Results travel in return values and statuses, so the
 * kernel's error word is cleared after the reads. A walk steps from member to member and returns
 * to the branch with back_to_branch.
 */
#include "database/access/krvgetattlib/tube_walk.h"

#include <cmath>

#include "database/access/tube_runs.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/component_lists.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "runtime/messages/message_routines.h"

namespace krv::tube_walk {
namespace {

using PPointRead = void (*)(std::span<float, 3>, std::span<float, 3>, float&, int32_t&, int32_t&, bool&);

bool component_end(PPointRead read, End& end, bool in_branch) {
    // Read into a local first, so that the caller's end stays untouched when the component has no
    // such point.
    End own{};
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    read(own.point, own.direction, own.bore, connection, number, found);
    db_clear_error();
    if (!found) return false;
    if (!in_branch) {
        end = own;
        return true;
    }
    std::array<float, 12> transform{};
    GETRAM(transform);
    end.bore = own.bore;
    TRAVEC(end.point, transform, own.point);
    // A direction takes just the nine rotation values; applying the shift as well, as for the
    // point, would bend it.
    MVMULT(end.direction, std::span<const float, 9>(transform.data(), 9), own.direction);
    return true;
}

bool stored_end(bool at_head, End& end) {
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    if (at_head) IHEAD(end.point, end.direction, end.bore, connection, number, found);
    else TAIL(end.point, end.direction, end.bore, connection, number, found);
    db_clear_error();
    return found;
}

}  // namespace

bool is_head_tail(int32_t type) { return type == kBranchType || type == kHangerType; }

bool switched_off() { return switched_off_member(); }

bool tube_like(bool& readable) {
    int32_t value = 0;
    DGETL(kTubeRoles.tube_like, value);
    // The error word must be examined before it is cleared, since it is the sole sign that the
    // flag could not be read.
    readable = db_last_error() == 0;
    db_clear_error();
    return readable && value != 0;
}

bool arrive(End& end, bool in_branch) { return component_end(PARRIV, end, in_branch); }
bool leave(End& end, bool in_branch) { return component_end(PLEAVE, end, in_branch); }
bool head(End& end) { return stored_end(true, end); }
bool tail(End& end) { return stored_end(false, end); }

int32_t centre_line(float& length) {
    End in{};
    End out{};
    length = 0.0F;
    // Both ends are read in the component's own frame, which G1TCCL needs because it measures from
    // the origin when the ends are parallel.
    if (!arrive(in, false) || !leave(out, false)) return getter_status::no_value;
    int32_t status = 0;
    G1TCCL(in.point, out.point, in.direction, out.direction, length, status);
    return status;
}

Step step(int32_t direction, int32_t& status) {
    DFIND(direction, 1);
    // The code is saved because clearing the error would lose it, and it is needed both to
    // recognise the list end and for the message.
    const int32_t code = db_last_error();
    if (code == 0) return Step::member;
    db_clear_error();
    // Running off the list is a normal way to finish, so status is left as the caller set it.
    if (code == kKernelEndOfList) return Step::list_end;
    status = kWalkKernelError;
    MRSINT(1, code);
    return Step::failed;
}

bool back_to_branch(int32_t& status) {
    int32_t returned = 0;
    CRETUR(returned);
    db_clear_error();
    // Success is judged by the call's own result, not by the error word, which has been cleared by
    // now.
    if (returned == 0) return true;
    status = kWalkNoReturn;
    return false;
}

float distance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

}  // namespace krv::tube_walk
