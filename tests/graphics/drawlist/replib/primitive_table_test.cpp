// The drawing primitives over the arguments they define, caught at the
// export driver while the model export runs, where each arrives with its
// kind, aux, data and placement as one record: one table of calls and what
// they define, then the unit flag, curves, node markers, the export's colour
// and transform, and the label stripping of facetted bodies.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_create.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "module/model_export.h"
#include "support/recording_export_driver.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Matrix = std::array<float, 16>;
using Point = std::array<float, 3>;

Matrix translated(float x, float y, float z) { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1}; }

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.8g", static_cast<double>(value) + 0.0);
    return text;
}

// "kind [aux] data @ translation" for each primitive the driver received.
std::string defined() {
    std::string text;
    for (const ExportedPrimitive& p : export_driver_calls().written) {
        text += std::to_string(p.kind);
        if (!p.aux.empty()) {
            text += " [";
            for (std::size_t i = 0; i < p.aux.size(); ++i) text += (i == 0 ? "" : " ") + std::to_string(p.aux[i]);
            text += "]";
        }
        for (const float value : p.data) text += " " + number(value);
        text += " @ " + number(p.transform[9]) + " " + number(p.transform[10]) + " " + number(p.transform[11]) + "\n";
    }
    export_driver_calls().written.clear();
    return text;
}

class DrawingPrimitives : public ::testing::Test {
protected:
    void SetUp() override {
        export_driver_calls() = {};
        model_export_state() = {};
        model_export_state().state = kExportRunning;
        model_export_state().colour = 5;
        representation_settings() = {};
    }
    void TearDown() override {
        export_driver_calls() = {};
        model_export_state() = {};
        representation_settings() = {};
    }
};

TEST_F(DrawingPrimitives, WhatEachRoutineDefines) {
    struct Case {
        const char* what;
        std::function<void(Matrix&)> draw;
        const char* expected;
    };
    const Point origin{};
    const std::vector<Case> cases{
        {"cylinder", [](Matrix& m) { WDCYLI(true, m, 100, 300, false); }, "2 50 300 @ 0 0 0\n"},
        {"cylinder variant", [](Matrix& m) { WDCYLI(true, m, 100, 300, true); }, "52 50 300 @ 0 0 0\n"},
        {"snout", [](Matrix& m) { WDSNOU(true, m, 100, 50, 80, false); }, "7 50 25 80 0 0 0 0 0 0 @ 0 0 0\n"},
        {"snout angles",
         [](Matrix& m) {
             std::array<float, kSnoutWords> words{50, 25, 80, 0, 0, 90, 90, 90, 90};
             DRASNO(true, m, words, false, false);
         },
         "7 50 25 80 0 0 1.5707963 1.5707963 1.5707963 1.5707963 @ 0 0 0\n"},
        {"box and duct", [](Matrix& m) { WDBOX(true, m, 1, 2, 3, true); WDDUCT(m, 4, 5, 6); },
         "51 1 2 3 @ 0 0 0\n1 4 5 6 @ 0 0 0\n"},
        {"spheres, the empty one left out",
         [](Matrix& m) { WDSSPH(true, m, 0, false); WDSSPH(true, m, 5, true); }, "56 5 @ 0 0 0\n"},
        {"arrow without a head", [](Matrix& m) { WDARRO(true, m, 100, 0.0005F); }, "11 0 0 0 0 0 100 @ 0 0 0\n"},
        {"arrow with its head moved into the matrix",
         [](Matrix& m) {
             m = translated(0, 0, 1000);
             WDARRO(true, m, 100, 0.2F);
         },
         "11 0 0 0 0 0 100 @ 0 0 1000\n7 0 10 20 0 0 0 0 0 0 @ 0 0 1090\n"},
        {"arrows refused", [](Matrix& m) { WDARRO(true, m, 0, 0.5F); WDARRO(true, m, 10, 1.5F); }, ""},
        {"wire box",
         [](Matrix& m) { WDPVOL(true, m, 2, 4, 6); },
         "11 -1 -2 -3 1 -2 -3 @ 0 0 0\n11 1 -2 -3 1 2 -3 @ 0 0 0\n11 1 2 -3 -1 2 -3 @ 0 0 0\n"
         "11 -1 2 -3 -1 -2 -3 @ 0 0 0\n11 -1 -2 3 1 -2 3 @ 0 0 0\n11 1 -2 3 1 2 3 @ 0 0 0\n"
         "11 1 2 3 -1 2 3 @ 0 0 0\n11 -1 2 3 -1 -2 3 @ 0 0 0\n11 -1 -2 -3 -1 -2 3 @ 0 0 0\n"
         "11 1 -2 -3 1 -2 3 @ 0 0 0\n11 1 2 -3 1 2 3 @ 0 0 0\n11 -1 2 -3 -1 2 3 @ 0 0 0\n"},
        {"collinear arc points", [](Matrix& m) { WDARC(true, m, Point{0, 0, 0}, Point{1, 0, 0}, Point{2, 0, 0}); },
         "11 0 0 0 2 0 0 @ 0 0 0\n"},
        {"circle about a centre in the matrix's frame",
         [](Matrix& m) {
             m = translated(100, 0, 0);
             WDCIRC(m, Point{10, 0, 0}, 30);
         },
         "20 15 6.2831855 @ 110 0 0\n"},
        {"datum", [](Matrix& m) { WDDATU(true, m, 10); },
         "11 0 0 0 10 0 0 @ 0 0 0\n11 0 0 0 0 10 0 @ 0 0 0\n11 0 0 0 0 0 10 @ 0 0 0\n"
         "7 0 1 2 0 0 0 0 0 0 @ 0 9 0\n"},
        {"p-line", [](Matrix& m) { WDPLI2({7, 8}, true, m, Point{1, 2, 3}, Point{4, 5, 6}, Point{0, 0, 1}); },
         "19 1 2 3 4 5 6 0 0 1 @ 0 0 0\n"},
        {"p-point marker while p-point symbols are off",
         [](Matrix& m) { WDPPNT(m, 3, Point{0, 0, 1}); }, "10 0 0 0 @ 0 0 0\n"},
        {"general marker off draws nothing", [&](Matrix& m) { DRAMRK(true, m, origin, 0, false); }, ""},
        {"wire cylinder", [](Matrix& m) { WDWLCY(true, m, 20, 10); },
         "20 10 6.2831855 @ 0 0 -5\n20 10 6.2831855 @ 0 0 5\n11 10 0 -5 10 0 5 @ 0 0 0\n"
         "11 -10 0 -5 -10 0 5 @ 0 0 0\n11 0 10 -5 0 10 5 @ 0 0 0\n11 0 -10 -5 0 -10 5 @ 0 0 0\n"},
        {"collinear arc-shaped p-line",
         [](Matrix& m) { WDPARC({7, 8}, true, m, Point{0, 0, 0}, Point{1, 0, 0}, Point{2, 0, 0}); },
         "19 0 0 0 2 0 0 0 0 0 @ 0 0 0\n"},
    };
    for (const Case& c : cases) {
        Matrix matrix = translated(0, 0, 0);
        c.draw(matrix);
        EXPECT_EQ(defined(), c.expected) << c.what;
    }
}

// With their symbols shown (size 50): the p-point's cross in its frame (X
// and Y as DIRMAT chooses them about the direction) and
// a cone moved 0.66 of the size along the direction; the p-line's three
// arms and a cone 1.5 sizes out.
TEST_F(DrawingPrimitives, PointAndLineSymbols) {
    representation_settings().ppoints_shown = true;
    representation_settings().pline_symbols_shown = true;
    Matrix matrix = translated(100, 0, 0);
    WDPPNT(matrix, 3, Point{0, 0, 1});
    EXPECT_EQ(defined(),
              "11 0 -10 0 0 10 0 @ 100 0 0\n11 10 0 0 -10 0 0 @ 100 0 0\n11 0 0 30 0 0 -10 @ 100 0 0\n"
              "7 0 5 10 0 0 0 0 0 0 @ 100 0 33\n");
    WDPLIN(true, matrix, Point{1, 0, 0});
    EXPECT_EQ(defined(),
              "11 0 0 0 0 50 0 @ 100 0 0\n11 0 0 0 0 0 50 @ 100 0 0\n11 0 0 0 50 0 0 @ 100 0 0\n"
              "7 0 12.5 50 0 0 0 0 0 0 @ 175 0 0\n");
    // Along Z the first arm has no length.
    WDPLIN(true, matrix, Point{0, 0, 1});
    EXPECT_EQ(defined().substr(0, 25), "11 0 0 0 0 0 0 @ 100 0 0\n");
}

// An outline takes the profile's reals, 12 a vertex, with the vertex count as
// aux; two vertices draw nothing.
TEST_F(DrawingPrimitives, ExtrusionOutlines) {
    PCRTAR();
    for (const int32_t vertices : {2, 3}) {
        const ScratchElement profile(12 * vertices, 0);
        std::vector<float> words(static_cast<std::size_t>(12 * vertices));
        for (std::size_t i = 0; i < words.size(); ++i) words[i] = static_cast<float>(i);
        HPUTRA(profile.element(), 1, words, 12 * vertices);
        Matrix matrix = translated(0, 0, 0);
        DRAXTR(true, matrix, profile.element(), {9, 0}, true, false);
        const std::vector<ExportedPrimitive> written = export_driver_calls().written;
        export_driver_calls().written.clear();
        if (vertices == 2) {
            EXPECT_TRUE(written.empty());
            continue;
        }
        ASSERT_EQ(written.size(), 1U);
        EXPECT_EQ(written[0].kind, 66);
        EXPECT_EQ(written[0].aux, std::vector<int32_t>{3});
        EXPECT_EQ(written[0].data, words);
    }
}

// A quarter arc about its centre, placed by the caller's matrix with the
// unit flag set and by the segment alone without it, as every other
// primitive is.
TEST_F(DrawingPrimitives, ArcsKeepTheUnitFlag) {
    for (const bool unit : {true, false}) {
        Matrix matrix = translated(100, 0, 0);
        WDARC(unit, matrix, Point{11, 0, 0}, Point{10.70710678F, 0.70710678F, 0}, Point{10, 1, 0});
        ASSERT_EQ(export_driver_calls().written.size(), 1U);
        const ExportedPrimitive arc = export_driver_calls().written.front();
        export_driver_calls().written.clear();
        EXPECT_EQ(arc.kind, kPrimitiveArc);
        EXPECT_NEAR(arc.data[0], 1.0F, 1e-4F);
        EXPECT_NEAR(arc.data[1], 1.5707963F, 1e-4F);
        EXPECT_NEAR(arc.transform[9], unit ? 110.0F : 10.0F, 1e-3F) << unit;
        EXPECT_NEAR(arc.transform[10], 0.0F, 1e-3F);
        // The frame's X towards the first point, Z off the plane of the three.
        EXPECT_NEAR(arc.transform[0], 1.0F, 1e-4F);
        EXPECT_NEAR(arc.transform[8], 1.0F, 1e-4F);
    }
}

TEST_F(DrawingPrimitives, TheUnitFlagOffPlacesByTheSegmentAlone) {
    Matrix matrix = translated(100, 0, 0);
    WDCYLI(false, matrix, 10, 20, false);
    EXPECT_EQ(defined(), "2 5 20 @ 0 0 0\n");
    EXPECT_EQ(matrix, translated(0, 0, 0));
}

// With the points mapped, the lines are placed by the identity, so the
// matrix does not act twice.
TEST_F(DrawingPrimitives, CurvePointsMappedOnce) {
    Matrix matrix = translated(100, 0, 0);
    DRASPL(true, matrix, Point{0, 0, 0}, Point{15, 15, 0}, Point{30, 0, 0}, false);
    const std::vector<ExportedPrimitive> lines = export_driver_calls().written;
    ASSERT_EQ(lines.size(), 15U);
    EXPECT_FLOAT_EQ(lines.front().data[0], 100.0F);
    EXPECT_NEAR(lines.back().data[3], 130.0F, 1e-3F);
    EXPECT_NEAR(lines.back().data[4], 0.0F, 1e-3F);
    for (const ExportedPrimitive& line : lines) EXPECT_FLOAT_EQ(line.transform[9], 0.0F);
    EXPECT_EQ(matrix, translated(100, 0, 0));
}

TEST_F(DrawingPrimitives, NodeMarkersFollowTheirClassSettings) {
    Matrix matrix = translated(0, 0, 0);
    const Point centre{1, 1, 1};
    representation_settings().nodes[1].size = 2;
    DRAMRK(true, matrix, centre, name_code("SNOD"), false);
    EXPECT_EQ(defined(), "11 -1 1 1 3 1 1 @ 0 0 0\n11 1 -1 1 1 3 1 @ 0 0 0\n11 1 1 -1 1 1 3 @ 0 0 0\n");
    representation_settings().nodes[0].shown = false;
    DRAMRK(true, matrix, centre, name_code("PNOD"), false);
    EXPECT_EQ(defined(), "");
}

// The driver gets colour 1 for a colour setting outside 1 to 255, "RED"
// padded to 50, and the primitive placed by the element's transform.
TEST_F(DrawingPrimitives, ExportColourAndTransform) {
    for (const auto& [setting, sent] : std::vector<std::pair<int32_t, int32_t>>{{256, 1}, {0, 1}, {255, 255}}) {
        model_export_state().colour = setting;
        model_export_state().element_transform = {0, 1, 0, -1, 0, 0, 0, 0, 1, 1000, 0, 0};
        Matrix matrix = translated(10, 0, 0);
        WDCYLI(true, matrix, 10, 10, false);
        ASSERT_EQ(export_driver_calls().written.size(), 1U);
        const ExportedPrimitive& p = export_driver_calls().written.front();
        EXPECT_EQ(p.colour, sent) << setting;
        EXPECT_EQ(p.colour_text, "RED" + std::string(47, ' '));
        // Turned a quarter about Z, then moved.
        EXPECT_FLOAT_EQ(p.transform[9], 1000.0F);
        EXPECT_FLOAT_EQ(p.transform[10], 10.0F);
        EXPECT_EQ(model_export_state().primitive_transform, p.transform);
        export_driver_calls().written.clear();
    }
}

TEST_F(DrawingPrimitives, FaceLabelsStrippedAndOverrunsRefused) {
    struct Case {
        std::vector<int32_t> formation;
        int32_t length;
        std::vector<int32_t> kept;
        int32_t error;
    };
    const std::vector<Case> cases{
        {{2, 9, 1, 2, 3, 4, -1, 9, 5, 6}, 10, {2, 1, 2, 3, 4, -1, 5, 6}, 0},
        // The second record claims more words than the length holds.
        {{1, 9, 1, 2, 3, 9, 1, 2}, 8, {1, 1, 2}, 1},
        // A length beyond the array stops at its end.
        {{1, 9, 1, 2}, 40, {1, 1, 2}, 0},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> formation = c.formation;
        int32_t length = c.length;
        int32_t error = -1;
        RMLABS(formation, length, error);
        EXPECT_EQ(error, c.error);
        ASSERT_EQ(length, static_cast<int32_t>(c.kept.size()));
        EXPECT_EQ(std::vector<int32_t>(formation.begin(), formation.begin() + length), c.kept);
    }
}

// A box's six faces of four vertices each, exported with the export's header:
// total length, the further work element, the vertex count, the object.
TEST_F(DrawingPrimitives, FacetBodyOfABox) {
    PCRTAR();
    const int32_t body = gm_CreateFacetStructure(gm_CreateBox(100, 200, 300));
    Matrix matrix = translated(0, 0, 0);
    int32_t status = -1;
    DRAFCT(body, true, matrix, true, false, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(export_driver_calls().written.size(), 1U);
    const ExportedPrimitive& p = export_driver_calls().written.front();
    EXPECT_EQ(p.kind, 68);
    ASSERT_GE(p.aux.size(), 4U);
    EXPECT_EQ(p.aux[0], static_cast<int32_t>(p.aux.size()));
    EXPECT_NE(p.aux[1], 0);
    EXPECT_EQ(p.aux[2], 8);
    EXPECT_EQ(p.aux[3], body);
    EXPECT_EQ(p.aux.size(), 4U + 6U * 9U);
    EXPECT_EQ(HQEXST(p.aux[1]), false);
    export_driver_calls().written.clear();
    DRAFCT(0, true, matrix, false, false, status);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(export_driver_calls().written.empty());
}

}  // namespace
}  // namespace krv
