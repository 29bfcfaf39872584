/*
 * Rebuilds the links between sides at a vertex where edges meet or cross. ENDMG2 walks the links
 * to gather the sides around the vertex, sorts them in clock order and joins each arriving side to
 * the next leaving one. MIDMG2 handles a crossing of two cut edges: it links the four arriving
 * sides directly when the crossing is clear, and hands touching or nearly parallel cases to
 * ENDMG2. New links run through connector loops added to the shared tables.
 */
#include "geometry/planar/setops/z2q_vertex_merge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/planar/setops/z2q_clock_order.h"
#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {

namespace {

// The side that arrives at the vertex along the edge, and the one that leaves.
std::pair<int32_t, int32_t> star_pair(int32_t edge, bool at_finish) {
    return at_finish ? std::pair{side1_of(edge), side2_of(edge)} : std::pair{side2_of(edge), side1_of(edge)};
}

void report_free_ends(std::size_t order, const Z2QFreeEnds& ends) {
    Z2QLine head;
    head << "Assertion Failed: free ends in ENDMG2 " << "(Order " << static_cast<int32_t>(order) << ")";
    head.write();
    Z2QLine to;
    to << "To   (" << static_cast<int32_t>(ends.to.size()) << "): ";
    for (int32_t s : ends.to) to << s;
    to.write();
    Z2QLine from;
    from << "From (" << static_cast<int32_t>(ends.from.size()) << "): ";
    for (int32_t s : ends.from) from << s;
    from.write();
    ASFL2D();
}

}  // namespace

void ENDMG2(const int32_t& e1, const bool& at_finish1, const int32_t& e2, const bool& at_finish2, const int32_t& v) {
    const Z2QFrame frame("ENDMG2");
    auto [in, out] = star_pair(e1, at_finish1);
    bool second_pending = e2 != 0;
    std::vector<int32_t> arriving, leaving;
    // Each turn adds a side of the star, so a walk longer than the table's
    // sides has met a link cycle.
    for (int32_t steps = z2q_side_walk_limit();; --steps) {
        if (steps <= 0) {
            // The error word also keeps the linking loop below from running, so the links stay as
            // they were.
            z2q_work_area().errorWord = kZ2QBadLink;
            break;
        }
        // A side's vertex word names the vertex it arrives at. If the leaving side already ends at
        // v, the pair is the wrong way round and is swapped; otherwise v is recorded as the end of
        // the arriving side.
        if (side_word(in, SideField::vertex) != v) {
            if (side_word(out, SideField::vertex) == v) {
                std::swap(in, out);
                if (z2q_asserting()) {
                    Z2QLine line;
                    line << "Assertion failed: ENDMG2 trying to put the " << "same vertex at both ends";
                    line.write();
                    ASFL2D();
                }
            } else {
                side_word(in, SideField::vertex) = v;
                if (z2q_asserting()) ASNS2D(in, "PUT.ENDV");
            }
        }
        // The new side goes into the first gap between neighbours where the clock test fails, or
        // at the end if there is none; the first two sides need no test. Both lists take the same
        // position, because equal indexes must stay the two sides of one edge.
        std::size_t position = arriving.size();
        for (std::size_t k = 0; k + 1 < arriving.size(); ++k) {
            if (!CLOCKS(arriving[k], arriving[k + 1], in)) {
                position = k + 1;
                break;
            }
        }
        arriving.insert(arriving.begin() + static_cast<std::ptrdiff_t>(position), in);
        leaving.insert(leaving.begin() + static_cast<std::ptrdiff_t>(position), out);
        const int32_t m = z2q_resolved_next(in);
        if (m == 0) break;
        in = twin_of(m);
        out = m;
        if (std::find(arriving.begin(), arriving.end(), in) == arriving.end()) continue;
        // The first star has closed on itself. The walk turns once to e2, and stops if that edge
        // was already met.
        if (!second_pending) break;
        second_pending = false;
        std::tie(in, out) = star_pair(e2, at_finish2);
        if (std::find(arriving.begin(), arriving.end(), in) != arriving.end()) break;
    }
    Z2QFreeEnds ends;
    const std::size_t n = arriving.size();
    // Each arriving side continues with the next entry's leaving side, wrapping at the end: with
    // three entries 0 goes to 1, 1 to 2 and 2 to 0. A lone edge turns back along its own other
    // side. Links already right are skipped, which saves a connector.
    for (std::size_t k = 0; k < n && z2q_work_area().errorWord == 0; ++k) {
        const int32_t a = arriving[k];
        const int32_t b = leaving[(k + 1) % n];
        if (z2q_resolved_next(a) != b) SLINK2(a, b, ends);
    }
    if (z2q_asserting() && (!ends.to.empty() || !ends.from.empty())) report_free_ends(n, ends);
}

void MIDMG2(const int32_t& first1, const int32_t& second1, const int32_t& first2, const int32_t& second2) {
    const Z2QFrame frame("MIDMG2");
    const int32_t a1 = side1_of(first1), b1 = side2_of(second1);
    const int32_t a2 = side1_of(first2), b2 = side2_of(second2);
    const int32_t v = side_word(a1, SideField::vertex);
    bool flag = false;
    // If both pieces of the second edge lie on the same side of the first, the edges touch without
    // crossing.
    const bool touching = STOUCH(a1, b2, flag) || CLOCKS(a1, b1, a2) == CLOCKS(a1, b1, b2);
    double d1x = 0.0, d1y = 0.0, d2x = 0.0, d2y = 0.0;
    if (!touching) {
        SIDTAN(a1, d1x, d1y);
        SIDTAN(b2, d2x, d2y);
    }
    const double m = std::sqrt((d1x * d1x + d1y * d1y) * (d2x * d2x + d2y * d2y));
    const double c = d1x * d2y - d1y * d2x;
    // c / m is the sine of the angle between the tangents; m is tested first to avoid dividing by
    // nearly zero.
    if (touching || m < 1e-8 || std::fabs(c / m) < 1e-8) {
        ENDMG2(first1, true, first2, true, v);
        return;
    }
    int32_t connectors[4] = {};
    for (int32_t& connector : connectors) {
        // All four connectors are made before a side is threaded, so a failure here leaves the
        // existing links untouched.
        connector = z2q_new_loop();
        if (connector == 0) return;
    }
    z2q_thread_in(a1, connectors[0]);
    z2q_thread_in(a2, connectors[1]);
    z2q_thread_in(b2, connectors[2]);
    z2q_thread_in(b1, connectors[3]);
    const int32_t outs[2][4] = {
        {side1_of(second2), side2_of(first1), side1_of(second1), side2_of(first2)},
        {side2_of(first2), side1_of(second1), side2_of(first1), side1_of(second2)},
    };
    // The sign of c tells which way the second edge crosses. For a positive c, a1 goes on along
    // second2; for a negative one it turns back along first2.
    const auto& out = outs[c >= 0.0 ? 0 : 1];
    for (int k = 0; k < 4; ++k) z2q_thread_out(out[k], connectors[k]);
}

}  // namespace krv
