// The frame of a duct at one of its ends, from the directions in which it
// leaves and arrives.
#include <algorithm>
#include <array>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/dbreflib/frame_roles.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_vectors.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;
using frame_reads::Matrix;
using frame_reads::Vector;
namespace roles = frame_roles;

constexpr int32_t kLeaveEnd = 1;
constexpr Vector kUp{0.0F, 0.0F, 1.0F};

// The leave and arrive directions of the current component.
void end_directions(Vector& leave, Vector& arrive) {
    Vector position{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    // Only the two directions are wanted; the second call overwrites the other outputs of the
    // first.
    PLEAVE(position, leave, bore, connection, number, found);
    PARRIV(position, arrive, bore, connection, number, found);
}

// a x b made a unit vector; false when it has no length.
bool unit_cross(Vector& out, const Vector& a, const Vector& b) {
    VCROSS(out, a, b);
    int32_t status = 0;
    VNORM(out, status);
    return status == 0;
}

}  // namespace

// The nine reals are x, y and z in turn, with y along the duct and x level. Leave (1, 0, 0) with
// selector 1 gives x (0, -1, 0), y (1, 0, 0) and z (0, 0, 1).
void ORIDUC(std::span<const float, 3> leave, std::span<const float, 3> arrive, int32_t selector,
            std::span<float, 9> orientation) {
    const Trace trace("dbreflib/ORIDUC");
    const Vector a{leave[0], leave[1], leave[2]};
    const Vector b{arrive[0], arrive[1], arrive[2]};
    // Arrive is reversed so that both ends of a straight piece agree: leave (1, 0, 0) and arrive
    // (-1, 0, 0) give the same y.
    const Vector y = selector == 1 ? a : Vector{-b[0], -b[1], -b[2]};
    Vector x{};
    // A y parallel to kUp leaves no cross product, so x is taken from the other end's direction.
    // If that is vertical too, x is fixed at (1, 0, 0).
    const bool vertical = !unit_cross(x, y, kUp);
    if (vertical) {
        const bool made = selector == 1 ? unit_cross(x, kUp, b) : unit_cross(x, a, kUp);
        if (!made) x = {1.0F, 0.0F, 0.0F};
    }
    Vector z{};
    VCROSS(z, x, y);
    // This x was not made from y and need not be square to it, so it is made again from y and z.
    if (vertical) VCROSS(x, y, z);
    std::copy(x.begin(), x.end(), orientation.begin());
    std::copy(y.begin(), y.end(), orientation.begin() + 3);
    std::copy(z.begin(), z.end(), orientation.begin() + 6);
}

void DUCTTR(int32_t end, std::span<float, 9> orientation) {
    const Trace trace("dbreflib/DUCTTR");
    Vector leave{};
    Vector arrive{};
    if (!at_component_list_owner()) {
        end_directions(leave, arrive);
        ORIDUC(leave, arrive, end, orientation);
        return;
    }
    const DB_StackGuard keep;
    // Kept before the moves below: still being here afterwards means that no component was
    // reached.
    const ElementRef list_owner = current_reference();
    if (end == kLeaveEnd) {
        DBEFOR();
        NATTA(kDbDirectionForward);
    } else {
        DAFTER();
        NATTA(kDbDirectionBackward);
    }
    db_clear_error();
    const ElementRef reached = current_reference();
    if (reached != list_owner) {
        end_directions(leave, arrive);
        frame_reads::Transform local{};
        GETRAM(local);
        Matrix duct{};
        // The selector is swapped, since the list's leave end meets the arrive side of the
        // component reached.
        ORIDUC(leave, arrive, end == kLeaveEnd ? 2 : 1, duct);
        // The component's directions are in its own frame; its local rotation turns the result
        // into its owner's.
        MMUL33(orientation, std::span<const float, 12>(local).first<9>(), duct);
        return;
    }
    // With no component reached, the owner's head and tail directions serve, and y is the head
    // direction for either end.
    frame_reads::three_reals(roles::kHeadDirection, leave);
    frame_reads::three_reals(roles::kTailDirection, arrive);
    ORIDUC(leave, arrive, 1, orientation);
}

}  // namespace krv
