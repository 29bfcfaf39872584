// The p-points of panel vertices and sloped cylinders, which come from their
// own dimensions, on the tests' own schema (ppoint_fixture.h).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "database/changes/krvdblib/element_ppoints.h"
#include "ppoint_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Reads exactly three floats from actual, so the span must hold at least three. The tolerance is
// absolute, 0.001, which suits positions of up to a few hundred as well as unit directions; the
// label and index tell which number of which p-point failed.
void expect_vertex_triple(std::span<const float> actual, const PpointTriple& expected, const std::string& what) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3F) << what << " [" << i << "]";
}

// Panels are made inside the test that needs them, on top of the database PpointCatalogue has
// already built. The order of the corners matters: a vertex's neighbours in the outline are the
// members made just before and after it.
class PanelVertices : public PpointCatalogue {
protected:
    // A panel of the height with vertices at the corners given, in order.
    void make_panel(std::string_view panel, float height, const std::vector<std::array<float, 2>>& corners) {
        make("world", "PANE", panel);
        put_reals(panel, "HEIG", {height});
        int32_t n = 0;
        for (const auto& corner : corners) {
            // Vertices are numbered from 1 in the order of the corners, so the second corner of
            // /PA becomes /PA-V2. The tests reach them by these names.
            const std::string vertex = std::string(panel) + "-V" + std::to_string(++n);
            make(panel, "PAVE", vertex);
            // The third coordinate is deliberately not zero. The positions expected below contain
            // no 7, so they hold only if the p-points are given in the vertex's own frame, with
            // heights measured from 0 there.
            put_reals(vertex, "POS", {corner[0], corner[1], 7.0F});
        }
    }
};

// One expected answer: the p-point number with its position and direction, both in the frame of
// the vertex.
struct VertexCase {
    int32_t number;
    PpointTriple position;
    PpointTriple direction;
};

TEST_F(PanelVertices, AnOffsetVertexTakesTheCornersOfTheOffsetOutline) {
    make_panel("/PA", 100.0F, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    // DELT goes on the first vertex alone, the one whose neighbour before it is found by wrapping
    // round to the last member.
    put_reals("/PA-V1", "DELT", {50.0F});
    // The first vertex's neighbours are the last and the second: the
    // outline comes down to it and goes on along +X, and the corner offset
    // 50 inwards runs from (0, 50) through (50, 50) to (50, 0).
    const std::vector<VertexCase> cases = {
        {0, {0, 0, 0}, {0, 0, -1}},
        {1, {0, 0, 0}, {0, 0, -1}},
        {2, {0, 0, 50}, {0, 0, 1}},
        {3, {0, 0, 100}, {0, 0, 1}},
        {4, {0, 50, 0}, {0, 0, -1}},
        {5, {0, 50, 100}, {0, 0, 1}},
        {6, {50, 50, 0}, {0, 0, -1}},
        {7, {50, 50, 100}, {0, 0, 1}},
        {8, {50, 0, 0}, {0, 0, -1}},
        {9, {50, 0, 100}, {0, 0, 1}},
    };
    for (const VertexCase& c : cases) {
        // Goes back to the vertex before each number, so one case does not depend on which element
        // the case before it left current.
        go("/PA-V1");
        const std::string what = "P" + std::to_string(c.number);
        // No expected position or direction contains a 9, so an output that PPEXTR leaves
        // unwritten fails the comparison instead of passing by chance.
        PpointTriple direction{9, 9, 9};
        PpointTriple position{9, 9, 9};
        int32_t status = -1;
        PPEXTR(c.number, direction, position, status);
        EXPECT_EQ(status, 0) << what;
        expect_vertex_triple(position, c.position, what);
        expect_vertex_triple(direction, c.direction, what);
    }
    int32_t count = 0;
    go("/PA-V1");
    // The count takes in number 0, so ten p-points means 0 to 9, the same range as the cases
    // above.
    ICNTPP(name_code("PAVE"), count);
    EXPECT_EQ(count, 10);
}

TEST_F(PanelVertices, WithoutOffsetOrOutlineTheCornersAreTheVertexEdge) {
    // Two ways of having no offset corner: /PB-V2 has an offset, but two vertices make no outline;
    // /PC-V2 stands in an outline of three but has no offset. In both, the corner numbers 4 to 9
    // must fall back to the vertex itself.
    make_panel("/PB", 80.0F, {{0, 0}, {500, 0}});
    put_reals("/PB-V2", "DELT", {25.0F});
    make_panel("/PC", 60.0F, {{0, 0}, {500, 0}, {500, 500}});
    for (const auto& [vertex, height] : {std::pair{"/PB-V2", 80.0F}, std::pair{"/PC-V2", 60.0F}}) {
        for (int32_t number = 4; number <= 9; ++number) {
            go(vertex);
            const std::string what = std::string(vertex) + " P" + std::to_string(number);
            PpointTriple direction{};
            PpointTriple position{};
            int32_t status = -1;
            PPEXTR(number, direction, position, status);
            EXPECT_EQ(status, 0) << what;
            // Odd numbers lie on the upper face and look along +Z, even ones on the lower face
            // along -Z. For /PB-V2, number 5 is at (0, 0, 80) and number 4 at (0, 0, 0).
            const bool upper = number % 2 == 1;
            expect_vertex_triple(position, {0, 0, upper ? height : 0.0F}, what);
            expect_vertex_triple(direction, {0, 0, upper ? 1.0F : -1.0F}, what);
        }
    }
    go("/PB-V2");
    PpointTriple direction{};
    PpointTriple position{};
    int32_t status = 0;
    // 10 is the first number past the last p-point, 9.
    PPEXTR(10, direction, position, status);
    EXPECT_EQ(status, kPanelVertexNumberOutOfRange);
    go("/PB");
    // Number 1 is valid for a vertex, so here the status can come only from the current element
    // being the panel and not one of its vertices.
    PPEXTR(1, direction, position, status);
    EXPECT_EQ(status, kPanelVertexWrongType);
}

TEST_F(PanelVertices, SlopedCylindersTiltTheirEndsBySlopesInHundredthsOfADegree) {
    make("world", "SLCY", "/SL");
    put_reals("/SL", "HEIG", {200.0F});
    put_reals("/SL", "XTSH", {3000.0F});  // 30 degrees
    // -4500 is -45 degrees, and it tilts the bottom end about a different axis from the slope at
    // the top, so mixing up ends or axes shows in the directions.
    put_reals("/SL", "YBSH", {-4500.0F});
    go("/SL");
    PpointTriple direction{};
    PpointTriple position{};
    int32_t status = -1;
    ECPP1(name_code("SLCY"), 1, direction, position, true, status);
    EXPECT_EQ(status, 0);
    // The origin is at mid-height: a height of 200 puts P1 at +100 and P2 at -100. The 30 degree
    // slope turns P1's direction from +Z to (-sin 30, 0, cos 30).
    expect_vertex_triple(position, {0, 0, 100}, "P1");
    expect_vertex_triple(direction, {-0.5F, 0, std::cos(std::numbers::pi_v<float> / 6.0F)}, "P1");
    ECPP1(name_code("SLCY"), 2, direction, position, true, status);
    const float s45 = std::sin(std::numbers::pi_v<float> / 4.0F);
    expect_vertex_triple(position, {0, 0, -100}, "P2");
    expect_vertex_triple(direction, {0, -s45, -s45}, "P2");
    // The cylinder has p-points at its two ends, so number 3 is answered with status 1.
    ECPP1(name_code("SLCY"), 3, direction, position, true, status);
    EXPECT_EQ(status, 1);
}

TEST_F(PanelVertices, StoredPpointsAreReadFromTheFirstPpointSetAmongTheMembers) {
    // The world's first p-point set is /PTS; its p-point 5 is positioned.
    go("world");
    PpointTriple direction{};
    PpointTriple position{9, 9, 9};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = -1;
    // The search starts from the world, yet the world must still be current afterwards, which the
    // checks of current() confirm for a p-point found and for one not found.
    DPOIN1(5, direction, position, bore, connection, true, status);
    EXPECT_EQ(status, 0);
    expect_vertex_triple(position, {1, 2, 3}, "positioned");
    expect_vertex_triple(direction, {0, 0, 1}, "Z of its orientation");
    EXPECT_EQ(bore, 25.0F);
    EXPECT_EQ(connection, 77);
    EXPECT_EQ(current(), words("world"));
    // A catalogue kind keeps the position the caller gave.
    position = {4, 5, 6};
    // Position is both input and output here. P3 is a PTCA with stored dimensions 10, 20 and 30,
    // yet (4, 5, 6) must come back, a value that differs both from those and from the answer to
    // the call before.
    DPOIN1(3, direction, position, bore, connection, true, status);
    EXPECT_EQ(status, 0);
    expect_vertex_triple(position, {4, 5, 6}, "not positioned");
    DPOIN1(99, direction, position, bore, connection, true, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(current(), words("world"));
}

}  // namespace
}  // namespace krv::testing
