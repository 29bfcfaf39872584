// The assertion checks: each is silent when it passes, and on failure prints
// its lines and escalates through ASFL2D.
#include <cmath>
#include <string>

#include "geometry/planar/setops/z2q_output.h"
#include "geometry/planar/setops/z2q_trace.h"

namespace krv {

namespace {

// The least length, radius or value that counts as more than nothing in these checks.
constexpr double kNull = 1e-8;

std::string quoted(std::string_view subject) { return "\"" + std::string(subject) + "\""; }

// Writes the heading as a line of its own, so the checks that use it print their numbers on the
// lines after it.
void lead(std::string_view text, std::string_view name, std::string_view subject) {
    Z2QLine line;
    line << text << name << quoted(subject);
    line.write();
}

void point_item(Z2QLine& line, double x, double y, std::string_view tail) {
    line << "[" << x << "," << y << tail;
}

}  // namespace

// Both bounds are allowed values: 0, 0, 1 passes. A NaN in any of the three makes a comparison
// false and so fails.
bool ASDB2D(double lo, double x, double hi, std::string_view name, std::string_view subject) {
    if (lo <= x && x <= hi) return true;
    lead("Assertion Failed: Double Bound in ", name, subject);
    Z2QLine line;
    line << "(" << lo << "<=?" << x << "<=?" << hi << ")";
    line.write();
    ASFL2D();
    return false;
}

bool ASIB2D(int32_t lo, int32_t x, int32_t hi, std::string_view name, std::string_view subject) {
    if (lo <= x && x <= hi) return true;
    lead("Assertion Failed: Integer Bound in ", name, subject);
    Z2QLine line;
    line << "(" << lo << "<=?" << x << "<=?" << hi << ")";
    line.write();
    ASFL2D();
    return false;
}

// Being positive is not enough: 5e-9 fails like 0 or a negative value, because x must reach kNull.
// This keeps divisors away from tiny values.
bool ASNP2D(double x, std::string_view name, std::string_view subject) {
    if (x >= kNull) return true;
    Z2QLine line;
    line << "Assertion Failed: Double Non-Positive in " << name << quoted(subject) << "(" << x << ")";
    line.write();
    ASFL2D();
    return false;
}

bool ASNL2D(double x1, double y1, double x2, double y2, std::string_view name, std::string_view subject) {
    if (std::hypot(x2 - x1, y2 - y1) >= kNull) return true;
    Z2QLine line;
    line << "Assertion Failed: Null Line in " << name << quoted(subject);
    point_item(line, x1, y1, "]");
    point_item(line, x2, y2, "]");
    line.write();
    ASFL2D();
    return false;
}

bool ASNS2D(int32_t side, std::string_view name) {
    // A side stores only the vertex it ends at. Its start is the vertex its twin ends at, since
    // the twin runs the other way along the same edge.
    const int32_t end = side_word(side, SideField::vertex);
    const int32_t start = side_word(twin_of(side), SideField::vertex);
    const double x1 = vertex_x(start), y1 = vertex_y(start);
    const double x2 = vertex_x(end), y2 = vertex_y(end);
    if (std::hypot(x2 - x1, y2 - y1) >= kNull) return true;
    Z2QLine line;
    line << "Assertion Failed: Null Side (" << side << name << edge_of_side(side);
    point_item(line, x1, y1, "]->");
    point_item(line, x2, y2, "]=");
    line.write();
    ASFL2D();
    return false;
}

// Checks that A and B are equally far from the centre, relative to their size, and that neither
// radius nor the chord is null. A full circle given with A equal to B therefore fails as null.
bool ASCR2D(double x1, double y1, double x2, double y2, double cx, double cy, std::string_view name,
            std::string_view subject) {
    const double chord = std::hypot(x2 - x1, y2 - y1);
    const double r1 = std::hypot(x1 - cx, y1 - cy);
    const double r2 = std::hypot(x2 - cx, y2 - cy);
    const bool null_circle = chord < kNull || r1 < kNull || r2 < kNull;
    // The difference of the radii over their mean. Radii 10 and 10.002 give about 0.0002 and fail;
    // 10 and 10.0005 give about 0.00005 and pass. A null circle skips the division, as both radii
    // could be 0.
    const double ecc = null_circle ? 0.0 : 2.0 * std::fabs(r1 - r2) / (r1 + r2);
    if (!null_circle && !(ecc > 0.0001)) return true;
    lead(null_circle ? "Assertion Failed: Null Circle in " : "Assertion Failed: Off-Centre Circle in ", name,
         subject);
    Z2QLine points;
    point_item(points, x1, y1, "] (A)");
    point_item(points, x2, y2, "] (B)");
    point_item(points, cx, cy, "] (Centre)");
    points.write();
    Z2QLine radii;
    radii << "Radii:" << r1 << r2 << ", Chord:" << chord;
    radii.write();
    // For a null circle ecc is only a placeholder, so the line is left out.
    if (!null_circle) {
        Z2QLine difference;
        difference << "Difference:" << std::fabs(r1 - r2) << ", Ecc:" << ecc;
        difference.write();
    }
    ASFL2D();
    return false;
}

}  // namespace krv
