// The arrive, leave, head and tail p-points of the current element and the
// arrive and leave positions in its owner's frame.
#include <algorithm>
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/catalogue/pplib/ppoint_roles.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace ppr = ppoint_roles;

// Finds an element's end p-points and reports each as position, direction, bore, connection and a
// found flag. PARRIV and PLEAVE read a p-point number from an attribute and let PPOINT evaluate
// it, while IHEAD and TAIL read the values straight from head or tail attributes. Results gather
// in a defaulted record and are copied out whether or not the end was found. PARPOS and PLVPOS
// give a position alone, and a p-point found by number is carried through the element's transform.
// All of them start from the current element, so the caller must set it first.
struct EndPoint {
    std::array<float, 3> position{};
    // An end that is not found still reports a usable direction, along +Z, rather than a zero
    // vector.
    std::array<float, 3> direction{0.0F, 0.0F, 1.0F};
    float bore = 0.0F;
    int32_t connection = 0;
};

void copy_end(const EndPoint& p, std::span<float, 3> position, std::span<float, 3> direction, float& bore,
              int32_t& connection) {
    std::copy(p.position.begin(), p.position.end(), position.begin());
    std::copy(p.direction.begin(), p.direction.end(), direction.begin());
    bore = p.bore;
    connection = p.connection;
}

bool three_of(int32_t attribute, std::span<float, 3> values) { return ppoint_reads::three_reals(attribute, values); }

bool is_linked_arrive(int32_t type) {
    return std::find(ppr::kLinkedArrive.begin(), ppr::kLinkedArrive.end(), type) != ppr::kLinkedArrive.end();
}

// P-point number of the current element, or of the element it links to for
// the types that arrive through their link.
bool ppoint_here(int32_t number, bool through_link, EndPoint& p) {
    int32_t status = 0;
    if (through_link && is_linked_arrive(current_element_type())) {
        std::array<int32_t, 2> link{};
        // The guard is made before the move to the linked element and lives until the return, so
        // PPOINT runs on the linked element within its scope.
        const DB_StackGuard keep;
        // A link that cannot be read or followed means not found; there is no fall back to the
        // element's own p-point.
        if (!read_reference(ppr::kLink, link) || !go_to_reference(link)) return false;
        PPOINT(number, p.position, p.direction, p.bore, p.connection, 0, status);
        return status == 0;
    }
    PPOINT(number, p.position, p.direction, p.bore, p.connection, 0, status);
    return status == 0;
}

void end_of(int32_t attribute, bool through_link, std::span<float, 3> position, std::span<float, 3> direction,
            float& bore, int32_t& connection, int32_t& number, bool& found) {
    EndPoint p;
    if (!read_integer(attribute, number)) {
        // The number is set to 0 here so that the caller does not depend on what a failed read
        // left in it.
        number = 0;
        found = false;
    } else {
        found = ppoint_here(number, through_link, p);
    }
    copy_end(p, position, direction, bore, connection);
}

void head_or_tail(const std::array<int32_t, 4>& attributes, std::span<float, 3> position,
                  std::span<float, 3> direction, float& bore, int32_t& connection, bool& found) {
    EndPoint p;
    // The position alone decides whether the end exists. Direction, bore and connection are
    // optional, and a failed read of one of them does not change found.
    found = three_of(attributes[0], p.position);
    if (found) {
        three_of(attributes[1], p.direction);
        DGETR(attributes[2], p.bore);
        // DGETR reports through the kernel's error state, so a missing bore is cleared here before
        // the connection is read.
        db_clear_error();
        if (!read_integer(attributes[3], p.connection)) p.connection = 0;
    }
    copy_end(p, position, direction, bore, connection);
}

// The position of p-point number of the current element in its owner's
// frame.
bool in_owner_frame(int32_t number, bool through_link, std::span<float, 3> position) {
    std::array<float, 12> transform{};
    // The transform is fetched while the element itself is current, before ppoint_here may move to
    // a linked one: a linked p-point is still placed by this element's transform.
    GETRAM(transform);
    EndPoint p;
    const bool found = ppoint_here(number, through_link, p);
    // This runs even when the p-point was not found, so the position is written either way and
    // only the returned flag tells whether it counts.
    TRAVEC(position, transform, p.position);
    return found;
}

bool is_component_list_owner(int32_t type) { return type == ppr::kBranch || type == ppr::kHanger; }

}  // namespace

void PARRIV(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
            int32_t& number, bool& found) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/PARRIV");
    end_of(ppr::kArrive, true, position, direction, bore, connection, number, found);
}

void PLEAVE(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
            int32_t& number, bool& found) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/PLEAVE");
    end_of(ppr::kLeave, false, position, direction, bore, connection, number, found);
}

void IHEAD(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
           int32_t& number, bool& found) {
    // The number is fixed and is set even when found comes back false.
    number = 1;
    head_or_tail(ppr::kHead, position, direction, bore, connection, found);
}

void TAIL(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
          int32_t& number, bool& found) {
    number = 2;
    head_or_tail(ppr::kTail, position, direction, bore, connection, found);
}

void PARPOS(int32_t type_word, std::span<float, 3> position, bool& found) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/PARPOS");
    std::fill(position.begin(), position.end(), 0.0F);
    int32_t number = 0;
    const bool has_arrive = read_integer(ppr::kArrive, number);
    // In the branch context an element without an arrive number gives its head position as stored,
    // with no transform applied.
    if (type_word == ppr::kBranchContext && !has_arrive) {
        found = three_of(ppr::kHead[0], position);
        return;
    }
    if (!has_arrive) {
        found = false;
        return;
    }
    // The link is followed only outside the branch context.
    found = in_owner_frame(number, type_word != ppr::kBranchContext, position);
}

void PLVPOS(int32_t type_word, std::span<float, 3> position, bool& found) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/PLVPOS");
    std::fill(position.begin(), position.end(), 0.0F);
    found = false;
    if (type_word != ppr::kBranchContext) {
        int32_t number = 0;
        if (read_integer(ppr::kLeave, number)) {
            found = in_owner_frame(number, false, position);
        } else {
            found = three_of(ppr::kHead[0], position);
        }
        return;
    }
    // The leave of an implied tube is where the next member arrives, or the
    // tail of the list.
    const DB_StackGuard keep;
    // A list owner starts before its first member, so the step forward lands on that member.
    // Another element first goes through CRETUR, and if that fails the position stays zero and
    // found stays false.
    if (is_component_list_owner(current_element_type())) {
        DBEFOR();
    } else {
        int32_t status = 0;
        CRETUR(status);
        if (status != 0) return;
    }
    db_clear_error();
    NATTA(kDbDirectionForward);
    // Running out of members is an expected end of the step, so its error is cleared and the reads
    // below decide between the next arrive and the tail.
    db_clear_error();
    int32_t number = 0;
    if (read_integer(ppr::kArrive, number)) {
        found = in_owner_frame(number, false, position);
    } else {
        found = three_of(ppr::kTail[0], position);
    }
}

}  // namespace krv
