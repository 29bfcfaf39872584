/*
 * Finds the nearest loop around a loop by casting rays, and records the answer in the loop
 * records. TIDHS2 and TISHS2 walk the loops and call enclosing_loop, which takes a first ray from
 * GETMI2, casts it at the candidates with RAYLP2 and asks BADMI2 for another when the answer is
 * ambiguous. Each enclosing loop found shortens the ray for the candidates after it, so the last
 * one found is the nearest. The signs rely on the face lying to the right of a side in its loop's
 * direction, for outer loops and holes alike. Flags, links and the null hole chain are changed in
 * place in the shared work area.
 */
#include "geometry/planar/setops/z2q_inner_sort.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "geometry/planar/setops/z2q_loop_selection.h"
#include "geometry/planar/setops/z2q_loop_walks.h"
#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_primitives.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {
namespace {

constexpr double kTinyLength = 1e-8;
// The ray has this length until an enclosing loop is found, so it also limits how far away one can
// be.
constexpr double kFirstReach = 1e9;

// The edge's ends in the direction of its side 1: side 2's vertex, then side 1's.
struct EdgeEnds {
    double ax, ay, bx, by;
};
EdgeEnds edge_ends(int32_t edge) {
    const int32_t a = side_word(side2_of(edge), SideField::vertex);
    const int32_t b = side_word(side1_of(edge), SideField::vertex);
    return {vertex_x(a), vertex_y(a), vertex_x(b), vertex_y(b)};
}

// The point of the side's edge with weight wa on its start and wb on its
// end: along the chord, or for an arc at the weighted end angle.
void edge_point(int32_t edge, double wa, double wb, double& px, double& py) {
    const EdgeEnds e = edge_ends(edge);
    const int32_t centre = edge_word(edge, EdgeField::centre);
    if (centre == 0) {
        px = wa * e.ax + wb * e.bx;
        py = wa * e.ay + wb * e.by;
        return;
    }
    const double cx = vertex_x(centre);
    const double cy = vertex_y(centre);
    double a1 = 0.0, a2 = 0.0;
    int32_t quad = 0;
    ARCPAR(e.ax, e.ay, e.bx, e.by, cx, cy, a1, a2, quad);
    const double r = std::hypot(e.ax - cx, e.ay - cy);
    // Both callers pass weights that add up to 1. Weighting the angles instead of the coordinates
    // keeps the point on the circle.
    const double angle = wa * a1 + wb * a2;
    px = cx + r * std::cos(angle);
    py = cy + r * std::sin(angle);
}

// The side after this one in its loop, through the loop records a negative
// link names.
int32_t next_side_of_loop(int32_t side) {
    int32_t next = side_word(side, SideField::next);
    // A negative link names a loop record, whose first side carries the walk on. The hop limit
    // ends the walk when records lead to no side.
    for (int32_t hops = z2q_side_walk_limit(); next <= 0 && hops > 0; --hops) {
        next = loop_word(-next, LoopField::firstSide);
    }
    return next;
}

// The loop whose chain holds the twin of the side: the record the twin's
// chain leads back to; 0 when the walk runs out.
int32_t twin_loop_of(int32_t side) {
    int32_t link = twin_of(side);
    for (int32_t steps = z2q_work_area().lastEdge / 5; steps > 0; --steps) {
        // A link of zero or less ends the chain, and its negated value is the loop record.
        if (link <= 0) return -link;
        link = side_word(link, SideField::next);
    }
    return link <= 0 ? -link : 0;
}

void attach_hole(int32_t hole, int32_t outer) {
    loop_word(hole, LoopField::flags) |= kLoopHole;
    const int32_t first = loop_word(outer, LoopField::hole);
    // New holes go to the front, and the last one names its outer loop as a negative number.
    // Hanging 8 and then 12 on outer loop 40 gives the chain 12, 8, -40.
    loop_word(hole, LoopField::nextLoop) = first > 0 ? first : -outer;
    loop_word(outer, LoopField::hole) = hole;
}

void make_null_hole(int32_t hole) {
    Z2QWorkArea& w = z2q_work_area();
    loop_word(hole, LoopField::flags) |= kLoopNullHole;
    // Also added at the front. The chain ends in kFakeOuter, which both sorts put in the head
    // before their first loop.
    loop_word(hole, LoopField::nextLoop) = w.nullHoleHead;
    w.nullHoleHead = hole;
}

// What one sort asks of the candidates and does with its answer.
struct SortRules {
    // When true, holes count as enclosing loops too, and the loop on the other side of the
    // starting edge stays a candidate.
    bool one_object = false;
};

// The nearest loop enclosing L as its rays find it, with the retries of
// ambiguous rays; 0 for none.
int32_t enclosing_loop(int32_t first_loop, int32_t loop, const SortRules& rules) {
    const bool hole = (loop_word(loop, LoopField::flags) & kLoopHole) != 0;
    int32_t side = loop_word(loop, LoopField::firstSide);
    int32_t count = 0;
    double px = 0.0, py = 0.0, dx = 0.0, dy = 0.0;
    // Passing hole as the sense sends the ray away from the enclosed area: to the right of a
    // hole's side, to the left of an outer loop's.
    GETMI2(side, px, py, dx, dy, hole);
    int32_t best = 0;
    // After an ambiguity the scan tries the best loop so far first, then
    // goes on from the loop where the ray failed.
    int32_t resume_from = first_loop;
    int32_t try_first = 0;
    for (;;) {
        int32_t failed_at = 0;
        int32_t failed_result = kRayAmbiguous;
        // A chord too short to give a normal has no usable ray, so it goes straight to the retry.
        bool ambiguous = std::fabs(dx) < kTinyLength && std::fabs(dy) < kTinyLength;
        if (!ambiguous) {
            // A retry may have changed the side, so this is looked up for each ray. The twin's
            // loop contains the edge on which the ray starts and would otherwise answer
            // kRayStartsOnLoop.
            const int32_t twin = rules.one_object ? 0 : twin_loop_of(side);
            double reach = kFirstReach;
            best = 0;
            std::vector<int32_t> order;
            if (try_first != 0) order.push_back(try_first);
            for (int32_t m = resume_from; z2q_is_loop(m); m += kLoopSize) {
                if (m != try_first) order.push_back(m);
            }
            for (const int32_t m : order) {
                if (!z2q_loop_live(m) || m == loop || (twin != 0 && m == twin)) continue;
                const bool candidate_hole = (loop_word(m, LoopField::flags) & kLoopHole) != 0;
                if (candidate_hole && !rules.one_object) continue;
                int32_t result = kRayMisses;
                double nearest = reach;
                int32_t edge = 0;
                RAYLP2(px, py, dx, dy, reach, m, result, nearest, edge);
                // A hole's face lies outside it, so a ray leaving the area the hole encloses
                // enters the face. With the sign swapped, kRayLeavesFace means that the start was
                // enclosed, for holes as for outer loops.
                if (candidate_hole && (result == kRayLeavesFace || result == kRayEntersFace)) result = -result;
                if (z2q_tracing_tables()) {
                    Z2QLine line;
                    line << "Loop Outer IO" << loop << m << result;
                    line.write();
                }
                if (result == kRayAmbiguous || result == kRayStartsOnLoop) {
                    ambiguous = true;
                    failed_at = m;
                    failed_result = result;
                    break;
                }
                if (result == kRayLeavesFace) {
                    // From here on only a nearer crossing can replace this loop. A loop the ray
                    // enters does not enclose the start, so it leaves reach alone.
                    best = m;
                    reach = nearest;
                }
            }
        }
        if (!ambiguous) return best;
        ++count;
        if (z2q_tracing_tables()) {
            Z2QLine line;
            line << "NASTY HOLE" << loop << px << py << dx << dy << failed_at << failed_result;
            line.write();
        }
        // The first ray and eleven retries may fail. The twelfth failure returns the best loop of
        // the last scan, which can be 0.
        if (count > kMostAmbiguousRays) {
            if (z2q_work_area().trace.general > 0) {
                Z2QLine line;
                line << "REALLY NASTY HOLE" << loop << failed_at;
                line.write();
            }
            return best;
        }
        // Loops before the failure, other than the best one, are not cast again: they did not
        // enclose the start or gave way to a nearer loop. The best one is, because the new ray
        // needs its own distance to it.
        if (best != 0 && failed_at != 0) {
            try_first = best;
            resume_from = failed_at;
        } else {
            try_first = 0;
            resume_from = first_loop;
        }
        BADMI2(side, px, py, dx, dy, hole, count);
    }
}

void trace_assignment(int32_t loop, int32_t best) {
    if (!z2q_tracing_tables()) return;
    Z2QLine line;
    line << loop << " is a hole/island in" << best;
    line.write();
}

}  // namespace

void GETMI2(const int32_t& side, double& px, double& py, double& dx, double& dy, const bool& sense) {
    const Z2QFrame frame("GETMI2");
    const int32_t edge = edge_of_side(side);
    const EdgeEnds e = edge_ends(edge);
    edge_point(edge, 0.5, 0.5, px, py);
    const bool first = side == side1_of(edge);
    // The chord's normal to the right of the side's direction: edge (0,0) to (4,0) gives (0,-1)
    // for side 1 and (0,1) for side 2 once scaled, before sense is applied. At the middle of an
    // arc this normal runs along the radius.
    dx = first ? e.by - e.ay : e.ay - e.by;
    dy = first ? e.ax - e.bx : e.bx - e.ax;
    const double length = std::hypot(dx, dy);
    // A shorter vector stays unscaled, which avoids dividing by almost zero and lets
    // enclosing_loop recognise it by its size.
    if (length > kTinyLength) {
        dx /= length;
        dy /= length;
    } else if (z2q_tracing_tables()) {
        Z2QLine line;
        line << " length of vector is " << length;
        line.write();
    }
    if (!sense) {
        dx = -dx;
        dy = -dy;
    }
}

void BADMI2(int32_t& side, double& px, double& py, double& dx, double& dy, const bool& sense, const int32_t& count) {
    const Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("BADMI2");
    if (z2q_asserting()) ASIB2D(0, count, kMostAmbiguousRays, "BADMI2", "Nasty Count");
    const int32_t edge = edge_of_side(side);
    const EdgeEnds e = edge_ends(edge);
    const double chord = (e.bx - e.ax) * (e.bx - e.ax) + (e.by - e.ay) * (e.by - e.ay);
    // On a long enough edge, counts 1, 3, 4, 8 and 9 keep the side and direction and move only the
    // start toward the edge's end: weights 0.45 and 0.55 at count 1, 0.05 and 0.95 at count 9. The
    // other counts, and short chords at any count, go on to the next side, so one awkward edge
    // cannot use up the retries.
    const bool skipped = count == 2 || (count >= 5 && count <= 7);
    if (chord >= 4.0 * w.squaredTolerance && count < 10 && !skipped) {
        edge_point(edge, (10.0 - count) / 20.0, (10.0 + count) / 20.0, px, py);
        return;
    }
    side = next_side_of_loop(side);
    GETMI2(side, px, py, dx, dy, sense);
}

// Keeps the nearest crossing over the loop's sides; its sense tells whether the start lies inside.
// An edge first has to meet the ray's box, then its whole line or circle is crossed with the ray,
// and the crossing must fall in the edge's own box.
void RAYLP2(const double& px, const double& py, const double& dx, const double& dy, const double& reach,
            const int32_t& loop, int32_t& result, double& nearest, int32_t& edge) {
    const Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("RAYLP2");
    const double tol = w.linearTolerance;
    const double rx_min = dx >= 0.0 ? px - tol : px + reach * dx - tol;
    const double rx_max = dx >= 0.0 ? px + reach * dx + tol : px + tol;
    const double ry_min = dy >= 0.0 ? py - tol : py + reach * dy - tol;
    const double ry_max = dy >= 0.0 ? py + reach * dy + tol : py + tol;
    nearest = reach;
    int32_t previous = kRayMisses;
    result = kRayMisses;
    int32_t side = loop_word(loop, LoopField::firstSide);
    for (int32_t steps = z2q_side_walk_limit(); side > 0 && steps > 0 && z2q_is_side(side); --steps) {
        const int32_t here = side;
        // The link is read before the tests, because a continue below skips the rest of the body.
        side = side_word(side, SideField::next);
        const int32_t this_edge = edge_of_side(here);
        const EdgeEnds e = edge_ends(this_edge);
        double ex_min = 0.0, ex_max = 0.0, ey_min = 0.0, ey_max = 0.0;
        XYMIMA(e.ax, e.bx, ex_min, ex_max);
        XYMIMA(e.ay, e.by, ey_min, ey_max);
        edge = this_edge;
        if (!(ex_min < rx_max && ex_max > rx_min && ey_min < ry_max && ey_max > ry_min)) continue;
        // The box comes from the two ends alone, so it bounds an arc only while the arc stays
        // within one quadrant about its centre.
        const auto in_edge_box = [&](double g) {
            const double x = px + g * dx;
            const double y = py + g * dy;
            return x >= ex_min - tol && x <= ex_max + tol && y >= ey_min - tol && y <= ey_max + tol;
        };
        const int32_t centre = edge_word(this_edge, EdgeField::centre);
        double g = 0.0;
        double cx = 0.0, cy = 0.0;
        if (centre == 0) {
            const double wd = (e.by - e.ay) * dx - (e.bx - e.ax) * dy;
            if (std::fabs(wd) < kTinyLength) {
                if (LINDIS(px, py, e.ax, e.ay, e.bx, e.by) <= tol) continue;
                result = kRayAmbiguous;
                return;
            }
            // The direction is a unit vector, so g is a distance. From (0,0) along (1,0) against
            // the edge (3,-1) to (3,1), wd is 2, the numerator 6 and g 3.
            g = ((px - e.bx) * (e.ay - e.by) - (py - e.by) * (e.ax - e.bx)) / wd;
        } else {
            cx = vertex_x(centre);
            cy = vertex_y(centre);
            double r2 = 0.0;
            RADSQ(e.ax, e.ay, cx, cy, r2);
            // k is the distance along the ray to the point nearest the centre, and m the square of
            // half the chord the circle cuts from the ray. A graze, with m below the tolerance, is
            // passed over. With the centre 5 ahead and radius 2, s is 2 and the crossings lie at 3
            // and 7.
            const double k = -((px - cx) * dx + (py - cy) * dy);
            const double m = k * k - ((px - cx) * (px - cx) + (py - cy) * (py - cy) - r2);
            if (m < w.squaredTolerance) continue;
            const double s = std::sqrt(m);
            g = k + s;
            // The near crossing is taken if it is not behind the start and falls in this arc's
            // box; otherwise the far one goes on to the tests below.
            if (s - tol < k && in_edge_box(k - s)) g = k - s;
        }
        // Crossings up to tol beyond the nearest still pass, so that the tie test further down can
        // see them.
        if (!(g < nearest + tol && g > -tol && in_edge_box(g))) continue;
        if (std::fabs(g) < tol) {
            result = kRayStartsOnLoop;
            return;
        }
        double ux = 0.0, uy = 0.0;
        if (centre == 0) {
            ux = e.bx - e.ax;
            uy = e.by - e.ay;
        } else {
            // The radius at the crossing turned a quarter clockwise, along the chord.
            ux = py + g * dy - cy;
            uy = -(px + g * dx - cx);
            // Within one quadrant the tangent stays within 45 degrees of the chord, so the sign of
            // this product shows whether it points from the edge's start to its end.
            if (ux * (e.bx - e.ax) + uy * (e.by - e.ay) < 0.0) {
                ux = -ux;
                uy = -uy;
            }
        }
        // Side 2 runs from the edge's end back to its start, so its direction is the reverse.
        if (here != side1_of(this_edge)) {
            ux = -ux;
            uy = -uy;
        }
        // For a ray along (1,0) and a side going up, (0,1), the value is 1: the face on the side's
        // right lies ahead, and the ray enters it.
        const int32_t sense = uy * dx - ux * dy > 0.0 ? kRayEntersFace : kRayLeavesFace;
        // Opposite senses at one distance, as at a corner the ray only touches, do not tell inside
        // from outside; equal senses are accepted as one crossing. Until a crossing is kept,
        // previous is kRayMisses, so any crossing within tol of reach, where an earlier loop may
        // have been crossed, is ambiguous as well.
        if (sense != previous && std::fabs(g - nearest) <= tol) {
            result = kRayAmbiguous;
            return;
        }
        nearest = g;
        previous = sense;
        result = sense;
    }
}

void TIDHS2(const int32_t& first_loop) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("TIDHS2", &w.errorWord);
    w.nullHoleHead = kFakeOuter;
    const int32_t first = std::max(first_loop, 1);
    const SortRules rules{false};
    for (int32_t loop = first; z2q_is_loop(loop); loop += kLoopSize) {
        if (!z2q_loop_live(loop)) continue;
        const int32_t flags = loop_word(loop, LoopField::flags);
        const bool hole = (flags & kLoopHole) != 0;
        // An outer loop is sorted only when it is unchanged and already carries a membership bit;
        // holes are sorted whatever these flags say.
        if (!hole && ((flags & kChanged) != 0 || (flags & kMembership) == 0)) continue;
        if (loop_word(loop, LoopField::firstSide) <= 0) continue;
        const int32_t best = enclosing_loop(first, loop, rules);
        trace_assignment(loop, best);
        if (hole) {
            if (best == 0) {
                make_null_hole(loop);
            } else {
                attach_hole(loop, best);
            }
        } else if (best != 0) {
            // The enclosing loop's membership bits are added to the loop's own, and none are
            // cleared.
            loop_word(loop, LoopField::flags) |= loop_word(best, LoopField::flags) & kMembership;
        }
    }
}

void TISHS2(const int32_t& first_loop) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("TISHS2", &w.errorWord);
    w.nullHoleHead = kFakeOuter;
    const int32_t first = std::max(first_loop, 1);
    const SortRules rules{true};
    // Outer loops come first, so one lying directly inside another outer loop goes to DELLP2
    // before the second pass hangs holes. An outer loop inside a hole has that hole as its nearest
    // loop and is kept.
    for (const bool holes : {false, true}) {
        for (int32_t loop = first; z2q_is_loop(loop); loop += kLoopSize) {
            if (!z2q_loop_live(loop)) continue;
            const bool hole = (loop_word(loop, LoopField::flags) & kLoopHole) != 0;
            if (hole != holes || loop_word(loop, LoopField::firstSide) <= 0) continue;
            const int32_t best = enclosing_loop(first, loop, rules);
            trace_assignment(loop, best);
            const bool best_outer = best != 0 && (loop_word(best, LoopField::flags) & kLoopHole) == 0;
            if (!hole) {
                if (best_outer) DELLP2(loop);
            } else if (best_outer) {
                attach_hole(loop, best);
            } else {
                // Reached when nothing encloses the hole, and also when its nearest enclosing loop
                // is another hole.
                make_null_hole(loop);
            }
        }
    }
}

}  // namespace krv
