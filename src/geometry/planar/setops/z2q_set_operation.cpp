/*
 * Combines two objects held as index-linked loops, sides and edges in the shared work area. SIN2D
 * prepares the tables: it empties the intersection chains, marks loops and sides as A or B and
 * builds the twin loops through z2q_twin_loop. SET2D handles the cycle trigger of the trace and
 * passes on to run_phases, which finds the intersections, cuts and re-links at them, sorts and
 * deletes loops, and finally compacts the tables. Each phase works on what the one before left in
 * the work area, so their order is fixed. Failures travel in the error word, not in return values.
 */
#include "geometry/planar/setops/z2q_set_operation.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "geometry/planar/setops/z2q_chain_editing.h"
#include "geometry/planar/setops/z2q_edge_cutting.h"
#include "geometry/planar/setops/z2q_edge_intersection.h"
#include "geometry/planar/setops/z2q_edge_tidy.h"
#include "geometry/planar/setops/z2q_inner_sort.h"
#include "geometry/planar/setops/z2q_knitting.h"
#include "geometry/planar/setops/z2q_loop_selection.h"
#include "geometry/planar/setops/z2q_loop_tidy.h"
#include "geometry/planar/setops/z2q_loop_walks.h"
#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_printouts.h"
#include "geometry/planar/setops/z2q_span_intersections.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {
namespace {


// The mask of the faces each operation keeps.
int32_t mask_of(int32_t op) {
    switch (op) {
        case kZ2QLowerMinusTop: return kInA;
        case kZ2QTopMinusLower: return kInB;
        case kZ2QIntersection: return kInA | kInB;
        // Union ends here as well, so 0 does not identify it; run_phases tells DLTE2D about a
        // union through a separate argument.
        default: return 0;
    }
}

// After each phase: the structure check when it is on, and for a triggered
// call the progress line and the tables.
class PhaseReport {
public:
    explicit PhaseReport(bool triggered) : triggered_(triggered) {}
    void after(std::string_view label, std::string_view progress, bool intersections) const {
        // An empty label leaves out the structure check and an empty progress text leaves out the
        // tables, so a phase can ask for either one alone. ASDS2D is reached only when its trace
        // level is on.
        if (!label.empty() && z2q_work_area().trace.dataStructureLevel > 0 && !ASDS2D()) {
            z2q_write_line(std::string("In SET2D:: ") + std::string(label));
        }
        if (!triggered_ || progress.empty()) return;
        z2q_write_line(progress);
        DMPLP2(0);
        if (intersections) DMPIN2(0);
    }

private:
    bool triggered_;
};

bool live_record(int32_t record, bool overlap) {
    const int32_t flags = intersection_word(record, IntersectionField::flags);
    // A record is an overlap when any of its kind bits is set: flags 0x13 have kind 3 and count as
    // an overlap, flags 0x10 have kind 0 and are a simple crossing at the start of edge 1.
    return (flags & kDeleted) == 0 && ((flags & kKindMask) != 0) == overlap;
}

template <typename Visit>
void each_record(Visit visit) {
    for (int32_t r = 1; z2q_is_intersection(r); r += kIntersectionSize) visit(r);
}

}  // namespace

void z2q_chop_overlaps() {
    each_record([](int32_t r) {
        if (live_record(r, true)) CHCOL2(r);
    });
}

void z2q_merge_overlaps() {
    each_record([](int32_t r) {
        if (!live_record(r, true)) return;
        COLMG2(r);
        // Marked after COLMG2, which thus still receives a live record; from here on live_record
        // answers false for it whichever kind is asked for.
        intersection_word(r, IntersectionField::flags) |= kDeleted;
    });
}

bool z2q_merge_crossings(bool stop_on_error) {
    const Z2QWorkArea& w = z2q_work_area();
    for (int32_t r = 1; z2q_is_intersection(r); r += kIntersectionSize) {
        if (live_record(r, false)) PRCIN2(r);
        // Tested after every record, live or not, so an error word already set on entry stops the
        // walk at the first record. With no records at all the answer is true whatever the error
        // word holds.
        if (stop_on_error && w.errorWord != 0) return false;
    }
    return true;
}

namespace {

void run_phases(int32_t op, int32_t first_loop, int32_t first_edge_a, int32_t first_edge_b, bool triggered) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("SET2D ", &w.errorWord);
    const PhaseReport report(triggered);
    int32_t edge = first_edge_a;
    while (z2q_is_edge(edge) && !z2q_live_edge(edge)) edge += kEdgeSize;
    // Without a live edge from first_edge_a onwards none of the phases runs, loop deletion
    // included; the closing printouts below still do.
    if (z2q_is_edge(edge)) {
        z2q_intersect_objects(edge, first_edge_b);
        if (z2q_tracing_tables()) INTDMP();
        report.after("post intersect", "set2d---intersections done", true);
        // All overlaps are chopped before the first is merged, and crossings come last, so that
        // merging meets overlaps that already cover whole edges.
        z2q_chop_overlaps();
        report.after("post colinear chop", "set2d---colinear chopped", true);
        z2q_merge_overlaps();
        report.after("post colinear merge", "set2d---colinear merged", true);
        z2q_merge_crossings(false);
        report.after("post normal merge", "set2d---all intersections merged", true);
        KNIT2D(first_loop);
        report.after("post knitting", "", false);
        if (z2q_asserting()) ASCL2D(first_loop);
        TYLPS2(first_loop);
        report.after("post loop tidy", "set2d---loops tidied", false);
        TIDHS2(first_loop);
        report.after("post inners-sort", "set2d---inners sorted", false);
        // Op 2 passes kInA and 0, op 4 passes kInA | kInB and 0, and a union passes an empty mask
        // and 1.
        DLTE2D(first_loop, mask_of(op), op == kZ2QUnion ? 1 : 0);
        report.after("post loop delete", "set2d---loops deleted", false);
        TYEDS2(first_edge_a);
        report.after("post edge tidy", "set2d---edges tidied", false);
        CONED2(first_loop);
        report.after("post straight-concat", "set2d---straights concatenated", false);
        // The intersection records are linked to edges by index, so they are emptied before the
        // two compacting calls below can change those indices.
        z2q_empty_intersections();
        LOOSH2(first_loop);
        EDGSH2(first_edge_a);
        report.after("", "set2d---kestro compacted", false);
    }
    if (z2q_tracing_tables()) DUMP2D(first_loop);
    if (w.trace.triggerCycle != 0) {
        z2q_write_line("set2d:: results:");
        PRLPS2(first_loop);
    }
    if (w.trace.kcurveLevel > 0) KCOUT2(first_loop);
    if (w.trace.dataStructureLevel > 0 && !ASDS2D()) z2q_write_line("In SET2D:: at exit");
}

}  // namespace

// For sides s1, s2, s3 with twins t1, t2, t3, the first step makes t1 the twin loop's last side,
// the next ones put t2 before t1 and t3 before t2, and the end makes t3 the first side: the twin
// loop runs t3, t2, t1.
void z2q_twin_loop(int32_t loop, int32_t twin, int32_t member, int32_t twin_flags) {
    int32_t side = loop_word(loop, LoopField::firstSide);
    int32_t linked = 0;
    // The chain normally ends at the negative link back to its loop; the step limit ends a chain
    // that never gets there.
    for (int32_t steps = z2q_side_walk_limit(); side > 0 && steps > 0 && z2q_is_side(side); --steps) {
        int32_t& side_flags = side_word(side, SideField::flags);
        side_flags = (side_flags & ~kObjectBits) | member;
        const int32_t other = twin_of(side);
        // Assigned whole, unlike the side's own flags above: CSPGM2 stores an edge's second side
        // as deleted, and this brings it to life.
        side_word(other, SideField::flags) = twin_flags;
        if (linked == 0) {
            side_word(other, SideField::next) = -twin;
            loop_word(twin, LoopField::lastSide) = other;
        } else {
            side_word(other, SideField::next) = linked;
            side_word(linked, SideField::previous) = other;
        }
        linked = other;
        side = side_word(side, SideField::next);
    }
    // For a loop without sides the twin record is left untouched.
    if (linked == 0) return;
    side_word(linked, SideField::previous) = -twin;
    loop_word(twin, LoopField::firstSide) = linked;
}

void SIN2D(const int32_t& first_loop_a, const int32_t& first_loop_b, const int32_t& first_edge_a) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("SIN2D", &w.errorWord);
    for (int32_t edge = std::max(first_edge_a, 1); z2q_is_edge(edge); edge += kEdgeSize) {
        // An edge's own negative index as link head stands for an empty intersection chain.
        if (z2q_live_edge(edge)) edge_word(edge, EdgeField::linkHead) = -edge;
    }
    if (z2q_tracing_tables()) DUMP2D(first_loop_a);
    // Taken before the twins are made, so that the walk below covers the input loops and not their
    // twins.
    const int32_t old_last = w.lastLoop;
    const int32_t first = std::max(first_loop_a, 1);
    // With first = 1 and old_last = 1 + 2 * kLoopSize this gives 3, counting deleted records too,
    // so there is a record for every loop that could need a twin.
    const int32_t count = old_last >= first ? (old_last - first) / kLoopSize + 1 : 0;
    int32_t twin = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t loop = z2q_new_loop();
        // All records are made before any side is changed, so running out here leaves the chains
        // of sides as they were. The twins are later reached by steps of kLoopSize from the first,
        // which needs them to lie next to each other.
        if (loop == 0) return;
        if (i == 0) twin = loop;
    }
    const int32_t spare_from = twin;
    for (int32_t loop = first; loop <= old_last && z2q_is_loop(loop); loop += kLoopSize) {
        if (!z2q_loop_live(loop)) continue;
        const int32_t member = loop < first_loop_b ? kInA : kInB;
        int32_t& flags = loop_word(loop, LoopField::flags);
        flags = (flags & ~kObjectBits) | member;
        if (loop_word(loop, LoopField::firstSide) <= 0) continue;
        z2q_twin_loop(loop, twin, member, 0);
        twin += kLoopSize;
    }
    // The records no loop with sides needed stay empty and are deleted at
    // once, so that no later phase meets a live loop without sides.
    for (int32_t spare = std::max(twin, spare_from); spare != 0 && z2q_is_loop(spare); spare += kLoopSize) {
        // With three input loops, one of them without sides, three records were made and two
        // filled; the third is marked here.
        loop_word(spare, LoopField::flags) |= kDeleted;
    }
}

void SET2D(const int32_t& op, const int32_t& first_loop_a, const int32_t& /*first_vertex_a*/,
           const int32_t& first_edge_a, const int32_t& first_edge_b) {
    Z2QWorkArea& w = z2q_work_area();
    Z2QTraceFlags& t = w.trace;
    ++t.cycleCount;
    bool triggered = false;
    if (t.triggerCycle != 0) {
        Z2QLine line;
        line << "set2d:: cycle = " << t.cycleCount;
        // With triggerCycle 5, call 5 saves the general level and raises it, and call 6 restores
        // it. The other calls print just the cycle number and the loops, and triggerCycle 0
        // switches all of this off.
        if (t.cycleCount == t.triggerCycle) {
            line << "----TRIGGERED";
            w.untriggeredGeneral = t.general;
            t.general = t.triggerLevel;
            triggered = true;
        } else if (t.cycleCount == t.triggerCycle + 1) {
            t.general = w.untriggeredGeneral;
        }
        line.write();
        PRLPS2(first_loop_a);
    }
    // Level 1 prints the k-curves of the result alone; from level 2 the input is printed here as
    // well.
    if (t.kcurveLevel > 1) KCOUT2(first_loop_a);
    run_phases(op, first_loop_a, first_edge_a, first_edge_b, triggered);
}

}  // namespace krv
