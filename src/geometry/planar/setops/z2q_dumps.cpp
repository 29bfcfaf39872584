// The table dumps, the loop listing and the k-curve output. They read the
// tables' words directly, within each table's last record.
#include <algorithm>
#include <cstddef>
#include <string>

#include "geometry/planar/setops/z2q_loop_walks.h"
#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_primitives.h"
#include "geometry/planar/setops/z2q_trace.h"

namespace krv {

namespace {

// One letter of a flag column: where it stands in the text, the bit that shows it and the letter
// itself.
struct FlagLetter {
    std::size_t position;
    int32_t bit;
    char letter;
};

template <std::size_t N>
std::string flag_text(std::string_view blank, int32_t flags, const FlagLetter (&letters)[N]) {
    // A clear bit leaves the blank text's dash, so columns line up from record to record. Each
    // position must lie within the blank text.
    std::string text(blank);
    for (const FlagLetter& l : letters)
        if ((flags & l.bit) != 0) text[l.position] = l.letter;
    return text;
}

std::string loop_flags(int32_t flags) {
    static constexpr FlagLetter kLetters[] = {{1, kLoopHole, 'H'}, {3, kChanged, 'C'}, {5, kInA, 'A'},
                                              {6, kInB, 'B'},      {8, kLoopNullHole, 'N'}, {10, kDeleted, 'D'}};
    // A hole that is in A, with no other flag set, reads " H/-/A-/-/-".
    return flag_text(" -/-/--/-/-", flags, kLetters);
}

std::string side_flags(int32_t flags) {
    static constexpr FlagLetter kLetters[] = {{1, kChanged, 'C'}, {3, kInA, 'A'}, {4, kInB, 'B'}, {6, kDeleted, 'D'}};
    return flag_text(" -/--/-", flags, kLetters);
}

// Letters repeat, so the position tells which bit is meant: A in place 2 is 0x2, in place 5 it is
// 0x10 and in place 8 it is 0x40. Flags of 0x12 read " -A-/A-|--/-". COLMG2 chooses its side by
// the 0x2 bit.
std::string intersection_flags(int32_t flags) {
    static constexpr FlagLetter kLetters[] = {{1, 0x1, 'C'},  {2, 0x2, 'A'},  {3, 0x4, 'C'},  {5, 0x10, 'A'},
                                              {6, 0x20, 'B'}, {8, 0x40, 'A'}, {9, 0x80, 'B'}, {11, kDeleted, 'D'}};
    return flag_text(" ---/--|--/-", flags, kLetters);
}

void header(std::string_view before, int32_t count, std::string_view after) {
    Z2QLine line;
    line << before << count << after;
    line.write();
}

void loop_line(int32_t l) {
    const Z2QWorkArea& w = z2q_work_area();
    // Words are taken by offset, not by field name, so this line must follow any change to the
    // record's layout. The caller must pass the start of a loop record.
    const auto word = [&](int32_t k) { return w.loopWords[static_cast<std::size_t>(l + k)]; };
    z2q_write_line("L" + z2q_int_field(l, 3) + ": nxl" + z2q_int_field(word(0), 10) + ", fes" +
                   z2q_int_field(word(1), 10) + ", les" + z2q_int_field(word(2), 10) + ", hol" +
                   z2q_int_field(word(3), 10) + " " + loop_flags(word(4)));
}

void edge_lines(int32_t e) {
    const Z2QWorkArea& w = z2q_work_area();
    const auto word = [&](int32_t k) { return w.edgeWords[static_cast<std::size_t>(e + k)]; };
    z2q_write_line("E" + z2q_int_field(e, 5) + ": cen" + z2q_int_field(word(0), 10) + ", int" +
                   z2q_int_field(word(1), 10));
    for (int32_t side = 1; side <= 2; ++side) {
        // Each side takes four words, vertex, next, previous and flags, with side 1 at offset 2
        // and side 2 at offset 6.
        const int32_t s = side == 1 ? 2 : 6;
        z2q_write_line("     S" + z2q_int_field(side, 1) + ": vrt" + z2q_int_field(word(s), 10) + ": nxt" +
                       z2q_int_field(word(s + 1), 10) + ": prv" + z2q_int_field(word(s + 2), 10) + " " +
                       side_flags(word(s + 3)));
    }
}

void vertex_line(int32_t v) {
    z2q_write_line("V" + z2q_int_field(v, 5) + ": x" + z2q_real_field(vertex_x(v), 20, 14) + ", y" +
                   z2q_real_field(vertex_y(v), 20, 14));
}

void intersection_line(int32_t i) {
    const Z2QWorkArea& w = z2q_work_area();
    const auto word = [&](int32_t k) { return w.intersectionWords[static_cast<std::size_t>(i + k)]; };
    // The flags are word 2 but are printed last, after the two links in words 3 and 4.
    z2q_write_line("I" + z2q_int_field(i, 4) + ": vrt" + z2q_int_field(word(0), 10) + ", vrt2" +
                   z2q_int_field(word(1), 10) + ", nxt1" + z2q_int_field(word(3), 10) + ", nxt2" +
                   z2q_int_field(word(4), 10) + " " + intersection_flags(word(2)));
}

}  // namespace

// A number that names a loop prints that loop alone; any other, such as 0, prints the whole table.
// The other dumps choose in the same way.
void DMPLP2(int32_t record) {
    const Z2QWorkArea& w = z2q_work_area();
    if (z2q_is_loop(record)) {
        loop_line(record);
        return;
    }
    header("============= Loop Table (", z2q_table_words(Z2QTable::loops), ") =============");
    for (int32_t l = 1; z2q_is_loop(l); l += kLoopSize) loop_line(l);
    (void)w;
}

void DMPED2(int32_t record) {
    const Z2QWorkArea& w = z2q_work_area();
    // Any word of an edge, its side numbers included, names the edge.
    if (record >= 1 && z2q_is_edge((record - 1) / kEdgeSize * kEdgeSize + 1)) {
        // Rounds down to the edge's first word: with ten words to an edge, 13 gives 12 / 10 * 10 +
        // 1 = 11.
        edge_lines((record - 1) / kEdgeSize * kEdgeSize + 1);
        return;
    }
    header("============= Edge Table (", z2q_table_words(Z2QTable::edges) - 1, ") =============");
    for (int32_t e = 1; e <= w.lastEdge && z2q_is_edge(e); e += kEdgeSize) edge_lines(e);
}

void DMPVX2(int32_t record) {
    const Z2QWorkArea& w = z2q_work_area();
    if (z2q_is_vertex(record)) {
        vertex_line(record);
        return;
    }
    // The vertex table's count is of the reals it holds.
    header("============ Vertex Table (", w.lastVertex + 1, ") ============");
    for (int32_t v = 1; z2q_is_vertex(v); v += kVertexSize) vertex_line(v);
}

void DMPIN2(int32_t record) {
    if (z2q_is_intersection(record)) {
        intersection_line(record);
        return;
    }
    header("========= Intersection Table (", z2q_table_words(Z2QTable::intersections), ") =========");
    for (int32_t i = 1; z2q_is_intersection(i); i += kIntersectionSize) intersection_line(i);
}

namespace {

// The box is taken from the sides' end vertices alone. That also bounds arcs that stay within one
// quadrant, whose extreme points are their ends. A loop without sides shows 0 sides and a box of
// zeros.
void list_loop(std::string_view kind, int32_t loop) {
    int32_t sides = 0;
    int32_t membership = 0;
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
    z2q_for_each_side(loop, [&](int32_t side) {
        // Flags are gathered over all sides, so a letter means that at least one side has it, not
        // that every side does.
        membership |= side_word(side, SideField::flags);
        const int32_t v = side_word(side, SideField::vertex);
        const double x = vertex_x(v), y = vertex_y(v);
        // The first vertex sets the box; starting from zero would pull in the origin, so x values
        // of 5 and 7 would give 0 to 7.
        if (sides == 0) {
            xmin = xmax = x;
            ymin = ymax = y;
        } else {
            xmin = std::min(xmin, x);
            xmax = std::max(xmax, x);
            ymin = std::min(ymin, y);
            ymax = std::max(ymax, y);
        }
        ++sides;
    });
    std::string text = "---";
    if ((membership & kChanged) != 0) text[0] = 'C';
    if ((membership & kInA) != 0) text[1] = 'A';
    if ((membership & kInB) != 0) text[2] = 'B';
    Z2QLine line;
    line << kind << loop << " (" << sides << " sides)  (" << text;
    z2q_write_line(line.text() + std::string(8, ' ') + z2q_real_field(xmin, 16, 8) + z2q_real_field(xmax, 16, 8) +
                   z2q_real_field(ymin, 16, 8) + z2q_real_field(ymax, 16, 8));
}

std::string span_line(double x, double y, double bulge) {
    return "Span " + z2q_real_field(x, 16, 8) + z2q_real_field(y, 16, 8) + z2q_real_field(bulge, 16, 8);
}

}  // namespace

void PRLPS2(int32_t first_loop) {
    for (int32_t loop = std::max(first_loop, 1); z2q_is_loop(loop); loop += kLoopSize) {
        // Holes are passed over here and listed below their outer loop instead, so a hole that no
        // live outer loop reaches is not listed.
        if (!z2q_loop_live(loop) || (loop_word(loop, LoopField::flags) & kLoopHole) != 0) continue;
        list_loop("   Outer", loop);
        int32_t hole = loop_word(loop, LoopField::hole);
        // The step count equals the number of loop records, so a hole chain that runs in a ring
        // still ends.
        for (int32_t steps = z2q_work_area().lastLoop / kLoopSize + 1; hole > 0 && steps > 0; --steps) {
            // A link that names no loop ends the list before it is followed.
            if (!z2q_is_loop(hole)) break;
            list_loop("     Hole", hole);
            hole = loop_word(hole, LoopField::nextLoop);
        }
    }
}

// One count serves the whole run, so curve numbers do not repeat between calls; the first one
// printed is 22201. The reference lets a caller set it.
int32_t& z2q_kcurve_counter() {
    static int32_t counter = 22200;
    return counter;
}

void KCOUT2(int32_t first_loop) {
    for (int32_t loop = std::max(first_loop, 1); z2q_is_loop(loop); loop += kLoopSize) {
        // Unlike PRLPS2 this takes holes as curves of their own, in table order.
        if (!z2q_loop_live(loop)) continue;
        const int32_t number = ++z2q_kcurve_counter();
        Z2QLine head;
        head << "KCurve " << number << ";_ from loop " << loop;
        head.write();
        bool first = true;
        double x0 = 0.0, y0 = 0.0;
        z2q_for_each_side(loop, [&](int32_t side) {
            const int32_t end = side_word(side, SideField::vertex);
            // The side holds only its end, so the start comes from its twin. Each span line gives
            // the start and the bulge, and the next line supplies the end.
            const int32_t start = side_word(twin_of(side), SideField::vertex);
            double x1 = vertex_x(start), y1 = vertex_y(start);
            double x2 = vertex_x(end), y2 = vertex_y(end);
            const int32_t centre = edge_word(edge_of_side(side), EdgeField::centre);
            double bulge = 0.0;
            if (centre != 0) {
                double cx = vertex_x(centre), cy = vertex_y(centre);
                bulge = CALCT(x1, y1, x2, y2, cx, cy);
            }
            // Only the first side sets the closing point.
            if (first) {
                x0 = x1;
                y0 = y1;
                first = false;
            }
            z2q_write_line(span_line(x1, y1, bulge));
        });
        // Repeats the first point with no bulge, which closes the curve for whoever reads the
        // listing. A loop without sides gets just this line, at 0, 0.
        z2q_write_line(span_line(x0, y0, 0.0));
        Z2QLine draw;
        draw << "Draw 0 " << number;
        draw.write();
        z2q_write_line("");
    }
}

}  // namespace krv
