// The route of PIPPTH written into its branch: head and tail, the members
// replaced by a component at every corner, the report and the joins.
#include <cmath>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/element_changes.h"
#include "database/changes/element_names.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_vectors.h"
#include "piping/router/pip/branch_ends.h"
#include "piping/router/pip/route_joins.h"
#include "piping/router/pip/frame_points.h"
#include "piping/router/pip/route_realisation.h"
#include "piping/router/pip/route_roles.h"
#include "piping/router/pip/router_settings.h"
#include "piping/router/pip/routing_grid.h"
#include "piping/router/pip/write_probe.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"

namespace krv {
namespace {

namespace roles = route_roles;
using Point = std::array<float, 3>;
using Transform = std::array<float, 12>;

constexpr float kDegrees = 57.29578F;
// Below this a change of direction gets no component and the pipe runs on as if straight.
constexpr float kSmallestCorner = 5.0F;
constexpr float kSquareCorner = 90.0F;
constexpr int32_t kNameRoom = 51;

// Points count from 1 and run from the tail to the head: point 1 is the tail and point path_points
// the head. Code that walks from the head must count down.
Point path_point(int32_t number) { return PIPPTH().points[table_slot(number - 1)]; }

// The corner angle folded into 0 to 90 degrees: 0 for legs that go on
// straight, 90 for a square corner.
float folded_angle(const Point& arrive, const Point& leave) {
    // Both vectors point away from the corner, so a straight run measures 180 between them and
    // folds to 0, and 135 folds to 45. A failed VANGLE also gives 0, which makes the caller skip
    // the corner.
    float radians = 0.0F;
    int32_t ierr = 0;
    VANGLE(arrive, leave, radians, ierr);
    if (ierr != 0) return 0.0F;
    float angle = std::fabs(radians * kDegrees);
    if (angle >= 180.0F) angle = 360.0F - angle;
    if (angle >= kSquareCorner) angle = 180.0F - angle;
    return angle;
}

bool put_point(int32_t attribute, const Point& value, std::span<const int32_t, 2> element, int32_t type) {
    bool ok = false;
    BPUTRA(attribute, value, 3, element, type, ok);
    return ok;
}

// No member may be locked and the branch must take changes; false, with
// the message raised, when it would be refused.
bool members_free(std::span<const int32_t, 2> branch) {
    const ppoint_reads::StackKeeper keep;
    if (!go_to_reference(branch)) return false;
    // The lock is read on the member itself; return_up then leaves the cursor in place, so the
    // next pass takes the following member.
    while (move_down(kDbDirectionForward, 1)) {
        const ElementRef member = current_reference();
        const bool locked = logical_is_set(roles::kLock);
        return_up();
        if (locked) {
            MRSREF(1, member);
            PIPMSG(roles::kMemberLocked);
            return false;
        }
    }
    if (!write_refused(branch)) return true;
    PIPMSG(roles::kNoWriteAccess);
    return false;
}

// Deletes the members, always the first; false when one would not go.
bool members_deleted(std::span<const int32_t, 2> branch) {
    for (;;) {
        // Going back to the branch each time resets the cursor, so move_down finds whatever member
        // is now first; finding none means the list is empty.
        if (!go_to_reference(branch)) return false;
        if (!move_down(kDbDirectionForward, 1)) return true;
        int32_t status = 0;
        ELDEL(current_element_type(), status);
        db_clear_error();
        if (status != 0) {
            MOLMES(status);
            return false;
        }
    }
}

void report(std::span<const int32_t, 2> branch, int32_t components, float length) {
    std::array<char, kNameRoom> name{};
    int32_t name_length = 0;
    UTNAME(branch, name, name_length);
    db_clear_error();
    OCMEST("Branch $S $/", std::string_view(name.data(), static_cast<std::size_t>(std::max(name_length, 0))));
    // Other component types get no count line.
    const int32_t type = PIPCOM().component_type;
    if (type == roles::kBend) OCMESI("No of Bends  = $S$/", components);
    if (type == roles::kElbow) OCMESI("No of Elbows  = $S$/", components);
    OCMESR("Total Branch Length = $S$/", length, 2);
}

}  // namespace

// Locks and write access are checked before the first put; then the ends are written, the old
// members deleted, the head tube chosen, the corners added from head to tail, the report made and
// the ends joined. The current element is restored on return.
void ROUTE3(std::span<const int32_t, 2> branch, std::span<const std::array<int32_t, 2>, 2> joined) {
    const PipeRouterSettings& settings = PIPCOM();
    const int32_t n = settings.path_points;
    // Head and tail on one grid node leave the end directions undefined.
    if (n < 2) {
        MRSREF(1, branch);
        PIPMSG(roles::kBranchNotRouted);
        return;
    }
    const ppoint_reads::StackKeeper keep;
    if (!go_to_reference(branch)) return;
    int32_t status = 0;
    // Positions are written in the co-ordinates of this owner, so its transform is needed; the
    // climb moves the current element, hence the return to the branch below.
    CLIMB(roles::kCoordinateOwner, status);
    db_clear_error();
    if (status != 0) return;
    const ElementRef owner = current_reference();
    Transform into_owner{};
    CSTRAM(into_owner, owner, settings.frame_element, status);
    db_clear_error();
    if (status != 0 || !go_to_reference(branch)) return;

    const Point head = path_point(n);
    const Point tail = path_point(1);
    Point head_direction{};
    Point tail_direction{};
    float distance = 0.0F;
    // Each direction points from the end into the route, which is also the direction
    // join_route_end expects.
    XDIR(path_point(n - 1), head, head_direction, distance);
    XDIR(path_point(2), tail, tail_direction, distance);
    // Locked members and a refused write are found before anything is
    // written, so that such a branch is left as it was.
    if (!members_free(branch)) return;
    const int32_t type = roles::kBranch;
    bool ok = put_point(roles::kHeadPosition, mapped_point(into_owner, head), branch, type);
    ok = put_point(roles::kTailPosition, mapped_point(into_owner, tail), branch, type) && ok;
    ok = put_point(roles::kHeadDirection, turned_direction(into_owner, head_direction), branch, type) && ok;
    ok = put_point(roles::kTailDirection, turned_direction(into_owner, tail_direction), branch, type) && ok;
    BPUTL(roles::kHeadSet, 1, branch, type, ok);
    BPUTL(roles::kTailSet, 1, branch, type, ok);
    db_clear_error();
    const BranchEndTable& ends = PIPEND();
    const bool head_joins = ends.join_markers[0] == roles::kHeadReference;
    const bool tail_joins = ends.join_markers[1] == roles::kTailReference;
    if (!members_deleted(branch)) return;

    ComponentChoice& choice = PIPSEL();
    // The flag is shared through PIPSEL and may be left from an earlier branch. With no bore the
    // corner loop selects nothing, so the corners are created and placed but not oriented.
    choice.selection_done = false;
    const float bore = selection_from_branch();
    db_clear_error();
    const bool selecting = bore > 0.0F;
    if (!selecting) {
        MRSREF(1, branch);
        PIPMSG(roles::kNoBore);
    } else {
        SELEX(roles::kHeadReference, bore, bore);
    }

    PipeRouterSettings& state = PIPCOM();
    int32_t skipped = 0;
    // Counts corners from the head while the path counts from the tail: with n = 5, corner 1 lies
    // at point 4 between 5 and 3, and corner 3 at point 2. Two points have no corner.
    for (int32_t corner = 1; corner <= n - 2; ++corner) {
        const Point before = mapped_point(into_owner, path_point(n - corner + 1));
        const Point at = mapped_point(into_owner, path_point(n - corner));
        const Point after = mapped_point(into_owner, path_point(n - corner - 1));
        XDIR(before, at, choice.arrive_direction, distance);
        XDIR(after, at, choice.leave_direction, distance);
        float angle = folded_angle(choice.arrive_direction, choice.leave_direction);
        if (angle < kSmallestCorner) {
            ++skipped;
            continue;
        }
        // The created component becomes current, so the branch is made current again before each
        // one; appending at the end keeps the members in order from head to tail.
        if (!go_to_reference(branch)) break;
        const int32_t component_type = state.component_type;
        ELCREA(roles::kBranch, component_type, kDbDirectionFromEnd, status);
        if (status != 0) {
            db_clear_error();
            MOLMES(status);
            break;
        }
        if (selecting) {
            // The setting holds the exact angle during SELEX and the whole degrees, as written to
            // the component, during XORI: 44.6 for the first and 45 for the second.
            state.corner_angle = angle;
            SELEX(component_type, bore, bore);
        }
        const ElementRef component = current_reference();
        put_point(roles::kPosition, at, component, component_type);
        BPUTL(roles::kPositioned, 1, component, component_type, ok);
        // The put leaves an angle held already as it is; a square corner is
        // written too, since the catalogue reads the angle for the leave
        // direction and the dictionary gives it no default of 90.
        angle = std::floor(angle + 0.5F);
        BPUTR(roles::kAngle, angle, component, component_type, ok);
        state.corner_angle = angle;
        db_clear_error();
        if (choice.selection_done) XORI(component_type);
    }
    go_to_reference(branch);

    float length = 0.0F;
    // Straight distances between path points, so nothing is taken off for the curve of an elbow or
    // bend: legs of 3000 and 1000 give 4000.
    for (int32_t point = 2; point <= n; ++point) {
        const Point a = path_point(point);
        const Point b = path_point(point - 1);
        length += std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }
    // With n = 5 and one corner skipped, 2 is reported.
    report(branch, std::max(n - 2, 0) - skipped, length);

    // Joins come last: they replace the specification in PIPSEL with the joined branch's and may
    // move the end just written to a three-way's outlet.
    if (head_joins) join_route_end(branch, {0, head, head_direction, joined[0]}, selecting ? bore : 0.0F);
    if (tail_joins) join_route_end(branch, {1, tail, tail_direction, joined[1]}, selecting ? bore : 0.0F);
}

}  // namespace krv
