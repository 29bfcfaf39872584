// The structure check and the loop-circuit check. Neither changes a table;
// both follow links only after testing them, and every walk is bounded.
#include <string>
#include <vector>

#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_trace.h"

namespace krv {

namespace {

// One list-directed line of texts and numbers.
template <typename... Items>
void report(const Items&... items) {
    // The items go out in the order given, on one line that is written at once.
    Z2QLine line;
    (line << ... << items);
    line.write();
}


bool is_hole(int32_t loop) { return (loop_word(loop, LoopField::flags) & kLoopHole) != 0; }

// A positive next loop must be a hole. A negative one ends the list and names the owner: the fake
// outer for a null hole, otherwise a real loop that is not a hole itself. A zero is accepted
// without a test.
bool check_loop(int32_t loop) {
    const int32_t next = loop_word(loop, LoopField::nextLoop);
    const int32_t flags = loop_word(loop, LoopField::flags);
    bool good = true;
    if (next > 0) {
        // The number is tested before is_hole reads the record it names; the else keeps a bad
        // number from being used as an index.
        if (!z2q_is_loop(next)) {
            report("Next hole has an impossible loop number");
            good = false;
        } else if (!is_hole(next)) {
            report("Next hole is an outer");
            good = false;
        }
    } else if (next < 0) {
        if ((flags & kLoopNullHole) != 0) {
            if (next != kFakeOuter) {
                report("Null hole not owned by fake outer");
                good = false;
            }
        } else if (next == kFakeOuter) {
            report("Non-Null Hole owned by fake outer");
            good = false;
        } else if (!z2q_is_loop(-next)) {
            report("Hole owned by impossible loop number");
            good = false;
        } else if (is_hole(-next)) {
            report("Hole owned by hole");
            good = false;
        }
    }
    if (!good) {
        Z2QLine line;
        line << "Error Occurred in Loop at index " << loop;
        line.write();
    }
    return good;
}

// One direction of a side's links: next (forward) or previous.
bool check_link(int32_t side, bool forward) {
    const Z2QWorkArea& w = z2q_work_area();
    const int32_t link = side_word(side, forward ? SideField::next : SideField::previous);
    const int32_t max = w.lastEdge + 6;
    const std::string what = forward ? "Next" : "Previous";
    const bool loop_end = link < 0 && z2q_is_loop(-link);
    // Range and record are both tested here, so the reads of the loop or side below have a valid
    // index.
    if (link < -w.lastLoop || link > max || (link < 0 && !loop_end) || (link >= 0 && !z2q_is_side(link))) {
        report("Invalid " + what + " Pointer for Side ", side, " (max ", max, ")");
        return false;
    }
    const std::string direction = forward ? "back" : "forward";
    if (loop_end) {
        if (loop_word(-link, forward ? LoopField::lastSide : LoopField::firstSide) != side) {
            report("Invalid " + direction + " pointer to side ", side, " (loop ", -link, ")");
            DMPLP2(-link);
            return false;
        }
        return true;
    }
    const int32_t back = side_word(link, forward ? SideField::previous : SideField::next);
    if (back != side) {
        report("Invalid " + direction + " pointer to side ", side, " (side ", back, ")");
        DMPED2(link);
        return false;
    }
    return true;
}

bool check_edge(int32_t edge) {
    const Z2QWorkArea& w = z2q_work_area();
    bool good = true;
    const int32_t centre = edge_word(edge, EdgeField::centre);
    if (centre < 0 || centre > w.lastVertex) {
        report("Invalid Centre Vertex Pointer for Edge", edge, " (max ", w.lastVertex, ")");
        good = false;
    }
    for (const int32_t side : {side1_of(edge), side2_of(edge)}) {
        // A deleted side may keep old links, as CHASI2 leaves the words of a replaced side alone,
        // so they say nothing about the chains.
        if ((side_word(side, SideField::flags) & kDeleted) != 0) continue;
        const int32_t vertex = side_word(side, SideField::vertex);
        if (vertex < 0 || vertex > w.lastVertex) {
            report("Invalid Vertex Pointer for Side ", side, " (max ", w.lastVertex, ")");
            good = false;
        }
        // Two separate tests, so that a bad next link does not hide a bad previous one.
        if (!check_link(side, true)) good = false;
        if (!check_link(side, false)) good = false;
    }
    if (!good) {
        report("Error Occurred in edge at index ", edge, "/", w.lastEdge);
        DMPED2(edge);
    }
    return good;
}

// A chain whose links all point back correctly may still close on itself
// without reaching its loop's end.
bool check_chain(int32_t loop) {
    // Walks from the first side until a word that is not positive. The step limit turns a ring
    // into a report and an error word, where the walk would otherwise never end.
    int32_t side = loop_word(loop, LoopField::firstSide);
    for (int32_t steps = z2q_side_walk_limit(); side > 0; --steps) {
        if (steps <= 0) {
            report("Side chain of loop ", loop, " does not return to its loop");
            z2q_work_area().errorWord = kZ2QBadLink;
            return false;
        }
        if (!z2q_is_side(side)) return true;  // reported with the side's edge
        side = side_word(side, SideField::next);
    }
    return true;
}

}  // namespace

// Checks every loop record, then every edge, then the chains as wholes. A fault does not stop the
// pass it is found in, so one call reports as many as it can. The result is false if anything
// failed.
bool ASDS2D() {
    const Z2QWorkArea& w = z2q_work_area();
    bool good = true;
    bool loops_good = true;
    for (int32_t loop = 1; z2q_is_loop(loop); loop += kLoopSize)
        if (!check_loop(loop)) loops_good = false;
    // The loop dump is made once after all loops, not for each bad one.
    if (!loops_good) {
        DMPLP2(0);
        good = false;
    }
    for (int32_t edge = 1; edge <= w.lastEdge && z2q_is_edge(edge); edge += kEdgeSize)
        if (!check_edge(edge)) good = false;
    // The chain walk follows next links without testing the opposite ones, so it is only worth
    // doing when each link has passed by itself.
    if (good) {
        for (int32_t loop = 1; z2q_is_loop(loop); loop += kLoopSize)
            if ((loop_word(loop, LoopField::flags) & kDeleted) == 0 && !check_chain(loop)) good = false;
    }
    return good;
}

// Walks the circuit of each live loop from first_loop on and reports edges and vertices met more
// than once. It returns no result: findings are printed, and only an endless walk sets the error
// word. first_loop must be the start of a loop record, since the scan steps on from it by whole
// records.
void ASCL2D(int32_t first_loop) {
    Z2QWorkArea& w = z2q_work_area();
    // Rounded up, so that a last record that is only partly counted still gets its place in the
    // arrays.
    const int32_t loops = (w.lastLoop + kLoopSize - 1) / kLoopSize;
    const int32_t edges = (w.lastEdge + kEdgeSize - 1) / kEdgeSize;
    std::vector<char> loop_seen(static_cast<std::size_t>(std::max(loops, 0)) + 1, 0);
    for (int32_t start = std::max(first_loop, 1); z2q_is_loop(start); start += kLoopSize) {
        if ((loop_word(start, LoopField::flags) & kDeleted) != 0) continue;
        const auto loop_index = [](int32_t l) { return static_cast<std::size_t>((l - 1) / kLoopSize); };
        // A loop already passed through in an earlier circuit is not walked again from its own
        // start.
        if (loop_seen[loop_index(start)] != 0) continue;
        loop_seen[loop_index(start)] = 1;
        // Fresh for each circuit: an edge shared by two different circuits is not a repeat.
        std::vector<char> edge_seen(static_cast<std::size_t>(std::max(edges, 0)) + 1, 0);
        std::vector<int32_t> vertex_count(static_cast<std::size_t>(std::max(w.lastVertex, 0)) + 2, 0);
                int32_t loop = start;
        int32_t side = loop_word(loop, LoopField::firstSide);
        // Each edge has two sides, so a walk longer than twice the edges must have come back to a
        // side. Passing from one loop to another also uses a step.
        const int32_t limit = 2 * edges + 1;
        for (int32_t steps = 0;; ++steps) {
            if (side < 0) {
                // A chain normally ends at the loop it started from. If it ends at another loop,
                // the walk goes on from that loop's first side, unless that loop has been seen
                // already.
                const int32_t other = -side;
                if (other == start || !z2q_is_loop(other)) break;
                if (loop_seen[loop_index(other)] != 0) {
                    report("ASCL2D:: loop ", start, " reused");
                    break;
                }
                loop_seen[loop_index(other)] = 1;
                loop = other;
                side = loop_word(loop, LoopField::firstSide);
                continue;
            }
            if (side == 0 || !z2q_is_side(side)) break;
            if (steps >= limit) {
                report("ASCL2D:: loop ", start, ": seems to be", "infinite... next would be ", side);
                w.errorWord = kZ2QBadLink;
                break;
            }
            const int32_t edge = edge_of_side(side);
            char& seen = edge_seen[static_cast<std::size_t>((edge - 1) / kEdgeSize)];
            // The mark is per edge, not per side, so meeting both sides of an edge in one circuit
            // counts as a repeat. The walk continues after the report.
            if (seen != 0) {
                report("ASCL2D:: loop ", start, ": edge ", edge, " revisited");
                DMPED2(edge);
            }
            seen = 1;
            const int32_t vertex = side_word(side, SideField::vertex);
            // A vertex out of range is left uncounted, which keeps the index inside the array. One
            // met three times gives two lines, with counts 2 and 3.
            if (vertex >= 1 && vertex <= w.lastVertex) {
                int32_t& count = vertex_count[static_cast<std::size_t>(vertex)];
                if (++count > 1) report("ASCL2D:: loop ", start, ": vertex ", vertex, " revisited ", count, " times");
            }
            side = side_word(side, SideField::next);
        }
    }
}

}  // namespace krv
