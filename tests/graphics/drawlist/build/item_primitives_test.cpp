// Item trees of the modelling library drawn primitive by primitive, caught
// at the export driver while the model export runs: one table of top
// primitives and what each defines, then trees (holes, curves, extrusion
// outlines), cut pyramids and the cut planes of a tree.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_item_attributes.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "graphics/drawlist/build/item_primitives.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "module/model_export.h"
#include "support/recording_export_driver.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr std::array<float, 12> kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
const int32_t kBox = name_code("BOX");

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value) + 0.0);
    return text;
}

// "kind (label) data @ translation" for each primitive the driver received.
std::string defined() {
    std::string text;
    for (const ExportedPrimitive& p : export_driver_calls().written) {
        text += std::to_string(p.kind);
        for (const float value : p.data) text += " " + number(value);
        text += " @ " + number(p.transform[9]) + " " + number(p.transform[10]) + " " + number(p.transform[11]) + "\n";
    }
    export_driver_calls().written.clear();
    return text;
}

int32_t shifted(float x, float y, float z) {
    const int32_t transform = gm_CreateTransform();
    gm_ShiftTransform(transform, D3_Vector(x, y, z));
    return transform;
}

int32_t square_profile(double side) {
    const int32_t profile = gm_CreateProfile(D2_Point(0, 0));
    gm_AddSpan(0, D2_Point(side, 0), profile);
    gm_AddSpan(0, D2_Point(side, side), profile);
    gm_AddSpan(0, D2_Point(0, side), profile);
    gm_AddEndSpan(0, profile);
    return profile;
}

class ItemPrimitives : public ::testing::Test {
protected:
    void SetUp() override {
        export_driver_calls() = {};
        model_export_state() = {};
        model_export_state().state = kExportRunning;
        representation_settings() = {};
        clear_cut_planes();
        pending_extrusion() = {};
        PCRTAR();
    }
    void TearDown() override {
        GMRALL();
        export_driver_calls() = {};
        model_export_state() = {};
        representation_settings() = {};
        clear_cut_planes();
    }
};

TEST_F(ItemPrimitives, TopPrimitivesByKind) {
    struct Case {
        const char* what;
        std::function<int32_t()> make;
        bool plain_kind;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"block", [] { return gm_CreateBox(120, 800, 1000); }, true, "1 120 800 1000 @ 0 0 0\n"},
        {"cylinder as a hole", [] { return gm_CreateCylinder(400, 2800); }, false, "52 400 2800 @ 0 0 0\n"},
        {"sphere", [] { return gm_CreateSphere(5); }, true, "6 5 @ 0 0 0\n"},
        {"flat dish as a cylinder", [] { return gm_CreateSphericalDish(300, 0); }, true,
         "2 300 0.001 @ 0 0 0\n"},
        {"dish", [] { return gm_CreateSphericalDish(300, 100); }, true, "9 300 100 0 @ 0 0 0\n"},
        {"snout offsets kept, words 6 to 8 cleared", [] { return gm_CreateSnout(50, 25, 80, 3, 4); }, true,
         "7 25 50 80 3 4 0 0 0 0 @ 0 0 0\n"},
        {"circular torus angle in radians", [] { return gm_CreateCircularTorus(95.25, 209.55, 0, 90); }, true,
         "4 152.4 57.15 1.5708 0 @ 0 0 0\n"},
        {"pyramid without cut planes", [] { return gm_CreatePyramid(2, 2, 1, 1, 3, 0, 0); }, true,
         "8 1 1 2 2 3 0 0 @ 0 0 0\n"},
    };
    for (const Case& c : cases) {
        const int32_t item = c.make();
        ASSERT_NE(item, 0) << c.what;
        gm_SetLabel(item, 42);
        SGDRAW(item, kIdentity, kBox, c.plain_kind, false);
        EXPECT_EQ(defined(), c.expected) << c.what;
        ASSERT_EQ(export_driver_calls().written.size(), 0U);
    }
}

// A hole in a tree is drawn as the variant of its kind, each member placed by
// its transform relative to the tree when the type has its own frame.
TEST_F(ItemPrimitives, DifferenceMembersAndTheirPlacement) {
    const int32_t difference = gm_CreateCombination(3);
    const int32_t box = gm_CreateBox(10, 20, 30);
    const int32_t hole = gm_CreateCylinder(2, 40);
    ASSERT_GT(gm_AddMember(box, 0, difference), 0);
    ASSERT_GT(gm_AddMember(hole, shifted(1, 2, 3), difference), 0);
    SGDRAW(difference, kIdentity, name_code("NOZZ"), true, false);
    EXPECT_EQ(defined(), "1 10 20 30 @ 0 0 0\n52 2 40 @ 1 2 3\n");
}

// An extrusion's outline: 12 words a point (bottom, top, the normals of the
// faces either side), anticlockwise, between the known cut planes; a
// triangle has too few points to draw.
TEST_F(ItemPrimitives, ExtrusionOutlines) {
    SGDRAW(gm_CreateExtrusion(square_profile(100), 50), kIdentity, kBox, true, false);
    ASSERT_EQ(export_driver_calls().written.size(), 1U);
    ExportedPrimitive outline = export_driver_calls().written.front();
    export_driver_calls().written.clear();
    EXPECT_EQ(outline.kind, kPrimitiveOutline);
    EXPECT_EQ(outline.aux, std::vector<int32_t>{4});
    ASSERT_EQ(outline.data.size(), 48U);
    // The corner (100, 0): bottom, top, then the face below it (normal -Y)
    // and the face after it (normal +X), each turned a shade past square.
    const std::vector<float> second(outline.data.begin() + 12, outline.data.begin() + 24);
    const std::vector<float> expected{100, 0, 0, 100, 0, 50, -0.00174533F, -1, 0, 1, -0.00174533F, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(second[i], expected[i], 1e-5F) << i;
    EXPECT_FALSE(pending_extrusion().pending);

    cut_planes().planes[1] = CutPlane{{0, 0, 40}, {0, 0.6F, 0.8F}, true};
    SGDRAW(gm_CreateExtrusion(square_profile(100), 50), kIdentity, kBox, true, false);
    ASSERT_EQ(export_driver_calls().written.size(), 1U);
    outline = export_driver_calls().written.front();
    export_driver_calls().written.clear();
    // The top face follows the plane: z = (32 - 0.6 y) / 0.8.
    EXPECT_NEAR(outline.data[5], 40.0F, 1e-4F);
    EXPECT_NEAR(outline.data[24 + 5], -35.0F, 1e-4F);

    const int32_t triangle = gm_CreateProfile(D2_Point(0, 0));
    gm_AddSpan(0, D2_Point(10, 0), triangle);
    gm_AddSpan(0, D2_Point(0, 10), triangle);
    gm_AddEndSpan(0, triangle);
    SGDRAW(gm_CreateExtrusion(triangle, 5), kIdentity, kBox, true, false);
    EXPECT_EQ(defined(), "");
}

// Every extrusion of a tree is cut by the same plane, each in its own frame.
TEST_F(ItemPrimitives, ExtrusionsOfOneTreeShareTheCutPlanes) {
    cut_planes().planes[1] = CutPlane{{0, 0, 40}, {0, 0, 1}, true};
    const int32_t top = gm_CreateCombination(1);
    ASSERT_GT(gm_AddMember(gm_CreateExtrusion(square_profile(10), 100), shifted(0, 0, 5), top), 0);
    ASSERT_GT(gm_AddMember(gm_CreateExtrusion(square_profile(10), 100), shifted(0, 0, 10), top), 0);
    SGDRAW(top, kIdentity, kBox, true, false);
    const std::vector<ExportedPrimitive> written = export_driver_calls().written;
    export_driver_calls().written.clear();
    ASSERT_EQ(written.size(), 2U);
    EXPECT_NEAR(written[0].data[5], 35.0F, 1e-4F);
    EXPECT_NEAR(written[1].data[5], 30.0F, 1e-4F);
    EXPECT_TRUE(cut_planes().planes[1].known);
    EXPECT_NEAR(cut_planes().planes[1].point[2], 40.0F, 1e-5F);
}

// Each edge end moves along the edge onto its plane (bottom onto plane 1,
// top onto plane 2); an edge parallel to a plane keeps its point.
TEST_F(ItemPrimitives, PyramidEdgesCutByThePlanes) {
    std::array<CutPlane, 2> planes{};
    planes[0] = CutPlane{{0, 0, -1}, {0, 0, -1}, true};
    planes[1] = CutPlane{{0, 0, 2}, {0, 0, 1}, true};
    std::array<float, 3> bottom{0, 0, -5};
    std::array<float, 3> top{10, 0, 5};
    cut_pyramid_edge(bottom, top, planes);
    EXPECT_NEAR(bottom[0], 4.0F, 1e-5F);
    EXPECT_NEAR(bottom[2], -1.0F, 1e-5F);
    EXPECT_NEAR(top[0], 7.0F, 1e-5F);
    EXPECT_NEAR(top[2], 2.0F, 1e-5F);
    std::array<float, 3> low{0, 0, 0};
    std::array<float, 3> high{10, 0, 0};
    cut_pyramid_edge(low, high, planes);
    EXPECT_EQ(low, (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(high, (std::array<float, 3>{10, 0, 0}));

    // With a known plane a pyramid becomes an outline of its four cut edges.
    cut_planes().planes[0] = CutPlane{{0, 0, -1}, {0, 0, -1}, true};
    SGDRAW(gm_CreatePyramid(4, 4, 2, 2, 6, 0, 0), kIdentity, kBox, true, false);
    ASSERT_EQ(export_driver_calls().written.size(), 1U);
    const ExportedPrimitive outline = export_driver_calls().written.front();
    export_driver_calls().written.clear();
    EXPECT_EQ(outline.kind, kPrimitiveOutline);
    EXPECT_EQ(outline.aux, std::vector<int32_t>{5});
    ASSERT_EQ(outline.data.size(), 60U);
    // The first corner (-2, -2, -3) moved up its edge to z = -1.
    EXPECT_NEAR(outline.data[0], -1.6666667F, 1e-4F);
    EXPECT_NEAR(outline.data[2], -1.0F, 1e-5F);
    EXPECT_EQ(std::vector<float>(outline.data.begin(), outline.data.begin() + 12),
              std::vector<float>(outline.data.begin() + 48, outline.data.end()));

    // Inside a tree the plane is taken into the pyramid's frame: raised by
    // 1, the plane z = -1 cuts its edges at z = -2.
    const int32_t tree = gm_CreateCombination(1);
    ASSERT_GT(gm_AddMember(gm_CreatePyramid(4, 4, 2, 2, 6, 0, 0), shifted(0, 0, 1), tree), 0);
    SGDRAW(tree, kIdentity, kBox, true, false);
    ASSERT_EQ(export_driver_calls().written.size(), 1U);
    EXPECT_NEAR(export_driver_calls().written.front().data[2], -2.0F, 1e-5F);
    export_driver_calls().written.clear();
}

// Lines take (100, 0) and their six parameters; an arc passes through the
// middle of its span.
TEST_F(ItemPrimitives, CurveItems) {
    std::array<float, 16> matrix{};
    ItemParameters line{1, 2, 3, 4, 5, 6};
    draw_item(false, matrix, gm_CreateStraight(D3_Point(1, 2, 3), D3_Point(4, 5, 6)), 0, 39, kBox, true, line,
              false);
    EXPECT_EQ(defined(), "11 1 2 3 4 5 6 @ 0 0 0\n");
    ItemParameters arc{10, 0, 1, -10, 0};
    draw_item(false, matrix, gm_CreateArc(D2_Point(10, 0), 1, D2_Point(-10, 0)), 0, 41, kBox, true, arc, false);
    ASSERT_EQ(export_driver_calls().written.size(), 1U);
    EXPECT_EQ(export_driver_calls().written.front().kind, kPrimitiveArc);
    EXPECT_NEAR(export_driver_calls().written.front().data[0], 10.0F, 1e-3F);
    export_driver_calls().written.clear();
}

// A section of an extrusion between two cut surfaces: its cut planes (the
// one facing down is plane 1), and on the swept section's path its outline
// running from the lower cut to the upper one.
TEST_F(ItemPrimitives, SectionsBetweenCutSurfaces) {
    const int32_t section = gm_CreateSection(gm_CreateExtrusion(square_profile(100), 100), 2, 0);
    ASSERT_NE(section, 0);
    // Plane cuts as the geometry back end makes them: no points, the side
    // x >= 0 of each cut's own frame cut away, its X axis turned outward
    // (down at the bottom, up at the top).
    const int32_t lower = gm_CreateCutSurface();
    const int32_t upper = gm_CreateCutSurface();
    const int32_t down = gm_CreateTransform();
    gm_RotateTransform(down, 2, 90);
    gm_ShiftTransform(down, D3_Vector(0, 0, 10));
    const int32_t up = gm_CreateTransform();
    gm_RotateTransform(up, 2, -90);
    gm_ShiftTransform(up, D3_Vector(0, 0, 90));
    ASSERT_GT(gm_AddMember(lower, down, section), 0);
    ASSERT_GT(gm_AddMember(upper, up, section), 0);

    bool collar = true;
    collect_cut_planes(section, collar);
    EXPECT_FALSE(collar);
    ASSERT_TRUE(cut_planes().planes[0].known);
    ASSERT_TRUE(cut_planes().planes[1].known);
    EXPECT_NEAR(cut_planes().planes[0].normal[2], -1.0F, 1e-5F);
    EXPECT_NEAR(cut_planes().planes[0].point[2], 10.0F, 1e-5F);
    EXPECT_NEAR(cut_planes().planes[1].point[2], 90.0F, 1e-5F);
    clear_cut_planes();

    const int32_t top = gm_CreateCombination(1);
    ASSERT_GT(gm_AddMember(section, shifted(0, 0, 1000), top), 0);
    SGDRAW(top, kIdentity, name_code("GENSEC"), true, false);
    ASSERT_EQ(export_driver_calls().written.size(), 1U);
    const ExportedPrimitive outline = export_driver_calls().written.front();
    export_driver_calls().written.clear();
    EXPECT_EQ(outline.kind, kPrimitiveOutline);
    EXPECT_EQ(outline.aux, std::vector<int32_t>{4});
    EXPECT_NEAR(outline.data[2], 10.0F, 1e-4F);
    EXPECT_NEAR(outline.data[5], 90.0F, 1e-4F);
    EXPECT_NEAR(outline.transform[11], 1000.0F, 1e-3F);
}

// A straight section whose tree holds a collar is drawn as one facetted
// body; without the collar each member is its own primitive.
TEST_F(ItemPrimitives, StraightSectionWithACollarIsFacetted) {
    for (const bool collar : {true, false}) {
        const int32_t top = gm_CreateCombination(1);
        ASSERT_GT(gm_AddMember(gm_CreateBox(10, 10, 10), 0, top), 0);
        const int32_t second = collar ? gm_CreateRuledSolid(20, square_profile(10), square_profile(5))
                                      : gm_CreateCylinder(3, 20);
        ASSERT_NE(second, 0);
        ASSERT_GT(gm_AddMember(second, shifted(0, 0, 30), top), 0);
        SGDRAW(top, kIdentity, name_code("SCTN"), true, false);
        std::vector<int32_t> kinds;
        for (const ExportedPrimitive& p : export_driver_calls().written) kinds.push_back(p.kind);
        export_driver_calls().written.clear();
        const std::vector<int32_t> expected =
            collar ? std::vector<int32_t>{kPrimitiveFacetted} : std::vector<int32_t>{1, 2};
        EXPECT_EQ(kinds, expected) << collar;
    }
}

}  // namespace
}  // namespace krv
