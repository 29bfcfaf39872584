/*
 * Turns the linked chains left by the earlier stages into self-contained loops and classifies
 * them. TYLPS2 makes two sweeps: the first folds each chain into its starting record and gathers
 * the side flags, the second completes membership and sets the hole bit. The second sweep needs
 * the first to be finished, because CHKAB2 walks into neighbouring loops and ISHOL2 needs a chain
 * that closes on its own record. A chain that does not come back is deleted and reported through
 * the work area's error word.
 */
#include "geometry/planar/setops/z2q_loop_tidy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "geometry/planar/setops/z2q_loop_walks.h"
#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_work_area.h"

namespace krv {
namespace {

// kChanged is gathered with the membership bits, so a single changed side is enough for TYLPS2 to
// skip CHKAB2 for that loop.
constexpr int32_t kSideBits = kInA | kInB | kChanged;

template <typename Value>
void trace_value(const char* label, Value value) {
    if (!z2q_tracing_tables()) return;
    Z2QLine line;
    line << label << value;
    line.write();
}

// The chain of loop from its first side runs on forever: its sides and the
// loop itself are deleted.
void drop_looping_chain(int32_t loop) {
    Z2QWorkArea& w = z2q_work_area();
    w.errorWord = kZ2QBadLink;
    int32_t side = loop_word(loop, LoopField::firstSide);
    for (int32_t steps = z2q_side_walk_limit(); side > 0 && steps > 0 && z2q_is_side(side); --steps) {
        int32_t& flags = side_word(side, SideField::flags);
        // On a circular chain this is the first side marked here, so the walk ends after one
        // round.
        if ((flags & kDeleted) != 0) break;
        flags |= kDeleted;
        side = side_word(side, SideField::next);
    }
    loop_word(loop, LoopField::flags) |= kDeleted;
    if (w.trace.general > 0) {
        Z2QLine line;
        line << "LOOPING IN " << loop << " ... DELETING IT\t";
        line.write();
    }
}

// Folds the chain that starts at loop's first side into loop; false when it
// does not come back within the edge table's length.
bool fold_chain(int32_t loop) {
    const Z2QWorkArea& w = z2q_work_area();
    int32_t& flags = loop_word(loop, LoopField::flags);
    int32_t side = loop_word(loop, LoopField::firstSide);
    for (int32_t steps = 0;; ++steps) {
        if (steps > w.lastEdge) return false;
        trace_value("ISIDE1=", side);
        if (side > 0) {
            if (!z2q_is_side(side)) return false;
            flags |= side_word(side, SideField::flags) & kSideBits;
            side = side_word(side, SideField::next);
            continue;
        }
        // The chain leaves the sides here for loop record -side; the side that
        // led there is that record's last.
        int32_t absorbed = -side;
        // Read before anything is relinked; it stays the join point even when several empty
        // records follow one another.
        const int32_t led = loop_word(absorbed, LoopField::lastSide);
        for (;;) {
            if (absorbed == loop) return true;
            if (!z2q_is_loop(absorbed) || ++steps > w.lastEdge) return false;
            flags |= kChanged;
            trace_value("IWLOOP=", absorbed);
            loop_word(absorbed, LoopField::flags) |= kDeleted;
            const int32_t first = loop_word(absorbed, LoopField::firstSide);
            if (first > 0) {
                // Bridges over the absorbed record in both directions. If side 5 led to a record
                // whose first side is 9, then 9 gets 5 as previous and 5 gets 9 as next. If led is
                // negative, the chain came straight from a loop record, whose first side is set
                // instead.
                side_word(first, SideField::previous) = led;
                if (led > 0) {
                    side_word(led, SideField::next) = first;
                } else {
                    loop_word(-led, LoopField::firstSide) = first;
                }
                side = first;
                break;
            }
            // An empty record that only leads on to another loop.
            loop_word(-first, LoopField::lastSide) = led;
            absorbed = -first;
        }
    }
}

double centre_angle(double x, double y, double cx, double cy) { return std::atan2(y - cy, x - cx); }

}  // namespace

void TYLPS2(const int32_t& first_loop) {
    Z2QWorkArea& w = z2q_work_area();
    const Z2QFrame frame("TYLPS2", &w.errorWord);
    const int32_t first = std::max(first_loop, 1);
    for (int32_t loop = first; z2q_is_loop(loop); loop += kLoopSize) {
        if (!z2q_loop_live(loop)) continue;
        trace_value("ILOOP=", loop);
        // The flags are rebuilt from the sides, and the negative hole link stands for an empty
        // hole chain.
        loop_word(loop, LoopField::flags) = 0;
        loop_word(loop, LoopField::hole) = -loop;
        if (!fold_chain(loop)) drop_looping_chain(loop);
    }
    for (int32_t loop = first; z2q_is_loop(loop); loop += kLoopSize) {
        if (!z2q_loop_live(loop)) continue;
        // A changed loop has its membership from its own sides; only an untouched one has to look
        // at its neighbours.
        if ((loop_word(loop, LoopField::flags) & kChanged) == 0) CHKAB2(loop);
        if (ISHOL2(loop)) {
            loop_word(loop, LoopField::flags) |= kLoopHole;
            if (z2q_tracing_tables()) {
                Z2QLine line;
                line << loop << "is a hole";
                line.write();
            }
        }
    }
}

void CHKAB2(const int32_t& loop) {
    const Z2QFrame frame("CHKAB2");
    int32_t& loop_flags = loop_word(loop, LoopField::flags);
    int32_t bits = loop_flags & kMembership;
    bool known_a = (bits & kInA) != 0;
    bool known_b = (bits & kInB) != 0;
    const int32_t limit = z2q_side_walk_limit();
    z2q_for_each_side(loop, [&](int32_t side) {
        // Turns about the end vertex of side, from face to face, until both memberships are
        // settled or the turn is complete. An edge with no bit for an object on either side does
        // not separate its faces for that object, so the answer of the next face holds for this
        // loop too.
        int32_t x = side;
        for (int32_t steps = limit; steps > 0 && !(known_a && known_b); --steps) {
            const int32_t here = side_word(x, SideField::flags);
            const int32_t across = side_word(twin_of(x), SideField::flags);
            if (!known_a && (here & kInA) != 0) {
                known_a = true;
                bits |= kInA;
            }
            if (!known_b && (here & kInB) != 0) {
                known_b = true;
                bits |= kInB;
            }
            // The bit only on the far side settles the question as outside: known is set while
            // bits stays clear. With here 0 and across kInA, the loop is not in A.
            if ((across & kInA) != 0) known_a = true;
            if ((across & kInB) != 0) known_b = true;
            if (known_a && known_b) break;
            // On round the end vertex: the side before the twin, through the
            // loop records a negative link names.
            x = side_word(twin_of(x), SideField::previous);
            for (int32_t hops = limit; x <= 0 && hops > 0; --hops) x = loop_word(-x, LoopField::lastSide);
            if (x <= 0 || x == side || !z2q_is_side(x)) break;
        }
    });
    loop_flags = (loop_flags & ~kMembership) | bits;
}

bool ISHOL2(const int32_t& loop) {
    const Z2QFrame frame("ISHOL2");
    const int32_t last = loop_word(loop, LoopField::lastSide);
    // A loop without real sides encloses nothing and therefore counts as a hole.
    if (last <= 0 || loop_word(loop, LoopField::firstSide) <= 0) return true;
    const int32_t start = side_word(last, SideField::vertex);
    double px = vertex_x(start);
    double py = vertex_y(start);
    double sum = 0.0;
    z2q_for_each_side(loop, [&](int32_t side) {
        const int32_t end = side_word(side, SideField::vertex);
        const double qx = vertex_x(end);
        const double qy = vertex_y(end);
        // Trapezoid under the chord, positive towards larger x, so clockwise area is positive. The
        // unit square (0,0), (0,1), (1,1), (1,0) sums to 1, and run the other way to -1.
        sum += (qx - px) * (py + qy) * 0.5;
        const int32_t centre = edge_word(edge_of_side(side), EdgeField::centre);
        if (centre != 0) {
            const double cx = vertex_x(centre);
            const double cy = vertex_y(centre);
            const double r2 = (px - cx) * (px - cx) + (py - cy) * (py - cy);
            double t = centre_angle(qx, qy, cx, cy) - centre_angle(px, py, cx, cy);
            // Brings the turn into half a circle either way: from 170 to -170 degrees the
            // difference is -340, which becomes 20.
            if (t > std::numbers::pi) t -= 2.0 * std::numbers::pi;
            if (t < -std::numbers::pi) t += 2.0 * std::numbers::pi;
            // Area between chord and arc. A counter-clockwise arc bulges to the right of its
            // chord, into the face, so its segment is subtracted; a clockwise one has negative t
            // and adds.
            sum -= (t - std::sin(t)) * r2 / 2.0;
        }
        px = qx;
        py = qy;
    });
    return sum <= 0.0;
}

}  // namespace krv
