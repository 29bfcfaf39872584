/*
 * Builds objects on a stack, runs set operations on the top of it and reads the results back, all
 * through one shared work area. Building goes NOBGM2, then NKCGM2, NSPGM2 for each point and
 * EKCGM2 for each curve, then EOBGM2. DOPGM2 hands the operations on to other routines. Reading
 * goes OOBGM2, OKCGM2, OSPGM2 and keeps its place in a cursor, which a change of the work area's
 * generation number makes stale.
 */
#include "geometry/planar/setops/z2q_driver.h"

#include <cmath>
#include <cstdlib>

#include "geometry/planar/setops/z2q_edge_tidy.h"
#include "geometry/planar/setops/z2q_loop_walks.h"
#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_primitives.h"
#include "geometry/planar/setops/z2q_set_operation.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {
namespace {

// Read states: an object opened, an outer loop handed out, a hole handed out.
constexpr int32_t kOpened = 1;
constexpr int32_t kOuterOut = 2;
constexpr int32_t kHoleOut = 3;
// Span positions: the next span is the first, a later one, or the curve ended.
constexpr int32_t kFirstSpan = 1;
constexpr int32_t kLaterSpan = 2;
constexpr int32_t kCurveEnded = 3;

void trace_line(const char* text) {
    if (z2q_work_area().trace.general > 0) z2q_write_line(text);
}

// Objects are numbered from 1 at the bottom of the stack, while the array starts at 0.
const ObjectEntry& object(int32_t number) { return z2q_work_area().objects[static_cast<std::size_t>(number - 1)]; }

// A read state of 0 means nothing has been opened. A differing generation means the tables have
// changed since, so the cursor's loop and side numbers may no longer hold.
bool cursor_fresh() {
    const Z2QWorkArea& w = z2q_work_area();
    return w.cursor.readState != 0 && w.cursor.generation == w.generation;
}

// The first outer loop from the loop on that the opened object holds.
bool find_outer(int32_t from, int32_t& outer) {
    Z2QWorkArea& w = z2q_work_area();
    ReadCursor& c = w.cursor;
    // Stops at the object's own last loop as well as the table's. When nothing is found the cursor
    // is left as it was, so asking again gives the same answer.
    for (int32_t loop = from; loop <= w.lastLoop && loop <= c.lastLoop && z2q_is_loop(loop); loop += kLoopSize) {
        if (!z2q_loop_live(loop) || (loop_word(loop, LoopField::flags) & kLoopHole) != 0) continue;
        c.outerLoop = loop;
        c.readState = kOuterOut;
        c.spanPosition = kFirstSpan;
        c.spansRead = 0;
        outer = 1;
        return true;
    }
    return false;
}

int32_t current_curve() {
    const ReadCursor& c = z2q_work_area().cursor;
    // While holes are read, outerLoop still names their outer loop.
    return c.readState == kHoleOut ? c.hole : c.outerLoop;
}

}  // namespace

void NOBGM2(int32_t& error) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("NOBGM2", &error);
    trace_line("nobgm2");
    if (w.objectCount >= kMaxObjects) {
        error = kZ2QTooManyObjects;
        return;
    }
    // The entry holds the numbers the next new loop, vertex and edge will get. An object thus runs
    // from its own entry up to the next object's, or to the table's end for the top one.
    w.objects[static_cast<std::size_t>(w.objectCount)] = {w.lastLoop + kLoopSize, w.lastVertex + kVertexSize,
                                                          w.lastEdge + kEdgeSize};
    ++w.objectCount;
    ++w.generation;
    error = 0;
}

void NKCGM2(int32_t& error) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("NKCGM2", &error);
    trace_line(" nkcgm2");
    z2q_new_loop();
    UPLC2D();
    // Zero says that the curve has no stored vertex yet.
    w.builder.previousEndVertex = 0;
    w.builder.firstPointPending = true;
    error = 0;
}

void NSPGM2(double& x, double& y, const double& bulge, int32_t& error) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("NSPGM2", &error);
    if (w.trace.general > 0) {
        Z2QLine line;
        line << "  nspgm2 " << x << " , " << y << " , " << bulge;
        line.write();
    }
    // A value that is not a number, or one whose square would overflow,
    // would spoil the tolerances for the whole session.
    constexpr double kLargest = 1e150;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(bulge) || std::fabs(x) > kLargest ||
        std::fabs(y) > kLargest) {
        error = kZ2QUnusableSpan;
        return;
    }
    // Runs only after the checks above, as the point feeds tolerances that outlast this curve.
    z2q_grow_tolerance(x, y);
    w.errorWord = 0;
    KCurveBuilder& b = w.builder;
    if (b.firstPointPending) {
        b.firstX = x;
        b.firstY = y;
        b.firstPointPending = false;
    } else {
        // A span can be stored only once its end is known, so each call stores the one before. For
        // points A, B and C, the call for B stores A to B with A's bulge, C stores B to C, and
        // EKCGM2 stores C to A.
        CSPGM2(b.previousX, b.previousY, b.previousEndVertex, x, y, b.previousBulge);
    }
    // Saved after CSPGM2, which may have moved the point; the next span must start where this one
    // ended.
    b.previousX = x;
    b.previousY = y;
    b.previousBulge = bulge;
    error = w.errorWord;
}

void EKCGM2(int32_t& error) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("EKCGM2", &error);
    trace_line(" ekcgm2");
    w.errorWord = 0;
    KCurveBuilder& b = w.builder;
    // Copies, because CSPGM2 may move the end point it is given.
    double x = b.firstX;
    double y = b.firstY;
    CSPGM2(b.previousX, b.previousY, b.previousEndVertex, x, y, b.previousBulge);
    error = w.errorWord;
    if (error != 0) return;
    // The curve being closed is taken to be the newest loop, so curves must be built one at a
    // time.
    const int32_t loop = w.lastLoop;
    const int32_t first = loop_word(loop, LoopField::firstSide);
    if (first <= 0) {
        error = kZ2QNoObject;
        return;
    }
    // The first span was stored before the curve's end was known.
    side_word(side2_of(edge_of_side(first)), SideField::vertex) = b.previousEndVertex;
    CONED2(loop);
    if (!z2q_loop_live(loop)) {
        error = kZ2QNoObject;
        // CONED2 left nothing of the curve, so its loop record is given back and open cursors
        // become stale.
        w.lastLoop -= kLoopSize;
        ++w.generation;
    }
}

void EOBGM2(int32_t& error) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("EOBGM2", &error);
    trace_line("eobgm2");
    // Only the builder is cleared; the object has counted as on the stack since NOBGM2.
    w.builder = {};
    error = 0;
}

void DOPGM2(const int32_t& op, int32_t& error) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("DOPGM2", &error);
    if (w.trace.general > 0) {
        Z2QLine line;
        line << "dopgm2 " << op;
        line.write();
    }
    // The routines called below report through the error word, so an old error must not remain in
    // it.
    w.errorWord = 0;
    error = 0;
    if (w.objectCount <= 0) {
        error = kZ2QNoObject;
        return;
    }
    if (op == kZ2QDeleteTop) {
        z2q_remove_top_object();
        error = w.errorWord;
    } else if (op >= kZ2QUnion && op <= kZ2QIntersection) {
        if (w.objectCount < 2) {
            error = kZ2QOneObjectOnly;
            return;
        }
        ++w.generation;
        // The result takes the lower object's place: with three objects, a is object 2, b is
        // object 3, and two remain. The entry above the new count is still readable. The count
        // stays lowered even if the operation fails.
        --w.objectCount;
        const ObjectEntry a = object(w.objectCount);
        const ObjectEntry b = object(w.objectCount + 1);
        SIN2D(a.firstLoop, b.firstLoop, a.firstEdge);
        // The second stage relies on the first, so it is skipped once an error is set.
        if (w.errorWord == 0) SET2D(op, a.firstLoop, a.firstVertex, a.firstEdge, b.firstEdge);
        error = w.errorWord;
    } else if (op >= 5 && op <= 7) {
        ++w.generation;
        const ObjectEntry top = object(w.objectCount);
        // Works in place: the object keeps its stack entry and the count does not change.
        SING2D(top.firstLoop, top.firstEdge);
        if (w.errorWord == 0) SELF2D(op, top.firstLoop, top.firstVertex, top.firstEdge);
        error = w.errorWord;
    }
}

void OOBGM2(const int32_t& depth, int32_t& loops, int32_t& error) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("OOBGM2", &error);
    if (depth < 0 || depth >= w.objectCount) {
        loops = 0;
        error = kZ2QUnknownObject;
        return;
    }
    // Depth 0 is the top; with three objects, depth 1 opens object 2.
    const int32_t k = w.objectCount - depth;
    ReadCursor& c = w.cursor;
    c = ReadCursor{};
    c.firstLoop = object(k).firstLoop;
    // An object below the top ends one record before the next object's first loop.
    c.lastLoop = k == w.objectCount ? w.lastLoop : object(k + 1).firstLoop - kLoopSize;
    c.readState = kOpened;
    c.generation = w.generation;
    // Counts records, deleted loops and holes included, so it can exceed the number of curves
    // OKCGM2 hands out. An object without loops gives 0.
    loops = c.lastLoop >= c.firstLoop ? (c.lastLoop - c.firstLoop) / kLoopSize + 1 : 0;
    error = 0;
}

void OKCGM2(int32_t& outer, int32_t& error) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("OKCGM2", &error);
    if (!cursor_fresh()) {
        error = kZ2QUnknownObject;
        return;
    }
    ReadCursor& c = w.cursor;
    if (z2q_asserting()) ASIB2D(1, c.readState, 3, "OKCGM2", "State Variable");
    error = 0;
    if (c.readState == kOuterOut || c.readState == kHoleOut) {
        // The outer loop names its first hole, and each hole names the next through nextLoop.
        const int32_t next = c.readState == kOuterOut ? loop_word(c.outerLoop, LoopField::hole)
                                                      : loop_word(c.hole, LoopField::nextLoop);
        if (next > 0) {
            c.hole = next;
            c.readState = kHoleOut;
            c.spanPosition = kFirstSpan;
            c.spansRead = 0;
            outer = 0;
            return;
        }
        // The search resumes after the outer loop, not after the last hole, since holes can lie
        // anywhere in the table.
        if (!find_outer(c.outerLoop + kLoopSize, outer)) error = kZ2QNoMoreCurves;
        return;
    }
    if (!find_outer(c.firstLoop, outer)) error = kZ2QNoMoreCurves;
}

void OSPGM2(double& x, double& y, double& bulge, int32_t& error) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("OSPGM2", &error);
    if (!cursor_fresh()) {
        error = kZ2QUnknownObject;
        return;
    }
    ReadCursor& c = w.cursor;
    int32_t side = 0;
    // A curve has no more spans than the table has sides: with no edge left
    // it has none.
    if (c.spansRead >= z2q_side_walk_limit()) {
        side = 0;
    } else if (c.readState == kOuterOut || c.readState == kHoleOut) {
        if (c.spanPosition == kFirstSpan) {
            side = loop_word(current_curve(), LoopField::firstSide);
            if (side > 0) {
                c.spanPosition = kLaterSpan;
                // The first point is kept for the end-of-curve answer, which repeats it.
                const int32_t start = side_word(twin_of(side), SideField::vertex);
                c.startX = vertex_x(start);
                c.startY = vertex_y(start);
            }
        } else if (c.spanPosition == kLaterSpan) {
            side = side_word(c.side, SideField::next);
            // A chain that leads back to its first side has been read round
            // once: its end, not a second round that never stops.
            if (side == loop_word(current_curve(), LoopField::firstSide)) side = 0;
        }
    }
    // Covers a link that names a loop instead of a side, a chain back at its start and the span
    // limit alike.
    if (side <= 0) {
        // The end of the curve, as often as it is asked for.
        c.spanPosition = kCurveEnded;
        x = c.startX;
        y = c.startY;
        bulge = 0.0;
        error = kZ2QEndOfCurve;
        return;
    }
    c.side = side;
    ++c.spansRead;
    const int32_t start = side_word(twin_of(side), SideField::vertex);
    const int32_t end = side_word(side, SideField::vertex);
    x = vertex_x(start);
    y = vertex_y(start);
    bulge = 0.0;
    const int32_t centre = edge_word(edge_of_side(side), EdgeField::centre);
    // The bulge is not stored, so it is worked out again from the two ends and the centre. An arc
    // that was cut when stored can come back as several spans.
    if (centre != 0) bulge = CALCT(x, y, vertex_x(end), vertex_y(end), vertex_x(centre), vertex_y(centre));
    error = 0;
}

}  // namespace krv
