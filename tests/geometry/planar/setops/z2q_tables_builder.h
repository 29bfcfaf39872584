#pragma once
// Test and benchmark code only: puts objects of straight closed curves into
// the set-operation tables through the library's driver, builds loops by
// hand where a test needs a shape the driver would tidy away, and runs the
// two-object operation's phases on them one by one.
#include <cmath>
#include <string>
#include <vector>

#include "geometry/planar/setops/z2q_driver.h"
#include "geometry/planar/setops/z2q_edge_cutting.h"
#include "geometry/planar/setops/z2q_edge_intersection.h"
#include "geometry/planar/setops/z2q_geometry.h"
#include "geometry/planar/setops/z2q_knitting.h"
#include "geometry/planar/setops/z2q_loop_walks.h"
#include "geometry/planar/setops/z2q_set_operation.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_work_area.h"

namespace krv::testing {

using Z2QCurve = std::vector<Z2QPoint>;

inline bool z2q_usable(const Z2QPoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= 1e150 && std::fabs(p.y) <= 1e150;
}

// Appends one closed curve of straight spans to the object being built,
// through the driver; false for a point that is not finite or whose square
// would overflow, before anything is stored, or when the driver refuses.
inline bool append_kcurve(const Z2QCurve& points) {
    for (const Z2QPoint& p : points)
        if (!z2q_usable(p)) return false;
    if (points.empty()) return false;
    int32_t error = 0;
    NKCGM2(error);
    for (const Z2QPoint& p : points) {
        double x = p.x;
        double y = p.y;
        NSPGM2(x, y, 0.0, error);
        if (error != 0) return false;
    }
    EKCGM2(error);
    return error == 0;
}

// Stacks a new object of the given curves; false when a point is refused.
inline bool append_object(const std::vector<Z2QCurve>& curves) {
    for (const Z2QCurve& c : curves)
        for (const Z2QPoint& p : c)
            if (!z2q_usable(p)) return false;
    int32_t error = 0;
    NOBGM2(error);
    if (error != 0) return false;
    for (const Z2QCurve& c : curves)
        if (!append_kcurve(c)) return false;
    EOBGM2(error);
    return true;
}

// A closed loop of spans through the points, span i an arc about centres[i]
// when centres are given (a centre whose x is NaN makes that span
// straight); answers the loop. Sides 1 carry the chain, sides 2
// are deleted, as the object builder leaves them.
inline int32_t hand_loop(const std::vector<Z2QPoint>& points, const std::vector<Z2QPoint>& centres = {}) {
    std::vector<int32_t> arc_centres;
    for (const Z2QPoint& c : centres) arc_centres.push_back(std::isnan(c.x) ? 0 : z2q_new_vertex(c.x, c.y));
    const int32_t loop = z2q_new_loop();
    std::vector<int32_t> vertices;
    for (const Z2QPoint& p : points) vertices.push_back(z2q_new_vertex(p.x, p.y));
    int32_t previous = -loop;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int32_t e = z2q_new_edge(arc_centres.empty() ? 0 : arc_centres[i]);
        const int32_t side = side1_of(e);
        side_word(side, SideField::vertex) = vertices[(i + 1) % points.size()];
        side_word(side2_of(e), SideField::vertex) = vertices[i];
        side_word(side2_of(e), SideField::flags) = kDeleted;
        side_word(side, SideField::previous) = previous;
        side_word(side, SideField::next) = -loop;
        if (previous > 0) {
            side_word(previous, SideField::next) = side;
        } else {
            loop_word(loop, LoopField::firstSide) = side;
        }
        loop_word(loop, LoopField::lastSide) = side;
        previous = side;
    }
    return loop;
}

// The square of side 10 with its lower-left corner at (x, y), clockwise.
inline Z2QCurve square(double x, double y, double side = 10.0) {
    return {{x, y}, {x, y + side}, {x + side, y + side}, {x + side, y}};
}


// The intersection phase of the two-object operation on the top two objects
// as a plain loop: every live edge of the lower object against every live
// edge of the top one. The library's phase must give the same records.
inline void run_edge_intersections() {
    const Z2QWorkArea& w = z2q_work_area();
    const int32_t first_a = w.objects[static_cast<std::size_t>(w.objectCount - 2)].firstEdge;
    const int32_t first_b = w.objects[static_cast<std::size_t>(w.objectCount - 1)].firstEdge;
    for (int32_t a = first_a; a < first_b; a += kEdgeSize) {
        if (!z2q_live_edge(a)) continue;
        INTS2(a);
        for (int32_t b = first_b; b <= w.lastEdge; b += kEdgeSize)
            if (z2q_live_edge(b)) INT2D(b);
    }
}


// Each live outer loop as "membership:sides" with its holes in brackets.
inline std::string z2q_result_loops() {
    std::string text;
    const auto describe = [](int32_t loop) {
        int32_t sides = 0;
        z2q_for_each_side(loop, [&](int32_t) { ++sides; });
        const int32_t flags = loop_word(loop, LoopField::flags);
        std::string kind = (flags & kInA) != 0 ? "A" : "";
        if ((flags & kInB) != 0) kind += "B";
        return (kind.empty() ? "-" : kind) + ":" + std::to_string(sides);
    };
    for (int32_t loop = 1; z2q_is_loop(loop); loop += kLoopSize) {
        if (!z2q_loop_live(loop) || (loop_word(loop, LoopField::flags) & kLoopHole) != 0) continue;
        text += describe(loop);
        for (int32_t hole = loop_word(loop, LoopField::hole); hole > 0; hole = loop_word(hole, LoopField::nextLoop)) {
            text += z2q_loop_live(hole) ? " [" + describe(hole) + "]" : " [deleted]";
        }
        text += "; ";
    }
    return text;
}

// Prepares the top two objects for a two-object operation.
inline void prepare_operands() {
    const Z2QWorkArea& w = z2q_work_area();
    const ObjectEntry a = w.objects[static_cast<std::size_t>(w.objectCount - 2)];
    const ObjectEntry b = w.objects[static_cast<std::size_t>(w.objectCount - 1)];
    SIN2D(a.firstLoop, b.firstLoop, a.firstEdge);
}

// True for a live intersection record whose kind is an overlap (or not).
inline bool z2q_live_record(int32_t r, bool overlap) {
    const int32_t flags = intersection_word(r, IntersectionField::flags);
    return (flags & kDeleted) == 0 && ((flags & kKindMask) != 0) == overlap;
}

// The two-object operation's phases from the intersections through the
// knitting and the loop-circuit check, on the top two objects; `after` runs after each
// phase.
template <typename After>
void run_intersect_and_merge(After after) {
    prepare_operands();
    const Z2QWorkArea& w = z2q_work_area();
    z2q_intersect_objects(w.objects[static_cast<std::size_t>(w.objectCount - 2)].firstEdge,
                          w.objects[static_cast<std::size_t>(w.objectCount - 1)].firstEdge);
    after("intersections");
    for (int32_t r = 1; r <= z2q_work_area().lastIntersection; r += kIntersectionSize)
        if (z2q_live_record(r, true)) CHCOL2(r);
    after("colinear chop");
    for (int32_t r = 1; r <= z2q_work_area().lastIntersection; r += kIntersectionSize) {
        if (!z2q_live_record(r, true)) continue;
        COLMG2(r);
        intersection_word(r, IntersectionField::flags) |= kDeleted;
    }
    after("colinear merge");
    for (int32_t r = 1; r <= z2q_work_area().lastIntersection && z2q_work_area().errorWord == 0; r += kIntersectionSize)
        if (z2q_live_record(r, false)) PRCIN2(r);
    after("normal merge");
    const int32_t first_loop = z2q_work_area().objects[static_cast<std::size_t>(z2q_work_area().objectCount - 2)].firstLoop;
    KNIT2D(first_loop);
    after("knitting");
    if (z2q_work_area().trace.assertionLevel > 0) ASCL2D(first_loop);
}

inline void run_intersect_and_merge() {
    run_intersect_and_merge([](const char*) {});
}

}  // namespace krv::testing
