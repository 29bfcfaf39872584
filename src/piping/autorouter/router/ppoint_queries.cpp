// P-points as the router reads them: the catalogue gives them in the
// element's own frame, and the router works in the owner's.
#include "piping/autorouter/router/ppoint_queries.h"

#include <array>

#include "database/access/intersection_lists.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/modelling/orient/rigid_moves.h"
#include "piping/autorouter/router/router_routine_names.h"
#include "piping/router/router/route_constraints.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace router_routine_names;

// The element's owner, read at the owner itself; the element current again.
std::array<int32_t, 2> owner_of(std::span<const int32_t, 2> element) {
    // Stays zero when the climb to the owner fails, and that zero pair is what the caller then
    // receives. The climb starts from the current element and not from the parameter, so the
    // element must be current before this is called.
    std::array<int32_t, 2> owner{};
    int32_t status = 0;
    CRETUR(status);
    if (status == 0) DGETF(kOwnReference, owner);
    db_clear_error();
    // The climb left the owner current, so without this step the caller would go on working at the
    // owner.
    DGOTO(element);
    return owner;
}

// A p-point of the element moved from its own frame into its owner's.
void into_owner(std::span<const int32_t, 2> element, std::span<const float, 3> own_position,
                std::span<const float, 3> own_direction, std::span<float, 3> position, std::span<float, 3> direction) {
    const std::array<int32_t, 2> owner = owner_of(element);
    std::array<float, 12> transform{};
    int32_t status = 0;
    // The twelve numbers are nine of rotation followed by three of shift, taking the element's
    // frame to the owner's.
    CSTRAM(transform, owner, element, status);
    // A direction takes the rotation alone, while the position below takes the shift as well. With
    // no rotation and a shift of (100, 0, 0), the own position (0, 0, 50) becomes (100, 0, 50) and
    // the direction (0, 0, 1) stays as it is.
    MVMULT(direction, std::span<const float, 12>(transform).first<9>(), own_direction);
    TRAVEC(position, transform, own_position);
}

using EndPpoint = void (*)(std::span<float, 3>, std::span<float, 3>, float&, int32_t&, int32_t&, bool&);

// The arrive and leave routines share one signature, so the end is passed in as a function and the
// frame change is written once for both.
void end_in_owner(EndPpoint end, std::span<const int32_t, 2> element, std::span<float, 3> position,
                  std::span<float, 3> direction, int32_t& status) {
    status = 0;
    const DB_StackGuard kept;
    DGOTO(element);
    // The end is read into locals first, so that the caller's position and direction stay
    // untouched when it is not found.
    std::array<float, 3> own_position{};
    std::array<float, 3> own_direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    end(own_position, own_direction, bore, connection, number, found);
    if (!found) {
        status = kNoEndPpoint;
        return;
    }
    into_owner(element, own_position, own_direction, position, direction);
}

// The end routine writes straight into the caller's arguments, with no frame change and no status.
// A missing end shows only in found, which the caller must test before using the rest.
void end_in_own_frame(EndPpoint end, std::span<const int32_t, 2> element, std::span<float, 3> position,
                      std::span<float, 3> direction, float& bore, int32_t& connection, int32_t& number,
                      bool& found) {
    const DB_StackGuard kept;
    DGOTO(element);
    end(position, direction, bore, connection, number, found);
}

}  // namespace

void QROPAR(std::span<const int32_t, 2> element, std::span<float, 3> position, std::span<float, 3> direction,
            int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/QROPAR");
    end_in_owner(PARRIV, element, position, direction, status);
}

void QROPLE(std::span<const int32_t, 2> element, std::span<float, 3> position, std::span<float, 3> direction,
            int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/QROPLE");
    end_in_owner(PLEAVE, element, position, direction, status);
}

void QROPPO(std::span<const int32_t, 2> element, int32_t number, std::span<float, 3> position,
            std::span<float, 3> direction, float& bore, int32_t& connection, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/QROPPO");
    const DB_StackGuard kept;
    DGOTO(element);
    std::array<float, 3> own_position{};
    std::array<float, 3> own_direction{};
    PPOINT(number, own_position, own_direction, bore, connection, 0, status);
    // Position and direction are written only after this test, whereas bore and connection were
    // handed to the catalogue call directly.
    if (status != 0) return;
    into_owner(element, own_position, own_direction, position, direction);
}

void QROARV(std::span<const int32_t, 2> element, std::span<float, 3> position, std::span<float, 3> direction,
            float& bore, int32_t& connection, int32_t& number, bool& found) {
    end_in_own_frame(PARRIV, element, position, direction, bore, connection, number, found);
}

void QROLEV(std::span<const int32_t, 2> element, std::span<float, 3> position, std::span<float, 3> direction,
            float& bore, int32_t& connection, int32_t& number, bool& found) {
    end_in_own_frame(PLEAVE, element, position, direction, bore, connection, number, found);
}

void QRONIP(std::span<const int32_t, 2> element, int32_t& count, int32_t& status) {
    const DB_StackGuard kept;
    DGOTO(element);
    // The query takes no element argument and works on the current one, hence the move before it.
    QIPNUM(count, status);
}

void QROTYP(std::span<const int32_t, 2> element, int32_t point, int32_t& type, int32_t& status) {
    const DB_StackGuard kept;
    DGOTO(element);
    QIPTYP(point, type, status);
}

namespace {

// The branch current, and its owner's frame, where constraints are read.
struct ConstraintFrame {
    std::array<int32_t, 2> frame{};
    int32_t type = 0;
};

// Leaves the branch current on success, because the constraint queries that follow read from it.
// It holds no guard of its own for that move, so the caller must hold one.
ConstraintFrame at_branch(std::span<const int32_t, 2> branch, int32_t& status) {
    ConstraintFrame f;
    DGOTO(branch);
    // The status is copied before the error is cleared; in the other order a failed move would
    // look like success.
    status = db_last_error();
    if (status != 0) {
        db_clear_error();
        return f;
    }
    DGETF(kOwner, f.frame);
    {
        // The inner guard ends with this block and brings the branch back as current after the
        // owner's type is read.
        const DB_StackGuard at_owner;
        DGOTO(f.frame);
        DGETI(kType, f.type);
    }
    // Errors from the owner reads are dropped here, so status reports only the move to the branch.
    db_clear_error();
    return f;
}

}  // namespace

void QIPPNT(std::span<const int32_t, 2> branch, int32_t n, std::span<float, 3> position, bool& has_first,
            std::span<float, 3> first, bool& has_second, std::span<float, 3> second, int32_t& placement,
            std::span<int32_t, 2> after, bool& stored, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/QIPPNT");
    const DB_StackGuard kept;
    // Set before the branch is tried, so an early return still gives definite flags and a zero
    // placement; the spans are then left as the caller had them.
    has_first = has_second = stored = false;
    placement = 0;
    const ConstraintFrame f = at_branch(branch, status);
    if (status != 0) return;
    // The branch is not among the arguments: it is found as the current element, and only the
    // frame is passed.
    QIPPNX(n, f.frame, f.type, position, has_first, first, has_second, second, placement, after, stored, status);
}

void QIPLNA(std::span<const int32_t, 2> branch, int32_t n, std::span<int32_t, 2> plane, std::span<int32_t, 2> after,
            std::span<int32_t, 2> last, int32_t& placement, bool& stored, bool& infinite, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/QIPLNA");
    const DB_StackGuard kept;
    stored = infinite = false;
    placement = 0;
    const ConstraintFrame f = at_branch(branch, status);
    if (status != 0) return;
    // The vectors and the value are required by the call but go no further than this routine.
    std::array<float, 9> vectors{};
    float value = 0.0F;
    // The flags go in as infinite then stored, the reverse of this routine's own parameter order.
    // Both are bool references, so the compiler would not notice a swap.
    QIPLNT(n, plane, f.frame, f.type, vectors, placement, after, infinite, stored, last, value, status);
}

void ROROTA(std::span<const int32_t, 2> element, int32_t type, int32_t end_selector,
            std::span<const float, 12> transform, bool translate_only) {
    // The guard restores which element is current, not the element's data, so the move itself
    // remains.
    const DB_StackGuard kept;
    DGOTO(element);
    ROTEL(element, type, end_selector, transform, translate_only);
}

}  // namespace krv
