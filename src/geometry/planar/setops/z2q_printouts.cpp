/*
 * Writes the loop and intersection tables of the work area as text lines and leaves the tables as
 * they are. DUMP2D goes through the loop records and hands each outer loop, its holes and the null
 * holes to PRTLP2, which prints one loop side by side; INTDMP does the same work for the
 * intersection records. Each of the three saves the error word on entry and puts it back on
 * return, so a dump can be placed between two phases without changing what the next one finds
 * there. Chains are walked with a step limit, so a damaged table still gives a finite printout.
 */
#include "geometry/planar/setops/z2q_printouts.h"

#include <algorithm>
#include <array>

#include "geometry/planar/setops/z2q_chain_editing.h"
#include "geometry/planar/setops/z2q_loop_walks.h"
#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_span_intersections.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {
namespace {

// Printed as the first of the three tolerances in DUMP2D; nothing in this file is compared with
// it.
constexpr double kVerySmall = 1e-8;
// Of the kind bits, the one that turns a congruent overlap anti-congruent,
// and the one that marks an awkward record.
constexpr int32_t kAntiCongruentBit = kAntiCongruent & ~kCongruent;
constexpr int32_t kNastyKindBit = 4;

void line_of(std::string_view text) { z2q_write_line(text); }

// A printout changes nothing: a refused read of a damaged table prints its
// zero and leaves the error word as the operation left it.
class KeepErrorWord {
public:
    KeepErrorWord() : kept_(z2q_work_area().errorWord) {}
    ~KeepErrorWord() { z2q_work_area().errorWord = kept_; }
    // A copy would write the saved word back a second time, at the end of its own life.
    KeepErrorWord(const KeepErrorWord&) = delete;
    KeepErrorWord& operator=(const KeepErrorWord&) = delete;

private:
    int32_t kept_;
};

// The side's start (its twin's vertex) and end (its own).
void side_points(Z2QLine& line, int32_t side) {
    const int32_t start = side_word(twin_of(side), SideField::vertex);
    const int32_t end = side_word(side, SideField::vertex);
    line << vertex_x(start) << vertex_y(start) << vertex_x(end) << vertex_y(end);
}

const char* membership_text(int32_t flags) {
    switch (flags & (kInA | kInB)) {
        case kInA: return "A LOOP";
        case kInB: return "B LOOP";
        case kInA | kInB: return "AB LOOP";
        default: return "NULL LOOP";
    }
}

// A chain of holes from its head through nextLoop, as far as the table allows.
template <typename Visit>
void for_each_hole(int32_t head, Visit visit) {
    int32_t hole = head;
    // The step count is at least the number of loop records, so a chain that runs back into itself
    // ends instead of printing for ever.
    for (int32_t steps = z2q_work_area().lastLoop / kLoopSize + 1; hole > 0 && steps > 0; --steps) {
        if (!z2q_is_loop(hole)) return;
        visit(hole);
        // Read after the visit, so a visitor must leave nextLoop as it was.
        hole = loop_word(hole, LoopField::nextLoop);
    }
}

void position_line(int32_t bits, int32_t start, int32_t finish, const char* edge) {
    const char* where = "MIDDLE OF EDGE ";
    // Both bits are tested first, because either single test would also succeed for them. For edge
    // 1, flags 0x30 give START AND FINISH, 0x20 gives FINISH, and neither bit gives MIDDLE.
    if ((bits & (start | finish)) == (start | finish)) {
        where = "START AND FINISH OF EDGE ";
    } else if ((bits & start) != 0) {
        where = "START OF EDGE ";
    } else if ((bits & finish) != 0) {
        where = "FINISH OF EDGE ";
    }
    line_of(std::string(where) + edge);
}

}  // namespace

void DUMP2D(const int32_t& first_loop) {
    const Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("DUMP2D");
    const KeepErrorWord keep;
    line_of("VERY.SMALL,DIM.SMALL,DIM2.SMALL");
    Z2QLine tolerances;
    tolerances << kVerySmall << w.linearTolerance << w.squaredTolerance;
    tolerances.write();
    for (int32_t loop = std::max(first_loop, 1); z2q_is_loop(loop); loop += kLoopSize) {
        // Holes are passed over because they come out under their outer loop or in the null-hole
        // list; a hole on neither chain is not printed.
        if (!z2q_loop_live(loop) || (loop_word(loop, LoopField::flags) & kLoopHole) != 0) continue;
        PRTLP2(loop);
        for_each_hole(loop_word(loop, LoopField::hole), [&](int32_t hole) {
            Z2QLine line;
            line << hole << "is a hole in" << loop;
            line.write();
            PRTLP2(hole);
        });
    }
    line_of("Null holes");
    for_each_hole(w.nullHoleHead, [](int32_t hole) { PRTLP2(hole); });
}

void PRTLP2(const int32_t& loop) {
    const Z2QFrame frame("PRTLP2");
    const KeepErrorWord keep;
    // A loop without sides prints nothing, not even its membership line, though DUMP2D has by then
    // announced it if it is a hole of an outer loop.
    if (loop_word(loop, LoopField::firstSide) <= 0) return;
    z2q_for_each_side(loop, [](int32_t side) {
        Z2QLine line;
        side_points(line, side);
        const int32_t edge = edge_of_side(side);
        line << z2q_edge_ordinal(edge);
        line.write();
        const int32_t centre = edge_word(edge, EdgeField::centre);
        // Centre 0 means a straight edge, so the extra line appears for arcs alone.
        if (centre != 0) {
            Z2QLine at;
            at << "Centre at " << vertex_x(centre) << vertex_y(centre);
            at.write();
        }
    });
    const int32_t flags = loop_word(loop, LoopField::flags);
    line_of(membership_text(flags));
    line_of((flags & kChanged) != 0 ? "Loop changed by intersection" : "Loop unchanged from input");
}

void INTDMP() {
    const Z2QFrame frame("INTDMP");
    const KeepErrorWord keep;
    for (int32_t record = 1; z2q_is_intersection(record); record += kIntersectionSize) {
        const int32_t flags = intersection_word(record, IntersectionField::flags);
        // Deleted records keep their place in the table, so they are stepped over, not taken as
        // its end.
        if ((flags & kDeleted) != 0) continue;
        // The index handed over is that of the link word itself, one for each of the record's two
        // edges.
        const std::array<int32_t, 2> edges{z2q_link_owner(record + static_cast<int32_t>(IntersectionField::next1)),
                                           z2q_link_owner(record + static_cast<int32_t>(IntersectionField::next2))};
        Z2QLine head;
        head << "INTERSECTION BETWEEN EDGES" << z2q_edge_ordinal(edges[0]) << z2q_edge_ordinal(edges[1]);
        head.write();
        for (const int32_t edge : edges) {
            if (!z2q_is_edge(edge)) continue;
            Z2QLine first;
            first << "(side1):";
            side_points(first, side1_of(edge));
            first.write();
            Z2QLine second;
            second << "(side2):";
            side_points(second, side2_of(edge));
            second.write();
        }
        if ((flags & kKindMask) == 0) {
            line_of("SIMPLE");
        } else {
            // The bit tested is 2, what is left of kAntiCongruent (3) without kCongruent (1): kind
            // 1 prints CONGRUENT, kind 3 ANTICONG, and kind 5 CONGRUENT followed by NASTY.
            line_of((flags & kAntiCongruentBit) != 0 ? "ANTICONG" : "CONGRUENT");
            if ((flags & kNastyKindBit) != 0) line_of("NASTY");
        }
        position_line(flags, kStartOfEdge1, kFinishOfEdge1, "1");
        position_line(flags, kStartOfEdge2, kFinishOfEdge2, "2");
    }
}

}  // namespace krv
