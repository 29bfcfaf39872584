/*
 * Walks chains of sides, counts arrivals at each vertex and, at the third arrival, pairs the sides
 * that meet there differently. KNIT2D drives the passes: a walk that tries a flip ends its pass,
 * because new links can change which sides form a chain, and the next pass starts with cleared
 * marks and counts. The list of bad vertices outlives the passes, and its signs choose between a
 * first flip, a flip back and leaving the vertex alone. FLIP2D collects the whole star before it
 * relinks anything, so a star it refuses is not relinked.
 */
#include "geometry/planar/setops/z2q_knitting.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_vertex_merge.h"
#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {

namespace {

// A star of exactly this many arriving sides is still accepted if it closes with the last of them.
constexpr std::size_t kMaxStar = 8;

void knit_report(std::string_view text) {
    if (z2q_asserting()) z2q_write_line(text);
}

template <typename... Items>
void knit_report_items(const Items&... items) {
    if (!z2q_asserting()) return;
    Z2QLine line;
    (line << ... << items);
    line.write();
}

// Loop records start at 1 and lie kLoopSize apart, so the division gives consecutive slots from 0
// for the marks.
std::size_t loop_entry(int32_t loop) { return static_cast<std::size_t>(loop / kLoopSize); }

enum class PassEnd { complete, restart, failed };

}  // namespace

bool FLIP2D(const int32_t& side) {
    const Z2QFrame frame("FLIP2D");
    const int32_t v = side_word(side, SideField::vertex);
    std::vector<int32_t> incoming, outgoing;
    bool failed = false;
    // Goes round the vertex: from an arriving side to the side that follows it, then to that one's
    // twin, which must arrive at the same vertex. The circle is closed when the twin is the
    // starting side.
    for (int32_t in = side;;) {
        const int32_t out = z2q_resolved_next(in);
        if (out <= 0 || side_word(twin_of(out), SideField::vertex) != v) {
            knit_report("Assertion Failed: wrong vertex in FLIP2D");
            knit_report_items("Argument to FLIP2D:", side);
            failed = true;
            break;
        }
        incoming.push_back(in);
        outgoing.push_back(out);
        if (twin_of(out) == side) break;
        if (incoming.size() >= kMaxStar) {
            knit_report("Assertion Failed: order too great in FLIP2D");
            failed = true;
            break;
        }
        in = twin_of(out);
    }
    // Two pairs cannot be rotated: for k = 2 the index below gives each side its present partner.
    // For k = 1 the index would wrap below zero.
    if (!failed && incoming.size() < 3) {
        knit_report("Assertion Failed: order too small in FLIP2D");
        failed = true;
    }
    bool incomplete = false;
    if (!failed) {
        const std::size_t k = incoming.size();
        Z2QFreeEnds ends;
        // outgoing[j - 1] is the twin of incoming[j], so linking to it would turn straight back;
        // the one before it is taken. With k = 3, arriving sides 0, 1, 2 get leaving sides 1, 2,
        // 0. Flipping the new star again yields the old pairing, which is how KNIT2D undoes a
        // flip.
        for (std::size_t j = 0; j < k; ++j) SLINK2(incoming[j], outgoing[(j + k - 2) % k], ends);
        if (!ends.to.empty() || !ends.from.empty()) {
            knit_report("Assertion failed, SLINK incomplete in FLIP2D");
            incomplete = true;
        }
    }
    if ((failed || incomplete) && z2q_asserting()) {
        for (std::size_t j = 0; j < incoming.size(); ++j) {
            Z2QLine line;
            line << static_cast<int32_t>(j + 1) << ":" << incoming[j] << outgoing[j];
            line.write();
            DMPED2(edge_of_side(incoming[j]));
        }
        ASFL2D();
    }
    return !failed;
}

bool KNIT2D(const int32_t& first_loop) {
    const Z2QFrame frame("KNIT2D");
    Z2QWorkArea& w = z2q_work_area();
    std::vector<char> marks;
    std::vector<int32_t> counts;
    std::vector<int32_t> bad;  // vertex numbers: positive flipped once, negative left alone
    bool success = false;
    const auto fail = [&](auto... items) {
        knit_report_items(items...);
        return PassEnd::failed;
    };
    // One walk of a loop from its first side; a tangled vertex ends the pass.
    const auto walk = [&](int32_t loop, bool& flipped) {
        // Arrivals count for one walk only, so a vertex shared by several separate loops is not
        // taken for a tangled one.
        std::fill(counts.begin(), counts.end(), 0);
        const int32_t limit = 2 * (w.lastEdge / kEdgeSize + 1);
        int32_t current = loop_word(loop, LoopField::firstSide);
        for (int32_t steps = 0;;) {
            // A negative link names a loop record. The loop's own record closes the walk; another
            // record belongs to the same chain and is entered through its first side. Its mark
            // keeps the pass from starting there later, and a second entry fails.
            while (current < 0) {
                if (current == -loop) return PassEnd::complete;
                if (!z2q_is_loop(-current))
                    return fail("Assertion failed: reentering loop ", -current, " in KNIT2D");
                if (marks[loop_entry(-current)] != 0)
                    return fail("Assertion failed: reentering loop ", -current, " in KNIT2D");
                marks[loop_entry(-current)] = 1;
                current = loop_word(-current, LoopField::firstSide);
            }
            if (current == 0 || !z2q_is_side(current)) return PassEnd::complete;
            const int32_t vertex = side_word(current, SideField::vertex);
            const std::size_t entry = static_cast<std::size_t>(std::max(vertex, 0) / kVertexSize);
            if (entry < counts.size() && ++counts[entry] >= 3) {
                flipped = true;
                // The entry in bad picks the step: absent means flip, positive means flip back,
                // negative means walk on. In the last case flipped stays set, so the pass cannot
                // count as a success.
                const auto found = std::find_if(bad.begin(), bad.end(), [&](int32_t b) { return std::abs(b) == vertex; });
                if (found != bad.end() && *found > 0) {
                    if (!FLIP2D(current)) return fail("Assertion failed: unflip ", current, " failed in KNIT2D");
                    *found = -vertex;
                    return PassEnd::restart;
                }
                if (found == bad.end()) {
                    if (bad.size() >= static_cast<std::size_t>(kMaxBadVertices))
                        return fail("Assertion failed: too many ", "bad vertices in KNIT2D");
                    // A star that refuses the flip is entered as negative at once, so later passes
                    // do not try it again.
                    bad.push_back(FLIP2D(current) ? vertex : -vertex);
                    return PassEnd::restart;
                }
            }
            current = side_word(current, SideField::next);
            if (++steps > limit) return fail("Assertion failed: infinite loop bad vertices in KNIT2D", loop);
        }
    };
    // Set to restart so that the first pass runs. Flipping 32 vertices twice gives at most 64
    // restarts, which the bound of 66 passes covers.
    PassEnd end = PassEnd::restart;
    // Every restart follows a flip, and each vertex is flipped at most twice.
    for (int32_t passes = 0; end == PassEnd::restart && passes <= 2 * kMaxBadVertices + 1; ++passes) {
        marks.assign(static_cast<std::size_t>(std::max(w.lastLoop, 0) / kLoopSize + 1), 0);
        counts.assign(static_cast<std::size_t>(std::max(w.lastVertex, 0) / kVertexSize + 1), 0);
        bool flipped = false;
        end = PassEnd::complete;
        for (int32_t loop = std::max(first_loop, 1); z2q_is_loop(loop); loop += kLoopSize) {
            if ((loop_word(loop, LoopField::flags) & kDeleted) != 0 || marks[loop_entry(loop)] != 0) continue;
            marks[loop_entry(loop)] = 1;
            end = walk(loop, flipped);
            if (end != PassEnd::complete) break;
        }
        if (end == PassEnd::complete) {
            // A flip attempt ends its pass early, so flipped is set here only when a vertex
            // already given up was reached a third time.
            success = !flipped;
            if (flipped) {
                knit_report("Assertion failed: knitting too tangled in KNIT2D");
                end = PassEnd::failed;
            }
        }
    }
    if (!success && z2q_asserting()) ASFL2D();
    return success;
}

}  // namespace krv
