// The outlines of section planes in a limits box: one table of planes and
// boxes against the corners drawn (or nothing drawn), the bands of stepped
// planes' steps, and the ticks along the outline's edges.
#include "graphics/handles/section_planes/gfx_sp_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace krv::testing {
namespace {

const D3_Limits kBoxL(D3_Point(3000, 1000, 0), D3_Point(8000, 6000, 3000));
const D3_Limits kUnitCube(D3_Point(0, 0, 0), D3_Point(1000, 1000, 1000));

std::string corners_text(const std::optional<GFX_SP_Outline>& outline) {
    if (!outline) return "nothing";
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(0);
    for (const D3_Point& p : outline->corners) out << "(" << p.x() << " " << p.y() << " " << p.z() << ")";
    return out.str();
}

std::optional<GFX_SP_Outline> plane(const D3_Vector& normal, const D3_Point& point, const D3_Limits& box) {
    GFX_SP_Outline outline;
    if (!gfx_sp_plane_outline(normal, point, box, outline)) return std::nullopt;
    return outline;
}

std::optional<GFX_SP_Outline> step(const D3_Vector& extrusion, const D3_Point& p, const D3_Point& q,
                                   const D3_Limits& box, bool standard = true) {
    GFX_SP_Outline outline;
    if (!gfx_sp_step_outline(extrusion, p, q, box, standard, outline)) return std::nullopt;
    return outline;
}

// Whether the sides a and b of the quadrilateral cross each other.
bool sides_cross(const GFX_SP_Outline& o, int a, int b) {
    const D3_Point& p0 = o.corners[a];
    const D3_Point& p1 = o.corners[(a + 1) % 4];
    const D3_Point& q0 = o.corners[b];
    const D3_Point& q1 = o.corners[(b + 1) % 4];
    const D3_Vector n = (p1 - p0).cross(q1 - q0);
    if (n.length() < 1e-9) return false;
    // Each side's ends on either side of the other side's line, in the plane.
    const auto side = [&](const D3_Point& s, const D3_Point& e, const D3_Point& x) { return (e - s).cross(x - s).dot(n); };
    return side(p0, p1, q0) * side(p0, p1, q1) < 0 && side(q0, q1, p0) * side(q0, q1, p1) < 0;
}

TEST(SectionPlaneOutline, PlanesGiveTheirCornersInTheBox) {
    struct Case {
        const char* what;
        std::optional<GFX_SP_Outline> outline;
        const char* corners;
    };
    const std::vector<Case> cases{
        {"horizontal at U 1500", plane({0, 0, 1}, {5000, 4000, 1500}, kBoxL),
         "(3000 1000 1500)(3000 6000 1500)(8000 6000 1500)(8000 1000 1500)"},
        // A horizontal plane is drawn at its height whether it cuts the box
        // or not.
        {"horizontal at U 5000", plane({0, 0, 1}, {5000, 4000, 5000}, kBoxL),
         "(3000 1000 5000)(3000 6000 5000)(8000 6000 5000)(8000 1000 5000)"},
        {"normal E at x 5000", plane({1, 0, 0}, {5000, 4000, 0}, kBoxL),
         "(5000 1000 0)(5000 6000 0)(5000 6000 3000)(5000 1000 3000)"},
        {"normal -N", plane({0, -1, 0}, {5000, 4000, 0}, kBoxL),
         "(3000 4000 0)(3000 4000 3000)(8000 4000 3000)(8000 4000 0)"},
        // Parallel to X, cut 4243 across: widened to 5000 about the middle.
        {"containing X, cutting", plane({0, 1, 1}, {5000, 3500, 1500}, kBoxL),
         "(3000 5268 -268)(3000 1732 3268)(8000 1732 3268)(8000 5268 -268)"},
        // Touching only along the box's edge at y 1000, z 0: the 5000-wide
        // band centred on the plane's own point.
        {"containing X, along an edge", plane({0, 1, 1}, {5000, 1000, 0}, kBoxL),
         "(3000 -768 1768)(3000 2768 -1768)(8000 2768 -1768)(8000 -768 1768)"},
        {"containing X, missing", plane({0, 1, 1}, {5000, 0, -5000}, kBoxL), "nothing"},
        // Three corners of the box cut off: a parallelogram through three
        // of the points where the plane meets the edge lines.
        {"cutting a corner", plane({1, 1, 1}, {900, 900, 900}, kUnitCube),
         "(1000 1000 700)(1000 700 1000)(700 1000 1000)(700 1300 700)"},
        {"zero normal", plane({0, 0, 0}, {5000, 4000, 0}, kBoxL), "nothing"},
        {"empty box", plane({0, 0, 1}, {5000, 4000, 0}, D3_Limits()), "nothing"},
        {"step along U", step({0, 0, 1}, {0, 0, 0}, {1000, 0, 0}, kUnitCube),
         "(0 0 0)(1000 0 0)(1000 0 1000)(0 0 1000)"},
        {"step along X", step({1, 0, 0}, {0, 0, 0}, {0, 500, 500}, kUnitCube),
         "(0 0 0)(0 500 500)(1000 500 500)(1000 0 0)"},
        {"step of a slanting extrusion missing the box", step({1, 0, 1}, {5000, 5000, 0}, {6000, 5000, 0}, kUnitCube),
         "nothing"},
        {"step of no extrusion", step({0, 0, 0}, {0, 0, 0}, {1000, 0, 0}, kUnitCube), "nothing"},
        {"step along its extrusion", step({1, 0, 0}, {0, 0, 0}, {1000, 0, 0}, kUnitCube), "nothing"},
    };
    for (const Case& c : cases) EXPECT_EQ(corners_text(c.outline), c.corners) << c.what;
}

TEST(SectionPlaneOutline, SlantingPlanesAndStripsDrawASimpleOutline) {
    // Through the middle of the cube the plane meets six edges; the four
    // corners kept must not cross, nor may a slanting strip's. The cube is
    // large enough that no side is lengthened.
    const D3_Limits cube(D3_Point(0, 0, 0), D3_Point(20000, 20000, 20000));
    const std::optional<GFX_SP_Outline> middle = plane({1, 1, 1}, {10000, 10000, 10000}, cube);
    const std::optional<GFX_SP_Outline> strip = step({1, 0, 1}, {10000, 0, 0}, {10000, 20000, 0}, cube);
    for (const auto* outline : {&middle, &strip}) {
        ASSERT_TRUE(outline->has_value());
        EXPECT_FALSE(sides_cross(**outline, 1, 3)) << corners_text(*outline);
        EXPECT_FALSE(sides_cross(**outline, 0, 2)) << corners_text(*outline);
        for (const D3_Point& p : (*outline)->corners) EXPECT_TRUE(cube.contains(p)) << corners_text(*outline);
    }
}

TEST(SectionPlaneOutline, TicksPointToTheCutSideAndStopShortOfEachEdgesEnd) {
    // A band 1200 by 500: two ticks on each long edge (at 0 and 600), none on
    // the short ones, all 600 long along the step's normal.
    const std::optional<GFX_SP_Outline> band = step({0, 0, 1}, {0, 0, 0}, {1200, 0, 0},
                                                    D3_Limits(D3_Point(0, 0, 0), D3_Point(2000, 2000, 500)));
    ASSERT_TRUE(band.has_value());
    const auto ticks = gfx_sp_outline_ticks(*band);
    ASSERT_EQ(ticks.size(), 4u);
    for (const auto& [foot, tip] : ticks) EXPECT_EQ(tip - foot, D3_Vector(0, 600, 0));
    EXPECT_EQ(ticks[1].first, D3_Point(600, 0, 0));
    // The reversed side turns every tick over and leaves the corners.
    const std::optional<GFX_SP_Outline> reversed = step({0, 0, 1}, {0, 0, 0}, {1200, 0, 0},
                                                        D3_Limits(D3_Point(0, 0, 0), D3_Point(2000, 2000, 500)), false);
    ASSERT_TRUE(reversed.has_value());
    EXPECT_EQ(corners_text(reversed), corners_text(band));
    EXPECT_EQ(reversed->tick, D3_Vector(0, -600, 0) / 600.0);
}

}  // namespace
}  // namespace krv::testing
