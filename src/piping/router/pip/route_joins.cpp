// The join of a routed end onto the branch it leads onto. The legs of that
// branch are the end's entries of the end-point table, in the branch's
// order from its head: each leg but the last ends at one of its corner
// components.
#include "piping/router/pip/route_joins.h"

#include <cmath>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "geometry/values/mathlib_transforms.h"
#include "piping/router/pip/branch_ends.h"
#include "piping/router/pip/frame_points.h"
#include "piping/router/pip/route_realisation.h"
#include "piping/router/pip/routing_grid.h"
#include "piping/router/pip/route_roles.h"
#include "piping/router/pip/router_settings.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

namespace roles = route_roles;
using Point = std::array<float, 3>;
using Transform = std::array<float, 12>;

// Largest difference per axis between two unit vectors still taken as one direction. The sideways
// offset it lets through grows with distance: about 0.1 at 1000 from the leg's start.
constexpr float kAlong = 0.0001F;
// Largest cosine between two unit directions still counted as square, about 0.006 degrees off 90.
constexpr float kSquare = 0.0001F;
// Two distances along a leg closer than this name one point.
constexpr float kSameDistance = 0.001F;

struct EndNames {
    int32_t reference;
    int32_t position;
    int32_t bore;
    int32_t connection;
};
// Indexed by RouteEndJoin::end, so the head's names must stay first.
constexpr std::array<EndNames, 2> kEnds{EndNames{roles::kHeadReference, roles::kHeadPosition, roles::kHeadBore, roles::kHeadConnection},
                                        EndNames{roles::kTailReference, roles::kTailPosition, roles::kTailBore, roles::kTailConnection}};

float dot(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

bool normalised(Point& v) {
    const float length = std::sqrt(dot(v, v));
    if (length <= 0.0F) return false;
    for (float& component : v) component /= length;
    return true;
}

bool is_corner(int32_t type) { return type == roles::kElbow || type == roles::kBend; }

// Also serves to disconnect the end, when value is the null reference.
void set_end_reference(std::span<const int32_t, 2> branch, const EndNames& end, std::span<const int32_t, 2> value) {
    bool ok = false;
    BPUTF(end.reference, value, branch, roles::kBranch, ok);
    db_clear_error();
}

// The end is left unconnected, said on the terminal line.
void leave_free(std::span<const int32_t, 2> branch, const EndNames& end, std::span<const int32_t, 2> other) {
    MRSHSH(1, end.reference);
    MRSREF(2, other);
    PRMESS(-kRouterMessageModule, roles::kEndLeftFree);
    set_end_reference(branch, end, ElementRef{});
}

void join_failed(std::span<const int32_t, 2> branch, const EndNames& end, std::span<const int32_t, 2> other) {
    MRSREF(1, other);
    PIPMSG(roles::kNotOnRoute);
    MRSREF(1, branch);
    PRMESS(-kRouterMessageModule, roles::kConstraintsIncomplete);
    PIPSEL().selection_done = false;
    leave_free(branch, end, other);
}

// Moves from the other branch to its corner-th corner component; false,
// the branch current again, when it has fewer.
bool to_corner(int32_t corner) {
    // Needs the other branch current with no member visited yet: the cursor keeps its place
    // through return_up, so each move_down takes the next member. For corner 2 in a list of elbow,
    // three-way, bend, the three-way is passed over and the bend stays current.
    int32_t counted = 0;
    while (counted < corner) {
        if (!move_down(kDbDirectionForward, 1)) return false;
        if (is_corner(current_element_type()) && ++counted == corner) return true;
        return_up();
    }
    return true;
}

void join_at_corner(std::span<const int32_t, 2> branch, const EndNames& end, std::span<const int32_t, 2> other,
                    int32_t corner) {
    if (!to_corner(corner)) return join_failed(branch, end, other);
    const ElementRef component = current_reference();
    const int32_t type = current_element_type();
    ElementRef connected{};
    // A component type without this attribute fails the read, which counts as unconnected here;
    // the put below then decides.
    if (!read_reference(roles::kConnectionReference, connected)) connected = {};
    db_clear_error();
    if (!is_null_reference(connected)) {
        MRSHSH(1, type);
        MRSREF(2, component);
        MRSREF(3, connected);
        PIPMSG(roles::kCornerTaken);
        return leave_free(branch, end, other);
    }
    // A corner that cannot refer back (its type has no connection
    // reference) would be joined one way only: the end stays unjoined.
    bool ok = false;
    BPUTF(roles::kConnectionReference, branch, component, type, ok);
    db_clear_error();
    if (!ok) return join_failed(branch, end, other);
    MRSHSH(1, type);
    MRSREF(2, component);
    MRSREF(3, other);
    PIPMSG(roles::kJoinedCorner);
    set_end_reference(branch, end, component);
}

// Where a three-way component goes into the leg that ends at leg_end, the
// search starting after the corners-th corner of the current branch: before
// the member the cursor is left on (the next corner, or one no farther than
// reach from the leg's end), at the end of the list, or nowhere when the
// branch has fewer corners.
enum class Placing { kBefore, kAtEnd, kFailed };

// reach is the distance from the join point to the leg's end, so members that far from the end or
// nearer lie past the join. With 600 of the leg left, a member 700 from its end is passed over,
// and one 300 from it gets the three-way before it. This keeps the list in order along the leg.
Placing place_in_leg(int32_t corners, const Point& leg_end, float reach, const Transform& into_frame) {
    if (corners > 0 && !to_corner(corners)) return Placing::kFailed;
    // Stepping up from the corner leaves the cursor on it, so the loop starts with the member
    // after it.
    if (corners > 0) return_up();
    while (move_down(kDbDirectionForward, 1)) {
        const int32_t type = current_element_type();
        Point position{};
        bool near = false;
        if (ppoint_reads::three_reals(roles::kPosition, position)) {
            const Point at = mapped_point(into_frame, position);
            const Point gap{at[0] - leg_end[0], at[1] - leg_end[1], at[2] - leg_end[2]};
            near = std::sqrt(dot(gap, gap)) <= reach;
        }
        db_clear_error();
        return_up();
        if (is_corner(type) || near) return Placing::kBefore;
    }
    return Placing::kAtEnd;
}

void join_in_leg(std::span<const int32_t, 2> branch, const RouteEndJoin& join, const EndNames& end,
                 const EndPointEntry& leg, int32_t corners, const Point& along, float other_bore, float bore) {
    const std::span<const int32_t, 2> other = join.other;
    Transform into_other{};
    Transform into_frame{};
    int32_t status = 0;
    int32_t frame_status = 0;
    // into_other takes frame co-ordinates to the other branch's own, for what is written there;
    // into_frame goes the other way, so that member positions can be compared with the leg's end.
    CSTRAM(into_other, other, PIPCOM().frame_element, status);
    CSTRAM(into_frame, PIPCOM().frame_element, other, frame_status);
    db_clear_error();
    if (status != 0 || frame_status != 0) return join_failed(branch, end, other);
    const Point gap{join.point[0] - leg.second[0], join.point[1] - leg.second[1], join.point[2] - leg.second[2]};
    const Placing placing = place_in_leg(corners, leg.second, std::sqrt(dot(gap, gap)), into_frame);
    if (placing == Placing::kFailed) return join_failed(branch, end, other);
    // The insertion is made relative to the cursor place_in_leg left, so nothing may move the
    // current element between the two calls.
    ELCREA(roles::kBranch, roles::kThreeWay, placing == Placing::kBefore ? kDbDirectionBackward : kDbDirectionFromEnd, status);
    if (status != 0) {
        db_clear_error();
        MOLMES(status);
        return join_failed(branch, end, other);
    }
    const ElementRef three_way = current_reference();
    ComponentChoice& choice = PIPSEL();
    // Without a bore for the joining branch the three-way is still created, placed and connected,
    // but no component is chosen and the end keeps its position and bore.
    const bool selecting = bore > 0.0F;
    if (selecting) {
        choice.selection_done = false;
        SELEX(roles::kThreeWay, other_bore, bore);
    }
    bool ok = false;
    BPUTRA(roles::kPosition, mapped_point(into_other, join.point), 3, three_way, roles::kThreeWay, ok);
    BPUTL(roles::kPositioned, 1, three_way, roles::kThreeWay, ok);
    BPUTF(roles::kConnectionReference, branch, three_way, roles::kThreeWay, ok);
    db_clear_error();
    Point outlet{};
    float outlet_bore = 0.0F;
    int32_t outlet_connection = 0;
    if (selecting && choice.selection_done) {
        // along points from the leg's end back to its start, the way the arrive side faces. Both
        // directions are turned from the routing frame into the other branch's axes.
        choice.leave_direction = turned_direction(into_other, join.direction);
        choice.arrive_direction = turned_direction(into_other, along);
        const bool square = normalised(choice.leave_direction) && normalised(choice.arrive_direction) &&
                            std::fabs(dot(choice.leave_direction, choice.arrive_direction)) < kSquare;
        if (square) {
            // Orientation comes before GETRAM: the component's transform carries the outlet from
            // its own co-ordinates into the other branch's, and into_branch then takes it on into
            // the joining branch's.
            XORI(roles::kThreeWay);
            Point direction{};
            int32_t ppoint_status = 0;
            PPOINT(choice.third, outlet, direction, outlet_bore, outlet_connection, 0, ppoint_status);
            Transform own{};
            GETRAM(own);
            Transform into_branch{};
            CSTRAM(into_branch, branch, other, status);
            db_clear_error();
            if (ppoint_status != 0 || status != 0) {
                choice.selection_done = false;
            } else {
                outlet = mapped_point(into_branch, mapped_point(own, outlet));
            }
        } else {
            MRSREF(1, three_way);
            MRSREF(2, other);
            PIPMSG(roles::kThreeWayNotSquare);
            MRSREF(1, branch);
            PRMESS(-kRouterMessageModule, roles::kConstraintsIncomplete);
            choice.selection_done = false;
        }
    }
    if (selecting && choice.selection_done) {
        // The end moves from the route's meeting point on the leg to the three-way's outlet, and
        // takes the outlet's bore and connection.
        BPUTRA(end.position, outlet, 3, branch, roles::kBranch, ok);
        BPUTR(end.bore, outlet_bore, branch, roles::kBranch, ok);
        if (go_to_reference(branch)) BPUTW(end.connection, outlet_connection, branch, roles::kBranch, ok);
        db_clear_error();
    }
    set_end_reference(branch, end, three_way);
}

}  // namespace

// Reads the current element, so the branch must be made current first. A head bore of 0 with a
// tail bore of 80 gives 80; when neither can be read the result is 0.
float selection_from_branch() {
    if (!read_reference(roles::kSpecification, PIPSEL().specification)) PIPSEL().specification = {};
    float bore = 0.0F;
    if (!ppoint_reads::real(roles::kHeadBore, bore) || bore <= 0.0F) {
        if (!ppoint_reads::real(roles::kTailBore, bore)) bore = 0.0F;
    }
    db_clear_error();
    return bore;
}

void join_route_end(std::span<const int32_t, 2> branch, const RouteEndJoin& join, float bore) {
    const ppoint_reads::StackKeeper keep;
    const EndNames& end = kEnds[join.end];
    const BranchEndTable& ends = PIPEND();
    // Entries 0 to head_count - 1 belong to the head and the rest up to total_count - 1 to the
    // tail. With 3 head entries out of 7, a tail join searches 3 to 6.
    const int32_t first = join.end == 0 ? 0 : ends.head_count;
    const int32_t last = join.end == 0 ? ends.head_count - 1 : ends.total_count - 1;
    int32_t found = -1;
    Point along{};
    float leg_length = 0.0F;
    float from_start = 0.0F;
    for (int32_t s = first; s <= last && found < 0; ++s) {
        const EndPointEntry& leg = ends.entries[table_slot(s)];
        Point towards{};
        XDIR(leg.first, leg.second, along, leg_length);
        XDIR(leg.first, join.point, towards, from_start);
        if (from_start > leg_length + kSameDistance) continue;
        bool on_line = true;
        // XDIR gives distance 0 and a zero vector for a point almost at the leg's start; there is
        // no direction to compare, and the point counts as on the leg.
        if (from_start != 0.0F) {
            for (std::size_t axis = 0; axis < 3; ++axis) on_line = on_line && std::fabs(towards[axis] - along[axis]) <= kAlong;
        }
        // The first leg that holds the point wins, so a point on a corner is found at the end of
        // the leg before it, not at the start of the leg after it.
        if (on_line) found = s;
    }
    if (found < 0) return join_failed(branch, end, join.other);
    // The last leg ends at the branch's own end, where there is no corner component to join, so a
    // three-way is tried there, and only for a route that leaves square to the leg.
    const bool at_leg_end = std::fabs(from_start - leg_length) <= kSameDistance;
    if (at_leg_end && found == last && std::fabs(dot(along, join.direction)) >= kSquare)
        return join_failed(branch, end, join.other);

    if (!go_to_reference(join.other)) return join_failed(branch, end, join.other);
    // This also switches PIPSEL to the joined branch's specification, from which the three-way is
    // chosen.
    const float other_bore = selection_from_branch();
    if (other_bore < 0.0F) {
        MRSREF(1, join.other);
        PIPMSG(roles::kNoBore);
        return;
    }
    // Legs and corners count from 1: leg k ends at corner k and starts after corner k - 1. A tail
    // match in entry 4 with head_count 3 is leg 2, joined at corner 2 or inserted after corner 1.
    const int32_t leg_number = found - first + 1;
    if (at_leg_end && found != last) return join_at_corner(branch, end, join.other, leg_number);
    join_in_leg(branch, join, end, ends.entries[table_slot(found)], leg_number - 1, along, other_bore, bore);
}

}  // namespace krv
