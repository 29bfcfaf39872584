// The element primitives of equipment, one element of each type below /E1,
// built by CRKORV with a callback that takes every piece; the expected sizes
// are the attributes as each row of the builder's table reads them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/navigation_fixture.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/files/db_module_table.h"
#include "geometry/backend/builders/primitive_builders.h"
#include "geometry/backend/element_making.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/shared_items.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_trees.h"
#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "geometry/modeller/gm_item.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

struct Asked {
    std::array<int32_t, 2> levels;
    int32_t clash_class;
    std::array<int32_t, 5> logicals;
    std::array<int32_t, 2> reference;
    int32_t type;
};

std::vector<Asked>& asked() {
    static std::vector<Asked> calls;
    return calls;
}

bool& answer() {
    static bool wanted = true;
    return wanted;
}

bool recording(std::span<int32_t, 2> levels, int32_t& clash_class, int32_t& l1, int32_t& l2, int32_t& l3, int32_t& l4,
               int32_t& l5, std::span<int32_t, 2> reference, int32_t& type, int32_t& /*kind*/, int32_t& label) {
    asked().push_back({{levels[0], levels[1]}, clash_class, {l1, l2, l3, l4, l5}, {reference[0], reference[1]}, type});
    label = 7;
    return answer();
}

using Attributes = testing::RealAttributes;

class ElementPrimitives : public testing::NavigationTree {
protected:
    void SetUp() override {
        NavigationTree::SetUp();
        asked().clear();
        answer() = true;
        ovx_push_geometry_callback(recording);
    }
    void TearDown() override {
        ovx_pop_geometry_callback();
        GM_Item::setDefaultLabel(0);
        set_current_module(kUnsetModuleCode);
        ovx_forget_shared_items();
        NavigationTree::TearDown();
    }

    // An element of the type under /E1 with the attributes, left current.
    static void make(std::string_view type, const Attributes& attributes) {
        testing::make_member_with(type, attributes);
    }

    // A loop of the corners (x, y, corner radius) below the current element.
    static void add_loop(const std::vector<std::array<float, 3>>& corners) {
        testing::make_member("LOOP");
        for (const auto& c : corners) {
            testing::make_member("VERT");
            testing::put_reals("POS", {c[0], c[1], 0});
            testing::put_real("FRAD", c[2]);
            EXPECT_EQ(db_return(), 1);
        }
        EXPECT_EQ(db_return(), 1);
    }

    struct Built {
        int32_t id = 0;
        int32_t code = -5;
        std::array<float, 12> transform{};
    };
    static Built build() {
        Built b;
        b.transform.fill(99.0F);
        b.id = CRKORV(b.code, b.transform);
        EXPECT_EQ(db_last_error(), 0);
        return b;
    }

    static std::vector<double> parameters(int32_t id, int32_t& type) {
        std::vector<double> values;
        type = -1;
        gm_QueryItem(id, type, values);
        return values;
    }
};

TEST_F(ElementPrimitives, EachTypeBuildsItsSolidFromItsOwnAttributes) {
    struct Row {
        std::string type;
        Attributes attributes;
        int32_t gm_type;
        std::vector<double> values;  // as the library lists them
        int32_t code;
    };
    const std::vector<Row> rows{
        {"CYLI", {{"DIAM", {100}}, {"HEIG", {200}}}, 29, {50, 200}, 1},
        {"DISH", {{"DIAM", {100}}, {"HEIG", {0}}}, 29, {50, 1}, 1},
        // A knuckle radius makes the dish elliptical (flag 1).
        {"DISH", {{"DIAM", {100}}, {"HEIG", {30}}, {"RADI", {10}}}, 24, {50, 30, 1}, 1},
        {"DISH", {{"DIAM", {100}}, {"HEIG", {30}}}, 23, {50, 30, 0}, 1},
        // Snouts and pyramids list their top first.
        {"CONE", {{"DBOT", {100}}, {"DTOP", {40}}, {"HEIG", {50}}}, 28, {20, 50, 50, 0, 0}, 1},
        {"SNOU",
         {{"DBOT", {100}}, {"DTOP", {40}}, {"HEIG", {50}}, {"XOFF", {5}}, {"YOFF", {6}}},
         28,
         {20, 50, 50, 5, 6},
         1},
        {"BOX", {{"XLEN", {10}}, {"YLEN", {20}}, {"ZLEN", {30}}}, 30, {10, 20, 30}, 1},
        {"PVOL", {{"XLEN", {10}}, {"YLEN", {20}}, {"ZLEN", {30}}}, 30, {10, 20, 30}, 2},
        {"RPLA", {{"XLEN", {10}}, {"YLEN", {20}}}, 30, {10, 20, 1}, 2},
        {"PYRA",
         {{"XBOT", {10}}, {"YBOT", {20}}, {"XTOP", {3}}, {"YTOP", {4}}, {"HEIG", {50}}, {"XOFF", {1}}, {"YOFF", {2}}},
         27,
         {3, 4, 10, 20, 50, 1, 2},
         1},
        // A negative inside radius is taken as 0: the tube's centre and
        // radius are both half the outside radius.
        {"CTOR", {{"RINS", {-5}}, {"ROUT", {50}}, {"ANGL", {90}}}, 22, {25, 25, 90, 0}, 1},
        {"RTOR", {{"RINS", {20}}, {"ROUT", {50}}, {"HEIG", {10}}, {"ANGL", {90}}}, 21, {20, 50, 10, 90, 0}, 1},
        // Slopes beyond a right angle are turned back into -90 to 90.
        {"SLCY",
         {{"DIAM", {100}}, {"HEIG", {50}}, {"XBSH", {100}}, {"YBSH", {-100}}, {"XTSH", {10}}, {"YTSH", {0}}},
         31,
         {50, 50, 50, 0, 0, 10, 0, -80, 80},
         1},
    };
    for (const Row& row : rows) {
        go("/E1");
        make(row.type, row.attributes);
        const Built b = build();
        ASSERT_NE(b.id, 0) << row.type;
        EXPECT_EQ(b.code, row.code) << row.type;
        int32_t type = 0;
        const std::vector<double> values = parameters(b.id, type);
        EXPECT_EQ(type, row.gm_type) << row.type;
        ASSERT_EQ(values.size(), row.values.size()) << row.type;
        for (std::size_t i = 0; i < row.values.size(); ++i)
            EXPECT_NEAR(values[i], row.values[i], 1e-4) << row.type << " " << i;
        // The element's own frame: the identity below an equipment at the origin.
        EXPECT_EQ(b.transform[0], 1.0F) << row.type;
        EXPECT_EQ(b.transform[9], 0.0F) << row.type;
        EXPECT_EQ(asked().back().type, pack_name(row.type));
    }
}

TEST_F(ElementPrimitives, NegativesAreBuiltByTheRowsOfTheirPositives) {
    struct Row {
        std::string owner;
        std::string type;
        Attributes attributes;
        int32_t gm_type;
    };
    const std::vector<Row> rows{
        {"CYLI", "NCYL", {{"DIAM", {10}}, {"HEIG", {20}}}, 29},
        {"BOX", "NBOX", {{"XLEN", {1}}, {"YLEN", {2}}, {"ZLEN", {3}}}, 30},
        {"CONE", "NCON", {{"DBOT", {10}}, {"HEIG", {20}}}, 28},
        {"DISH", "NDIS", {{"DIAM", {10}}, {"HEIG", {2}}}, 23},
        {"SNOU", "NSNO", {{"DBOT", {10}}, {"DTOP", {5}}, {"HEIG", {20}}}, 28},
        {"PYRA", "NPYR", {{"XBOT", {10}}, {"YBOT", {10}}, {"HEIG", {20}}}, 27},
        {"CTOR", "NCTO", {{"RINS", {5}}, {"ROUT", {10}}, {"ANGL", {90}}}, 22},
        {"RTOR", "NRTO", {{"RINS", {5}}, {"ROUT", {10}}, {"HEIG", {2}}, {"ANGL", {90}}}, 21},
        {"SLCY", "NSLC", {{"DIAM", {10}}, {"HEIG", {20}}}, 31},
    };
    for (const Row& row : rows) {
        go("/E1");
        testing::make_member(row.owner);
        make(row.type, row.attributes);
        const Built b = build();
        EXPECT_EQ(b.code, 1) << row.type;
        EXPECT_EQ(gm_QueryType(b.id), row.gm_type) << row.type;
    }
}

TEST_F(ElementPrimitives, TheVertexOfAFaceIsAMarkPlacedByItsOwner) {
    go("/E1");
    testing::make_member("POHE");
    testing::make_member("POGO");
    testing::make_member("POIN");
    testing::put_reals("POS", {1, 2, 3});
    const Built b = build();
    EXPECT_EQ(b.code, 2);
    EXPECT_EQ(gm_QueryType(b.id), 42);
    int32_t type = 0;
    EXPECT_EQ(parameters(b.id, type), (std::vector<double>{1, 2, 3}));
    // The face has no frame of its own: its owner's is the identity.
    EXPECT_EQ(b.transform, (std::array<float, 12>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(asked().back().levels, (std::array<int32_t, 2>{0, 10}));
}

TEST_F(ElementPrimitives, TheCallbackIsAskedWithTheElementsLevelsAndClass) {
    go("/E1");
    const auto cylinder = testing::make_member("CYLI");
    testing::put_integers("LEVE", {3, 7});
    EXPECT_EQ(db_put_integer(pack_name("OBST"), 4), 1);
    testing::put_real("DIAM", 10);
    Built b = build();
    ASSERT_EQ(asked().size(), 1U);
    EXPECT_EQ(asked()[0].levels, (std::array<int32_t, 2>{3, 7}));
    EXPECT_EQ(asked()[0].clash_class, 4);
    EXPECT_EQ(asked()[0].logicals, (std::array<int32_t, 5>{0, 1, 1, 1, 1}));
    EXPECT_EQ(asked()[0].reference, cylinder);
    // The label the callback gave is the default of what is built.
    EXPECT_EQ(gm_QueryLabel(b.id), 7);

    // A type without the attributes is asked with the defaults, and builds
    // nothing when the table has no row for it.
    go("/E1");
    testing::make_member("EXTR");
    testing::make_member("LOOP");
    b = build();
    EXPECT_EQ(b.id, 0);
    EXPECT_EQ(asked().back().levels, (std::array<int32_t, 2>{0, 10}));
    EXPECT_EQ(asked().back().clash_class, 0);

    // Refused: nothing built and the code left alone.
    ASSERT_EQ(db_return(), 1);
    answer() = false;
    b = build();
    EXPECT_EQ(b.id, 0);
    EXPECT_EQ(b.code, -5);
}

TEST_F(ElementPrimitives, MarksDatumsAndExtrusionsAreBuiltInTheirFrames) {
    go("/E1");
    make("DATU", {{"HEIG", {100}}});
    Built b = build();
    EXPECT_EQ(b.code, 2);
    // Three axes and the arrowhead.
    EXPECT_EQ(gm_QueryNumberOfMembers(b.id), 4);

    go("/E1");
    make("EXTR", {{"HEIG", {100}}});
    add_loop({{0, 0, 0}, {100, 0, 0}, {100, 50, 5}, {0, 50, 0}});
    b = build();
    int32_t type = 0;
    EXPECT_EQ(parameters(b.id, type).size() > 0U || type == 20, true);
    EXPECT_EQ(type, 20);
    // Without a loop there is no profile and nothing to extrude.
    go("/E1");
    make("EXTR", {{"HEIG", {100}}});
    EXPECT_EQ(build().id, 0);
}

TEST_F(ElementPrimitives, RevolutionsSweepTheirAngleInOneOrTwoParts) {
    struct Row {
        float angle;
        int32_t module;
        int32_t parts;
        double first_finish;
        double axis_angle;
    };
    const std::vector<Row> rows{
        {0, kUnsetModuleCode, 1, 360, 0},  // an angle of 0 turns all the way
        {270, kUnsetModuleCode, 1, 270, 0},
        {270, 'N', 2, 135, 0},  // this module halves large sweeps
        {120, 'N', 1, 120, 0},
        {-90, kUnsetModuleCode, 1, 90, 180},  // the other way round the axis
    };
    for (const Row& row : rows) {
        set_current_module(row.module);
        go("/E1");
        make("REVO", {{"ANGL", {row.angle}}});
        add_loop({{100, 0, 0}, {200, 0, 0}, {200, 50, 0}, {100, 50, 0}});
        const Built b = build();
        ASSERT_NE(b.id, 0) << row.angle;
        ASSERT_EQ(gm_QueryNumberOfMembers(b.id), row.parts) << row.angle;
        int32_t type = 0;
        const std::vector<double> values = parameters(gm_QueryMember(b.id, 1), type);
        EXPECT_EQ(type, 19);
        // Origin, axis angle, finish and start.
        ASSERT_EQ(values.size(), 5U);
        EXPECT_NEAR(values[2], row.axis_angle, 1e-4) << row.angle;
        EXPECT_NEAR(values[3], row.first_finish, 1e-4) << row.angle;
        EXPECT_NEAR(values[4], 0.0, 1e-6) << row.angle;
    }
}

TEST_F(ElementPrimitives, FacesPolyhedraAndTheVerticesOfCurves) {
    // A set of two triangular faces, each offered to the callback as a face.
    go("/E1");
    testing::make_member("POHE");
    for (int face = 0; face < 2; ++face) {
        testing::make_member("POGO");
        for (const auto& p : std::vector<std::array<float, 3>>{{0, 0, 0}, {100, 0, 0}, {0, 100, 0}}) {
            testing::make_member("POIN");
            testing::put_reals("POS", {p[0], p[1], p[2] + 10.0F * face});
            ASSERT_EQ(db_return(), 1);
        }
        ASSERT_EQ(db_return(), 1);
    }
    asked().clear();
    Built b = build();
    EXPECT_EQ(gm_QueryNumberOfMembers(b.id), 2);
    ASSERT_EQ(asked().size(), 3U);
    EXPECT_EQ(asked()[1].type, pack_name("POGO"));
    EXPECT_EQ(asked()[1].clash_class, 2);

    // One face alone is its outline: a closed curve of three straights.
    DFIND(11547609, 1);
    ASSERT_EQ(db_last_error(), 0);
    b = build();
    EXPECT_EQ(b.code, 2);
    EXPECT_EQ(gm_QueryNumberOfMembers(b.id), 3);

    go("/E1");
    testing::make_member("POLYHE");
    EXPECT_EQ(build().id, 0);  // no faces: it does not validate

    go("/E1");
    testing::make_member("SUBE");
    EXPECT_EQ(build().id, 0);
}

TEST_F(ElementPrimitives, CurvePiecesFollowTheKindsOfTheirVertices) {
    struct Row {
        std::string what;
        std::string owner;
        std::vector<std::pair<std::string, std::array<float, 3>>> vertices;
        std::vector<int32_t> pieces;  // the library's types of the members
    };
    const int32_t straight = 39;
    const int32_t bezier = 40;
    const std::vector<Row> rows{
        {"square of plain points",
         "POGO",
         {{"POIN", {0, 0, 0}}, {"POIN", {10, 0, 0}}, {"POIN", {10, 10, 0}}, {"POIN", {0, 10, 0}}},
         {straight, straight, straight, straight}},
        {"coincident points",
         "POGO",
         {{"POIN", {0, 0, 0}}, {"POIN", {0, 0, 0}}, {"POIN", {10, 0, 0}}},
         {straight, straight}},
        {"one control point", "DRAW", {{"IPOI", {0, 0, 0}}, {"TANP", {5, 5, 0}}, {"IPOI", {10, 0, 0}}}, {bezier}},
        {"two control points",
         "DRAW",
         {{"IPOI", {0, 0, 0}}, {"TANP", {0, 5, 0}}, {"TANP", {10, 5, 0}}, {"IPOI", {10, 0, 0}}},
         {bezier, bezier}},
    };
    for (const Row& row : rows) {
        go("/E1");
        testing::make_member(row.owner == "POGO" ? "POHE" : row.owner);
        if (row.owner == "POGO") testing::make_member("POGO");
        for (const auto& [type, p] : row.vertices) {
            testing::make_member(type);
            testing::put_reals("POS", {p[0], p[1], p[2]});
            ASSERT_EQ(db_return(), 1);
        }
        int32_t curve = 0;
        CRCURV(row.owner == "POGO" ? 3 : 2, curve);
        ASSERT_NE(curve, 0) << row.what;
        std::vector<int32_t> pieces;
        for (int32_t i = 1; i <= gm_QueryNumberOfMembers(curve); ++i)
            pieces.push_back(gm_QueryType(gm_QueryMember(curve, static_cast<uint32_t>(i))));
        EXPECT_EQ(pieces, row.pieces) << row.what;
        EXPECT_EQ(db_last_error(), 0) << row.what;
    }
}

TEST_F(ElementPrimitives, BadSizesBuildWhatTheLibraryJudgesAndNeverHang) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const float size : {nan, inf, -inf, -100.0F, 0.0F}) {
        go("/E1");
        make("CYLI", {{"DIAM", {size}}, {"HEIG", {size}}});
        const Built b = build();
        ASSERT_NE(b.id, 0) << size;
        // Judged when first used: never plainly valid, never a crash.
        EXPECT_NE(gm_ValidateObject(b.id), 1) << size;
        double volume = -1;
        double area = -1;
        D3_Point centre;
        D3_Matrix inertia;
        gm_QueryMass(b.id, volume, area, centre, inertia);
    }
    // Sweeps of 1e30 degrees and of no number at all in this module: one or
    // two parts, each judged.
    set_current_module('N');
    for (const float angle : {1e30F, nan, inf}) {
        go("/E1");
        make("REVO", {{"ANGL", {angle}}});
        add_loop({{100, 0, 0}, {200, 0, 0}, {200, 50, 0}, {100, 50, 0}});
        const Built b = build();
        ASSERT_NE(b.id, 0) << angle;
        int32_t worst = 0;
        gm_ValidateTree(b.id, worst);
        double volume = -1;
        double area = -1;
        D3_Point centre;
        D3_Matrix inertia;
        gm_QueryMass(b.id, volume, area, centre, inertia);
        EXPECT_FALSE(std::isnan(volume)) << angle;
    }
}

TEST_F(ElementPrimitives, ASectionPieceIsTheOutlineExtrudedBetweenItsTiltedEndPlanes) {
    // The outline 100 x 50 from the origin; the start plane x + z = 0 takes
    // the far corner line 100 back, the end plane z = 100 + y the upper
    // one 50 on.
    go("/E1");
    make("EXTR", {});
    add_loop({{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}});
    const float tilt = std::sqrt(0.5F);
    const std::array<float, 3> origin{0, 0, 0};
    const std::array<float, 3> start_normal{tilt, 0, tilt};
    const std::array<float, 3> end_point{0, 0, 100};
    const std::array<float, 3> end_normal{0, tilt, -tilt};
    std::array<float, 12> t{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    float length = 100;
    int32_t id = -1;
    CRC2DI(name_code("GENSEC"), t, length, origin, start_normal, end_point, end_normal, id);
    ASSERT_NE(id, 0);
    EXPECT_NEAR(length, 250, 1e-3);
    EXPECT_NEAR(t[11], -100, 1e-3);
    std::array<float, 3> low{};
    std::array<float, 3> high{};
    GMQLIM(id, t, low, high);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(low[i], (std::array<float, 3>{0, 0, -100})[i], 1e-2) << i;
        EXPECT_NEAR(high[i], (std::array<float, 3>{100, 50, 150})[i], 1e-2) << i;
    }
    float volume = 0;
    float area = 0;
    std::array<float, 3> centre{};
    std::array<float, 9> inertia{};
    GMQMAS(id, volume, area, centre, inertia);
    EXPECT_NEAR(volume, 100.0 * 50.0 * 250.0, 1.0);

    // An item that is no section builds nothing and leaves T and the length;
    // so does a section whose profile cannot be placed (no p-line axis).
    for (const std::string_view type : {"BOX", "SCTN"}) {
        t = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        length = 100;
        CRC2DI(pack_name(type), t, length, origin, start_normal, end_point, end_normal, id);
        EXPECT_EQ(id, 0) << type;
        EXPECT_EQ(length, 100.0F) << type;
        EXPECT_EQ(t[11], 0.0F) << type;
        EXPECT_EQ(db_last_error(), 0) << type;
    }
}

}  // namespace
}  // namespace krv
