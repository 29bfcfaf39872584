// Before a sub-route offers any candidate, its ends are made to leave room
// for the bends the route will need: ends closer than two bend lengths, an
// end that faces away from the other, or a straight piece shorter than the
// minimum tube move the ends out along their directions, or turn them
// through an extra bend whose point the route then starts (ends) with.
#include <algorithm>
#include <cmath>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_adjustment.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/autorouter/sub_route.h"
#include "piping/router/services/rule_services.h"
#include "runtime/console/console.h"

namespace {

// Works in passes that alternate between the two ends of one sub-route. addExtraBend compares one
// end with the other and answers with a new bend, a distance to move, or nothing;
// adjustStartAndEnd applies that answer, stores the end's corner and has the axis flags
// recomputed, so the next question is asked of the changed layout. The passes stop when neither
// end changes or the pass limit is reached. Afterwards each end's point, direction and excluded
// first direction are settled for the search. restart_count_ carries over between calls and
// reverses the side on which certain bends are placed.
constexpr double kEndsZero = 0.00001;
constexpr int kAvoidingMinimumTube = 770;
constexpr int kAddingExtraBend = 771;
const D3_Vector kEndsX(1.0, 0.0, 0.0);
const D3_Vector kEndsY(0.0, 1.0, 0.0);
const D3_Vector kEndsZ(0.0, 0.0, 1.0);

// Opposite directions count as parallel too, since their cross product also vanishes.
bool ends_parallel(const D3_Vector& a, const D3_Vector& b) { return krv::rr_isZeroVector(a.cross(b)); }

// Compares without a tolerance, so directions that differ only by rounding count as different and
// take the branch with the larger spacing.
bool ends_exactly_equal(const D3_Vector& a, const D3_Vector& b) {
    return a.x() == b.x() && a.y() == b.y() && a.z() == b.z();
}

// Each component of v that points against D's turned round.
D3_Vector sign_matched(const D3_Vector& v, const D3_Vector& d) {
    // A zero product leaves the component as it is: v = (0, 0, 1) with d = (5, 0, -3) gives (0, 0,
    // -1), but with d = (5, 0, 0) it stays (0, 0, 1).
    return D3_Vector(v.x() * d.x() < 0.0 ? -v.x() : v.x(), v.y() * d.y() < 0.0 ? -v.y() : v.y(),
                     v.z() * d.z() < 0.0 ? -v.z() : v.z());
}

}  // namespace

// Through the passes, start.point and end.point stay one bend length short of their corners, and
// the corner is worked out again as point + direction * L after each turn. finish_side gives up
// that offset at the close, so the point and the corner then coincide.
void RR_SubRoute::adjustStartAndEnd() {
    const double L = bend_length_;
    const double M = double_bend_length_;
    D3_Point ps_at;
    D3_Vector ds;
    D3_Point pe_at;
    D3_Vector de;
    start_constraint_->getLeavePosition(ps_at);
    start_constraint_->getLeaveDirection(ds);
    end_constraint_->getArrivePosition(pe_at);
    end_constraint_->getArriveDirection(de);

    // A component that may slide lines the start up with the end.
    RR_RouteAdjustment* slide = anyAxisShort() ? start_constraint_->getRouteAdjustmentPtr() : nullptr;
    if (slide != nullptr) {
        const D3_Vector v = slide->getDirection();
        if (alongShortAxis(v) && !alongFlatAxis(v)) {
            D3_Point target = pe_at;
            // If the end runs along the sliding direction, its corner rather than its point has to
            // be matched. With v = (1, 0, 0), L = 50, the start at x = 100 and the end at x = 130,
            // an end facing +Y gives t = 30, and an end facing +X gives t = 80.
            if (std::abs(de.dot(v)) >= kEndsZero) d3_add_in_place(target, de * L);
            const double t = (target - ps_at).dot(v);
            slide->setDistance(t);
            d3_add_in_place(ps_at, v * t);
            corners_[kStartCorner].point = ps_at + ds * L;
            // The axis tests in the passes below rely on these flags, so they must follow the
            // moved start corner.
            computeAxisFlags();
        }
    }

    PointRecord start{ps_at, kStartAdjustment};
    PointRecord end{pe_at, kEndAdjustment};
    D3_Vector cs = ds;
    D3_Vector ce = de;
    D3_Vector previous_start = ds;
    D3_Vector previous_end = de;
    bool start_extended = false;
    bool end_extended = false;
    // After an extra bend the point goes on by M - L, and the corner lies L further, so the bend
    // and the next corner are M apart. With L = 50 and M = 100, the point is 50 past the bend and
    // the corner 100 past it.
    const double step = M - L;
    bool second = false;

    // One side's turn of a pass: an extra bend, or a move along the end.
    const auto adjust_side = [&](const PointRecord& other, const D3_Vector& other_direction, PointRecord& here,
                                 D3_Vector& direction, D3_Vector& previous, bool& extended, PointList& points,
                                 D3_Vector& adjusted, int32_t corner) {
        bool changed = false;
        // addExtraBend overwrites direction through its reference, so the way into the bend has to
        // be kept beforehand for finish_side.
        const D3_Vector remembered = direction;
        double shift = -1.0;
        unsigned char flag = 0;
        if (addExtraBend(other, other_direction, here, direction, shift, flag)) {
            // here.point is now the bend itself. It must be recorded before the move along the new
            // direction, because finish_side may take this entry off again.
            changed = true;
            if (flag != 0) second = true;
            points.push_back(here);
            d3_add_in_place(here.point, direction * step);
            previous = remembered;
            adjusted = direction;
            extended = false;
        } else if (shift >= 0.0) {
            // A shift of zero moves nothing but still counts as a change and marks the side as
            // extended; only a negative shift leaves the side alone.
            d3_add_in_place(here.point, direction * shift);
            changed = true;
            extended = true;
        }
        corners_[corner].point = here.point + direction * L;
        computeAxisFlags();
        return changed;
    };

    // Moving one end can spoil the spacing at the other, so both are asked again after any change.
    // The pass limit ends the loop if they do not settle.
    for (int passes = 0; passes < kMaxAdjustmentPasses;) {
        bool changed = adjust_side(end, ce, start, cs, previous_start, start_extended, start_adjustment_positions_,
                                   start_direction_, kStartCorner);
        // The call stands before the || so that it runs even when the start has changed already.
        // It also sees the start's new position and direction.
        changed = adjust_side(start, cs, end, ce, previous_end, end_extended, end_adjustment_positions_,
                              end_direction_, kEndCorner) ||
                  changed;
        if (!changed) break;
        ++passes;
    }

    // An end whose last change was an extra bend starts from that bend's
    // point, and its first leg may not run back the way into it.
    const auto finish_side = [&](PointRecord& here, const D3_Vector& direction, const D3_Vector& previous,
                                 const D3_Vector& own, bool extended, PointList& points, D3_Vector& adjusted,
                                 D3_Vector& excluded, const char* text, int32_t corner) {
        if (!points.empty() && !extended) {
            if (krv::rr_isDebugBitSet(krv::kDebugProgress)) krv::console_output_line(text);
            // The last bend becomes the corner itself, so it leaves the list, while earlier bends
            // stay in it. Example with L = 50 and M = 100: a start at the origin facing +X bends
            // at (50, 0, 0) towards +Y, which puts the point at (50, 50, 0). Stepping back 50
            // returns it to (50, 0, 0), with direction +X and -X excluded.
            points.pop_back();
            d3_add_in_place(here.point, -(direction * step));
            adjusted = previous;
            excluded = -previous;
        } else {
            // Without a closing bend the point moves up to its corner. An excluded direction is
            // set only if the end was extended; otherwise it stays the zero vector.
            d3_add_in_place(here.point, direction * L);
            adjusted = own;
            excluded = extended ? -previous : D3_Vector();
        }
        corners_[corner] = {here.point, corner};
    };
    finish_side(start, cs, previous_start, ds, start_extended, start_adjustment_positions_, start_direction_,
                start_excluded_direction_,
                "RR_SubRoute::adjustStartAndEnd (): removing last point from start_adjustment_positions_",
                kStartCorner);
    finish_side(end, ce, previous_end, de, end_extended, end_adjustment_positions_, end_direction_,
                end_excluded_direction_,
                "RR_SubRoute::adjustStartAndEnd (): removing last point  from end_adjustment_positions_", kEndCorner);
    // Raised once per call, however many such bends were added, and only after the passes, so that
    // all of them in one call choose their side by the same count.
    if (second) ++restart_count_;
}

// True means a new bend: position holds its point and direction the way out of it, except on the
// short-axis path further down, which leaves both unchanged. False with shift at zero or more asks
// the caller to move the end that far along its direction. False with shift at -1 means nothing to
// do.
bool RR_SubRoute::addExtraBend(const PointRecord& otherPosition, const D3_Vector& otherDirection,
                               PointRecord& position, D3_Vector& direction, double& shift,
                               unsigned char& secondBend) {
    shift = -1.0;
    secondBend = 0;
    const double L = bend_length_;
    const double M = double_bend_length_;
    const double tol = rr_getTolerance();
    const double T = start_constraint_->getLeaveMinTubeLength();
    const bool both_planes = start_constraint_->isPlaneConstraint() && end_constraint_->isPlaneConstraint();
    const bool any_plane = start_constraint_->isPlaneConstraint() || end_constraint_->isPlaneConstraint();
    const DB_Element named_branch = branch_ != nullptr ? branch_->element() : DB_Element();
    const D3_Vector& od = otherDirection;
    D3_Vector& d = direction;
    const D3_Point W = otherPosition.point + od * L;
    const D3_Point C = position.point + d * L;
    // D runs from this end's corner to the other's. It is not updated when position moves below,
    // so later tests still measure the layout as it was on entry.
    const D3_Vector D = W - C;

    if (allAxesFlat() || endsClose() || collinearFacing()) return false;
    if (straightCase() && alongFlatAxis(d)) {
        shift = 0.0;
        return false;
    }
    if (singleFlatAxis() && alongFlatAxis(d)) {
        // This end points out of the plane the route lies in.
        if (both_planes) return false;
        D3_Vector n;
        bool found = false;
        for (const D3_Vector& axis : {kEndsX, kEndsY, kEndsZ}) {
            if (alongShortAxis(axis) && !ends_parallel(axis, d)) {
                n = axis;
                found = true;
                break;
            }
        }
        if (!found) return false;
        secondBend = 1;
        d3_add_in_place(position.point, d * L);
        // The first attempt bends away from the other corner along the short axis. Once
        // restart_count_ has been raised, the bend goes towards it instead.
        d = restart_count_ == 0 ? -sign_matched(n, D) : sign_matched(n, D);
        krv::rr_reportInfo(kAddingExtraBend, "Adding extra bend/elbow avoid overlapping bends/elbows", named_branch,
                           DB_Element());
        return true;
    }
    if (d.dot(D) < 0.0) {
        // The other corner lies behind this end.
        d3_add_in_place(position.point, d * L);
        const double e = std::abs(d.dot(D));
        if (ends_exactly_equal(od, d)) {
            // Both ends face the same way, so only one minimum tube has to fit. With T = 40, a
            // tolerance of 1 and e = 25, the bend moves on by 40 and the spacing grows to 65; with
            // e = 39.5 it moves by just the missing 0.5.
            if (tol < e && e < T) {
                if (T - e < tol) {
                    d3_add_in_place(position.point, d * (T - e));
                } else if (!any_plane) {
                    krv::rr_reportInfo(kAvoidingMinimumTube, "Attempting to avoid minimum tube problem in branch",
                                       named_branch, DB_Element());
                    d3_add_in_place(position.point, d * T);
                }
            }
        } else if (e < 2.0 * L + T) {
            if (2.0 * L + T - e < tol) {
                d3_add_in_place(position.point, d * (2.0 * L + T - e));
            } else if (std::abs(e - M) > tol && !any_plane) {
                krv::rr_reportInfo(kAvoidingMinimumTube, "Attempting to avoid minimum tube problem in branch",
                                   named_branch, DB_Element());
                double s = T;
                // Moving on by s raises the spacing from e to e + s. With L = 50, M = 100 and T =
                // 40: e = 30 gives s = 70 and a spacing of M; e = 80 gives s = 60 and e = 120
                // gives s = 40, leaving 140 and 160, enough for two bends and the tube. A spacing
                // already at M is left as it is.
                if (e < M) s = e + T - 2.0 * L < tol ? M - e : 2.0 * L - e + T;
                d3_add_in_place(position.point, d * s);
            }
        }
        if (singleFlatAxis()) {
            const D3_Vector f = alongFlatAxis(kEndsX) ? kEndsX : alongFlatAxis(kEndsY) ? kEndsY : kEndsZ;
            // The cross product with the flat axis keeps the new leg in the plane of the route.
            d = d.cross(f);
        } else if (ends_parallel(d, od)) {
            if (ends_parallel(d, kEndsZ)) {
                // A short axis is preferred, and the new leg is turned away from the other corner
                // on it below. Failing that, the axis with the larger extent wins, and a tie
                // between X and Y goes to Y.
                d = alongFlatAxis(kEndsX) || alongShortAxis(kEndsY) ? kEndsY : extentY() < extentX() ? kEndsX : kEndsY;
            } else if (ends_parallel(d, kEndsY)) {
                d = alongFlatAxis(kEndsX) || alongShortAxis(kEndsZ) ? kEndsZ : extentZ() < extentX() ? kEndsX : kEndsZ;
            } else {
                d = alongFlatAxis(kEndsY) || alongShortAxis(kEndsZ) ? kEndsZ : extentZ() < extentY() ? kEndsY : kEndsZ;
            }
        } else {
            const D3_Point C2 = position.point + d * L;
            const double f = std::abs(d.dot(W - C2));
            if (f < 2.0 * L && !any_plane) d3_add_in_place(position.point, d * std::max(T, 2.0 * L - f));
            // The two directions are not parallel here, so the product is not zero and stands
            // square to both.
            d = d.cross(od);
        }
        d = sign_matched(d, D);
        if (alongShortAxis(d)) {
            krv::rr_reportInfo(kAddingExtraBend, "Adding extra bend/elbow avoid overlapping bends/elbows",
                               named_branch, DB_Element());
            d = -d;
        }
        return true;
    }
    if (!anyAxisShort()) return false;
    if (alongShortAxis(d)) {
        const double g = d.dot(D);
        shift = g;
        // A gap that holds the tube is closed completely: g = 60 with T = 40 moves the end by 60
        // and brings the corners level on this axis. A smaller gap, such as g = 20, asks for T
        // instead.
        if (g >= T || std::abs(g) < kEndsZero) return false;
        shift = T;
        if (T - g < tol) return false;
        if (krv::rr_vectorsEqual(d, -od) || both_planes) return false;
        krv::rr_reportInfo(kAvoidingMinimumTube, "Avoiding minimum tube problem in branch", named_branch,
                           DB_Element());
        // k is false only when both ends face exactly the same way and g is below L. The end is
        // then moved by T + g: g = 20 and T = 40 give 60, which puts this corner 40 past the
        // other.
        const bool k = !(ends_exactly_equal(od, d) && g < L);
        if (k && M - 2.0 * L > tol) return false;
        shift = T + g;
        return k;
    }
    D3_Vector n;
    bool found = false;
    for (const D3_Vector& axis : {kEndsX, kEndsY, kEndsZ}) {
        if (alongShortAxis(axis) && !alongFlatAxis(axis)) {
            n = axis;
            found = true;
            break;
        }
    }
    if (!found) return false;
    secondBend = 1;
    n = sign_matched(n, D);
    if (restart_count_ < 1) n = -n;
    // secondBend is already set here, but the caller reads it only when the result is true.
    if (ends_parallel(n, od) && d.dot(D) > T) return false;
    krv::rr_reportInfo(kAddingExtraBend, "Adding extra bend/elbow to avoid overlapping bends/elbows", named_branch,
                       DB_Element());
    d3_add_in_place(position.point, d * L);
    d = n;
    return true;
}
