/*
 * Checks how outlines become modeller geometry, from a single rounded corner up to a closed
 * polyhedron. The corner and section tests call functions on literal numbers, while the fixture
 * tests first build elements under /E1 and then call builders that work on the current element.
 * Which element a helper leaves current is therefore part of each test's setup. Failure is
 * expected as an empty profile, a zero item or a status of 1, with the database error still 0
 * wherever it is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "database/changes/navigation_fixture.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/builders/face_solids.h"
#include "geometry/backend/builders/profile_shapes.h"
#include "geometry/backend/element_making.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

// A bulge is the tangent of a quarter of the arc's angle, positive when the arc runs
// anticlockwise. A right angle gives tan(22.5 degrees), about 0.4142, and a straight span gives 0.
const double kQuarterBulge = std::tan(std::numbers::pi / 8.0);

TEST(CornerRounding, FilletsNotchesAndSharpCorners) {
    struct Row {
        D2_Point a, b, c;
        double r;
        D2_Point t1, t2;
        double bulge;
    };
    // At a right angle the set-back equals the radius, so radius 2 at (10, 0) gives (8, 0) and
    // (10, 2). A notch is centred on the corner and runs clockwise: for the left turn that is 90
    // degrees, but for the right turn, from (8, 0) to (10, -2), it is 270 degrees, whose bulge is
    // -tan(67.5 degrees), or -1 / 0.4142. The last three rows have no usable rounding, so both
    // points stay on the corner with bulge 0.
    const std::vector<Row> rows{
        // A left turn of the path rounds anticlockwise, a right turn clockwise.
        {{0, 0}, {10, 0}, {10, 10}, 2, {8, 0}, {10, 2}, kQuarterBulge},
        {{0, 0}, {10, 0}, {10, -10}, 2, {8, 0}, {10, -2}, -kQuarterBulge},
        // A notch about the corner itself.
        {{0, 0}, {10, 0}, {10, 10}, -2, {8, 0}, {10, 2}, -kQuarterBulge},
        {{0, 0}, {10, 0}, {10, -10}, -2, {8, 0}, {10, -2}, -1.0 / kQuarterBulge},
        // No radius, a neighbour on the corner, a path that turns back.
        {{0, 0}, {10, 0}, {10, 10}, 0, {10, 0}, {10, 0}, 0},
        {{10, 0}, {10, 0}, {10, 10}, 2, {10, 0}, {10, 0}, 0},
        {{0, 0}, {10, 0}, {0, 0.001}, 2, {10, 0}, {10, 0}, 0},
    };
    for (const Row& row : rows) {
        const OVX_RoundedCorner c = ovx_round_corner(row.a, row.b, row.c, row.r);
        EXPECT_NEAR(c.t1.x(), row.t1.x(), 1e-9);
        EXPECT_NEAR(c.t1.y(), row.t1.y(), 1e-9);
        EXPECT_NEAR(c.t2.x(), row.t2.x(), 1e-9);
        EXPECT_NEAR(c.t2.y(), row.t2.y(), 1e-9);
        EXPECT_NEAR(c.bulge, row.bulge, 1e-9) << row.r;
    }
}

TEST(CornerRounding, AHalfCircleNotchNeverGivesNaN) {
    // Straight through the corner: the chord is the notch's diameter, which
    // rounding can make a hair longer than 2r.
    for (const double y : {0.1, 0.3, 1.7, 1234.567, 1e5 + 0.3}) {
        for (const double r : {-0.3, -7.1, -123.456}) {
            // Thirds and sevenths have no exact binary form, so the distances along the line are
            // rounded. The expected -1 is a clockwise half circle, -tan(45 degrees).
            const OVX_RoundedCorner c = ovx_round_corner({-1000.0 / 3, y}, {0.7, y}, {2000.0 / 7, y}, r);
            EXPECT_TRUE(std::isfinite(c.bulge)) << y << " " << r;
            EXPECT_NEAR(c.bulge, -1.0, 1e-6) << y << " " << r;
        }
    }
}

TEST(SectionShapes, RectangleAndSector) {
    // Vertices count from 0 and start at the origin, so vertex 2 is the corner opposite it. Bulges
    // count from 1, and bulge i belongs to the span that ends at vertex i.
    const D2_Profile rectangle = ovx_rectangle_profile(100, 50);
    ASSERT_EQ(rectangle.numberOfSpans(), 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(rectangle.bulge(i), 0.0);
    EXPECT_EQ(rectangle.vertex(2), D2_Point(100, 50));

    // The outline goes out along the 100 arc from (100, 0) to (0, 100), straight in to (0, 80),
    // back along the 80 arc to (80, 0) and straight out again. The inner arc is run backwards,
    // hence its negative bulge. The last two arguments act as the sine and cosine of the axis: 0
    // and 1 leave the sector unturned.
    const D2_Profile sector = ovx_sector_profile(100, 80, std::numbers::pi / 2, 0.0, 1.0);
    ASSERT_EQ(sector.numberOfSpans(), 4);
    EXPECT_NEAR(sector.bulge(1), kQuarterBulge, 1e-12);
    EXPECT_EQ(sector.bulge(2), 0.0);
    EXPECT_NEAR(sector.bulge(3), -kQuarterBulge, 1e-12);
    EXPECT_NEAR(sector.vertex(1).x(), 0.0, 1e-12);
    EXPECT_NEAR(sector.vertex(1).y(), 100.0, 1e-12);
    EXPECT_NEAR(sector.vertex(3).x(), 80.0, 1e-12);
    // Turned a quarter by the axis.
    const D2_Profile turned = ovx_sector_profile(100, 80, std::numbers::pi / 2, 1.0, 0.0);
    EXPECT_NEAR(turned.vertex(0).x(), 0.0, 1e-12);
    EXPECT_NEAR(turned.vertex(0).y(), 100.0, 1e-12);
}

class ElementProfiles : public testing::NavigationTree {
protected:
    // The tests do not delete the modeller items they create, so these are cleared here to keep
    // them out of the next test.
    void TearDown() override {
        gm_RemoveAllObjects();
        NavigationTree::TearDown();
    }

    // An extrusion under /E1 with a loop of the vertices; the extrusion is
    // left current.
    void make_extrusion(const std::vector<std::array<float, 3>>& vertices) {
        go("/E1");
        testing::make_member("EXTR");
        testing::put_real("HEIG", 100);
        testing::make_member("LOOP");
        // The third number of a vertex is its corner radius, not a height. Each return climbs from
        // the VERT to the LOOP, so the next vertex becomes its sibling, and the return after the
        // loop climbs to the EXTR. A failed ASSERT leaves only this helper, and the calling test
        // carries on.
        for (const auto& v : vertices) {
            testing::make_member("VERT");
            testing::put_reals("POS", {v[0], v[1], 0});
            testing::put_real("FRAD", v[2]);
            ASSERT_EQ(db_return(), 1);
        }
        ASSERT_EQ(db_return(), 1);
    }

    static int count_bulges(const D2_Profile& p, double bulge) {
        int n = 0;
        // The comparison is signed, so an arc that runs clockwise is not counted as an
        // anticlockwise one. The tolerance leaves room for positions and radii stored as floats.
        for (int i = 1; i <= p.numberOfSpans(); ++i) n += std::fabs(p.bulge(i) - bulge) < 1e-5 ? 1 : 0;
        return n;
    }
};

TEST_F(ElementProfiles, LoopsRunAnticlockwiseWithTheirCornersRounded) {
    struct Row {
        std::string what;
        std::vector<std::array<float, 3>> vertices;
        int spans;
        int arcs;
    };
    // Four sides plus one arc for each rounded corner gives 8 spans for the rounded rectangle and
    // 7 with one sharp corner. In the half-round end the two set-backs of 25 use up the whole side
    // of 50, leaving 3 straights and 2 arcs. Two vertices enclose nothing and give an empty
    // profile.
    const std::vector<Row> rows{
        {"clockwise square", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}, 4, 0},
        {"rounded rectangle", {{0, 0, 10}, {100, 0, 10}, {100, 50, 10}, {0, 50, 10}}, 8, 4},
        {"one sharp corner", {{0, 0, 10}, {100, 0, 0}, {100, 50, 10}, {0, 50, 10}}, 7, 3},
        // The set-backs of the two right corners meet: no span between them.
        {"half-round end", {{0, 0, 0}, {100, 0, 25}, {100, 50, 25}, {0, 50, 0}}, 5, 2},
        {"two vertices", {{0, 0, 0}, {100, 0, 0}}, 0, 0},
    };
    for (const Row& row : rows) {
        make_extrusion(row.vertices);
        const auto extrusion = kernel_current();
        // Starts as true so that the check below proves the call has written it.
        bool differs = true;
        const D2_Profile p = DB_Create_D2_Profile(0, false, differs);
        EXPECT_FALSE(differs);
        EXPECT_EQ(p.numberOfSpans(), row.spans) << row.what;
        EXPECT_EQ(count_bulges(p, kQuarterBulge), row.arcs) << row.what;
        if (row.spans > 0) {
            // A positive area means an anticlockwise outline, so the clockwise square must have
            // been reversed.
            EXPECT_GT(p.area(), 0.0) << row.what;
            EXPECT_EQ(p.firstVertex(), p.lastVertex()) << row.what;
        }
        // Reading the loop means visiting elements below the extrusion, and the caller must find
        // its own element current afterwards.
        EXPECT_EQ(kernel_current(), extrusion) << row.what;
        EXPECT_EQ(db_last_error(), 0);
    }
}

TEST_F(ElementProfiles, ProfileItemOfALoopAndNoneOfAPoint) {
    make_extrusion({{0, 0, 5}, {100, 0, 5}, {100, 50, 5}, {0, 50, 5}});
    const int32_t id = ovx_profile_item();
    EXPECT_NE(id, 0);
    // Both start at -1 so that the 0 expected in top can only come from the call. An extrusion has
    // a base profile but no separate top one, and that still counts as success, status 0.
    int32_t base = -1;
    int32_t top = -1;
    EXPECT_EQ(ovx_base_and_top_items(base, top), 0);
    EXPECT_NE(base, 0);
    EXPECT_EQ(top, 0);
    go("/E1");
    EXPECT_EQ(ovx_profile_item(), 0);
    EXPECT_EQ(ovx_base_and_top_items(base, top), 1);
}

// A face of the points under /E1, made current.
void make_face(const std::vector<std::array<float, 3>>& points) {
    testing::make_member("POHE");
    testing::make_member("POGO");
    for (const auto& p : points) {
        testing::make_member("POIN");
        testing::put_reals("POS", {p[0], p[1], p[2]});
        EXPECT_EQ(db_return(), 1);
    }
}

TEST_F(ElementProfiles, FaceSlabsOnTheNormalsSide) {
    struct Row {
        std::vector<std::array<float, 3>> points;
        int32_t members;
    };
    // Three points in a line span no plane and two points are no face, so neither has a normal to
    // build a slab on. The owner is created afresh for each row, which makes its member count
    // exactly what the call added.
    for (const Row& row : std::vector<Row>{{{{0, 0, 0}, {100, 0, 0}, {0, 100, 0}}, 1},
                                          {{{0, 0, 0}, {50, 50, 50}, {100, 100, 100}}, 0},
                                          {{{0, 0, 0}, {100, 0, 0}}, 0}}) {
        go("/E1");
        make_face(row.points);
        const int32_t owner = gm_CreateCombination(1);
        ovx_add_face_slab(owner);
        EXPECT_EQ(gm_QueryNumberOfMembers(owner), row.members);
    }
}

// A cube of side 100 under /E1 as a polyhedron element: its vertex list and
// faces (six unless fewer are asked for), one loop each. extra is added to
// the first loop's vertices.
void make_cube(const std::array<int32_t, 2>* extra, std::size_t face_count = 6) {
    testing::make_member("POLYHE");
    testing::make_member("POLPTL");
    std::vector<std::array<int32_t, 2>> v;
    // The bits of i choose the corner: bit 0 is x, bit 1 is y and bit 2 is z, so vertex 5 is (100,
    // 0, 100). The faces below rely on this numbering.
    for (int i = 0; i < 8; ++i) {
        v.push_back(testing::make_member("POLPNT"));
        testing::put_reals("POS", {(i & 1) ? 100.0F : 0.0F, (i & 2) ? 100.0F : 0.0F, (i & 4) ? 100.0F : 0.0F});
        EXPECT_EQ(db_return(), 1);
    }
    EXPECT_EQ(db_return(), 1);
    // Anticlockwise seen from outside.
    const std::vector<std::array<int, 4>> faces{{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                                {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    bool first = true;
    for (std::size_t i = 0; i < face_count; ++i) {
        const auto& f = faces[i];
        testing::make_member("POLFAC");
        testing::make_member("POLOOP");
        testing::make_member("POLEDG");
        std::vector<std::array<int32_t, 2>> refs{v[f[0]], v[f[1]], v[f[2]], v[f[3]]};
        // The extra reference becomes the third of five, so the first loop reads 0, 2, extra, 3,
        // 1.
        if (first && extra != nullptr) refs.insert(refs.begin() + 2, *extra);
        first = false;
        testing::put_references("VXREF", refs);
        // Three returns climb from POLEDG through POLOOP and POLFAC to POLYHE, so the next face is
        // added beside this one and the polyhedron is current at the end, ready for create_polyh.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(db_return(), 1);
    }
}

TEST_F(ElementProfiles, PolyhedronOfVerticesAndFaces) {
    go("/E1");
    make_cube(nullptr);
    EXPECT_NE(create_polyh(), 0);
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(ElementProfiles, PolyhedronLoopNamingAnUnknownVertexStillValidates) {
    go("/E1");
    // /S1 is an existing element outside the cube's vertex list. Without it the loop is still 0,
    // 2, 3, 1, so the cube can close and an item is expected.
    const std::array<int32_t, 2> stranger = words("/S1");
    make_cube(&stranger);
    EXPECT_NE(create_polyh(), 0);
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(ElementProfiles, OpenPolyhedronIsRemoved) {
    go("/E1");
    // Without its last face: every edge round it has one face.
    make_cube(nullptr, 5);
    // An open shell is reported by a zero item alone and must not leave a database error behind.
    EXPECT_EQ(create_polyh(), 0);
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(ElementProfiles, PolyhedronMessagesAreInTheMessageFile) {
    const std::vector<std::pair<int32_t, std::string>> rows{
        {23, "does not form closed loops"}, {24, "is not valid"}, {25, "is not flat"},
        {26, "is open"}, {27, "intersects itself"}, {28, "names a vertex that is not in its vertex list"}};
    for (const auto& [number, words] : rows) {
        std::array<char, 200> text{};
        int32_t length = 0;
        MRMESL(155, number, text, length);
        // Only the first length characters are searched, and a fragment is enough, so the rest of
        // the wording may change without breaking the test.
        EXPECT_NE(std::string(text.data(), static_cast<std::size_t>(length)).find(words), std::string::npos) << number;
    }
}

}  // namespace
}  // namespace krv
