// The p-point selectors of the modelling family and their frame rule.
#include "database/access/getattlib_krv/ppoint_selectors.h"

#include <algorithm>
#include <array>

#include "database/access/getattlib/database_readers.h"
#include "database/access/getattlib/getter_statuses.h"
#include "database/access/krvgetattlib/element_roles.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"

namespace krv {
namespace {

using Transform = std::array<float, 12>;

// The element's own p-point of the number, kept by its p-point member,
// carried through that member's local transform into the element's frame.
bool member_ppoint(int32_t number, SelectedPpoint& ppoint) {
    // The transform starts as zeros and is filled by GETRAM while the p-point member is current.
    // DFINDI has to succeed first, because GETRAM reads from whatever element is current.
    Transform member{};
    {
        const DB_StackGuard keep;
        DFINDI(kDbDirectionFromStart, kTypeAttribute, kElementRoles.ppoint_member, kElementRoles.ppoint_member);
        // The error is copied into a flag before it is cleared, so the early return leaves no
        // kernel error behind and still reports that the element has no such member.
        const bool there = db_last_error() == 0;
        db_clear_error();
        if (!there) return false;
        GETRAM(member);
        db_clear_error();
    }
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    int32_t status = 0;
    // This runs after the guard's scope has closed, so the p-point is asked of the element itself
    // and not of the member found above. Direction comes before position in the argument list;
    // both are float triples, so the compiler would not catch a swap.
    DPOIN1(number, direction, position, ppoint.bore, ppoint.connection, true, status);
    db_clear_error();
    if (status != 0) return false;
    // A position takes the whole transform, shift included. The locals keep the untransformed
    // input apart from the output.
    TRAVEC(ppoint.position, member, position);
    // A direction must turn but not move, so only the first nine floats, the rotation, are passed.
    // The shift in elements 9 to 11 is left out.
    MVMULT(ppoint.direction, std::span<const float, 9>(member.data(), 9), direction);
    ppoint.number = number;
    return true;
}

// Q: the catalogue's p-point values asked for, else the element's own.
bool catalogue_ppoint(GetterElement element, int32_t type, int32_t number, uint32_t parts, SelectedPpoint& ppoint) {
    // Each getter runs only if its bit is set and no earlier one has failed. With parts 4 only
    // GTPBOR is called, so a missing direction cannot force the fall-back, and position, direction
    // and connection keep their defaults.
    int32_t status = 0;
    if ((parts & kPpointPosition) != 0 && status == 0) GTPPOS(element, type, number, ppoint.position, status);
    if ((parts & kPpointDirection) != 0 && status == 0) GTPDIR(element, type, number, ppoint.direction, status);
    if ((parts & kPpointBore) != 0 && status == 0) GTPBOR(element, type, number, ppoint.bore, status);
    if ((parts & kPpointConnection) != 0 && status == 0) GTPCON(element, type, number, ppoint.connection, status);
    if (status == 0) {
        ppoint.number = number;
        return true;
    }
    // A failure can come after some values were written, for example a position read before the
    // direction failed. Resetting keeps catalogue values from mixing with the member's. The
    // fall-back ignores the parts mask and reads everything.
    ppoint = SelectedPpoint{};
    return member_ppoint(number, ppoint);
}

bool has_implicit_ends(int32_t type) { return type == name_code("ELBO") || type == name_code("BEND"); }

// Returns true for an end that PARRIV or PLEAVE finds, or for the implicit end of a bend or elbow.
// Having no such end is not an error, so no status is handed back.
bool end_ppoint(GetterElement element, int32_t type, bool arrive, SelectedPpoint& ppoint) {
    bool found = false;
    if (arrive) PARRIV(ppoint.position, ppoint.direction, ppoint.bore, ppoint.connection, ppoint.number, found);
    else PLEAVE(ppoint.position, ppoint.direction, ppoint.bore, ppoint.connection, ppoint.number, found);
    db_clear_error();
    // The fall-back needs three things together: nothing found, a type with implicit ends, and end
    // number 1 or 2. The number starts at 0, so if the call above sets none, the function returns
    // false here.
    if (found || !has_implicit_ends(type) || (ppoint.number != 1 && ppoint.number != 2)) return found;
    // A placeholder bend or elbow, without a catalogue, arrives and leaves
    // at its origin along its implicit ends (the directions its ADIR and
    // LDIR show): the routing modes read where it ends to turn it or pull
    // it back. It still has no bore there.
    int32_t status = 0;
    std::array<float, 3> direction{};
    GTPDIR(element, type, ppoint.number, direction, status);
    db_clear_error();
    if (status != 0) return false;
    ppoint.position = {0.0F, 0.0F, 0.0F};
    ppoint.direction = direction;
    return true;
}

bool carrier_ppoint(GetterElement element, int32_t type, int32_t kind, bool head, SelectedPpoint& ppoint,
                    int32_t& status) {
    // The same call serves branch and hanger, head and tail: kind picks the carrier, and 0 instead
    // of head_end asks for the tail.
    G1THP(element, type, kind, head ? kElementRoles.head_end : 0, ppoint.position, ppoint.direction, ppoint.bore,
          ppoint.connection, ppoint.number, status);
    // If the element is itself the branch or hanger asked for, the data are already in its own
    // frame; for any other type they belong to the owner. The flag is set before the status is
    // tested, so it is valid after a failed read too.
    ppoint.owner_frame = type != (kind == kElementRoles.hanger ? kElementRoles.hanger : kElementRoles.branch);
    return status == 0;
}

// Reads the numbered p-point straight from the element. Unlike member_ppoint it applies no member
// transform, so the values come back as stored.
bool stored_ppoint(int32_t number, SelectedPpoint& ppoint) {
    int32_t status = 0;
    DPOIN1(number, ppoint.direction, ppoint.position, ppoint.bore, ppoint.connection, true, status);
    db_clear_error();
    ppoint.number = number;
    return status == 0;
}

}  // namespace

bool read_selected_ppoint(GetterElement element, int32_t type, PpointSelector selector, int32_t qualifier,
                          uint32_t parts, SelectedPpoint& ppoint, int32_t& status) {
    // Callers may pass in a used structure, so it is reset first. Selectors that never touch
    // status, which are Q, A, L and D, therefore report a missing p-point as false with status 0.
    ppoint = SelectedPpoint{};
    status = 0;
    const int32_t branch = kElementRoles.branch_kind;
    const int32_t hanger = kElementRoles.hanger;
    bool read = false;
    switch (selector) {
        case PpointSelector::Q: read = catalogue_ppoint(element, type, qualifier, parts, ppoint); break;
        case PpointSelector::A: read = end_ppoint(element, type, true, ppoint); break;
        case PpointSelector::L: read = end_ppoint(element, type, false, ppoint); break;
        case PpointSelector::H1: read = carrier_ppoint(element, type, branch, true, ppoint, status); break;
        case PpointSelector::T1: read = carrier_ppoint(element, type, branch, false, ppoint, status); break;
        case PpointSelector::H2: read = carrier_ppoint(element, type, hanger, true, ppoint, status); break;
        case PpointSelector::T2: read = carrier_ppoint(element, type, hanger, false, ppoint, status); break;
        case PpointSelector::D: read = stored_ppoint(qualifier, ppoint); break;
    }
    db_clear_error();
    if (!read) {
        // A failed read may leave partial values, so everything goes back to defaults except the
        // frame flag, which still tells the caller whose frame the selector refers to.
        const bool owner_frame = ppoint.owner_frame;
        ppoint = SelectedPpoint{};
        ppoint.owner_frame = owner_frame;
    }
    return read;
}

bool selected_ppoint_transform(GetterElement element, int32_t type, const SelectedPpoint& ppoint, GetterElement wrt,
                               int32_t wrt_type, std::span<float, 12> transform, int32_t& status) {
    status = 0;
    // GATTRO is given no element reference, only the wrt pair, whereas GATTRC needs the element
    // and its type. The ppoint must come from read_selected_ppoint, since its owner_frame makes
    // this choice.
    if (ppoint.owner_frame) GATTRO(wrt, wrt_type, transform, status);
    else GATTRC(element, type, wrt, transform, status);
    db_clear_error();
    return status == 0;
}

bool read_ppoint_in_frame(GetterElement element, int32_t type, PpointSelector selector, int32_t qualifier,
                          uint32_t parts, GetterElement wrt, int32_t wrt_type, SelectedPpoint& ppoint,
                          int32_t& status) {
    // A false result with status 0 means that there is no such p-point; a non-zero status comes
    // from the head or tail read or from forming the transform. On a transform failure the ppoint
    // still holds its values in the frame they were read in.
    if (!read_selected_ppoint(element, type, selector, qualifier, parts, ppoint, status)) return false;
    Transform transform{};
    if (!selected_ppoint_transform(element, type, ppoint, wrt, wrt_type, transform, status)) return false;
    // Copies are taken because the results are written back into the same fields, and the routines
    // must not read components they have already overwritten.
    const std::array<float, 3> position = ppoint.position;
    const std::array<float, 3> direction = ppoint.direction;
    TRAVEC(ppoint.position, transform, position);
    MVMULT(ppoint.direction, std::span<const float, 9>(transform.data(), 9), direction);
    return true;
}

}  // namespace krv
