// The commands that aim a 3D view, run through the module on a headless
// workstation inside EDIT of a view: isometric and axis directions, the
// projection, the radius and range refused when not above zero while the
// line goes on, walking, and the refusal when no 3D view is current.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "graphics/drawlist/korvalfm/view_commands.h"
#include "graphics/drawlist/korvalfm/view_limits.h"
#include "tests/ui/forms/imsyntax/sample_forms_fixture.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"

namespace krv::testing {
namespace {

using Direction = std::array<float, 3>;

class ViewAimCommands : public GraphicsModeForms {
protected:
    void SetUp() override {
        GraphicsModeForms::SetUp();
        PUTLIM(false, std::array<float, 6>{});
        EXPECT_EQ(lines("SETUP FORM !!A DIALOG\nVIEW .v VOLUME\nEXIT\nVIEW .p PLOT\nEXIT\nEXIT"), "");
        view_ = VFGNAM(form_named("A"), "V");
        ASSERT_NE(view_, 0);
    }
    void TearDown() override {
        PUTLIM(false, std::array<float, 6>{});
        GraphicsModeForms::TearDown();
    }

    // The lines typed inside EDIT of the view; the errors they raised.
    std::string in_edit(std::string_view text) { return lines("EDIT !!A.v\n" + std::string(text) + "\nEXIT"); }
    Direction direction() const {
        Direction d{};
        V3XDIR(view_, d);
        return d;
    }
    static bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

    int32_t view_ = 0;
};

void expect_near(const Direction& actual, const Direction& expected, const std::string& what) {
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4F) << what << " component " << i;
}

TEST_F(ViewAimCommands, IsometricAndAxisDirections) {
    constexpr float c = 0.57735F;
    const struct {
        const char* line;
        Direction expected;
    } cases[] = {
        {"LOOK ISO 1", {-c, -c, -c}},       {"LOOK ISO 2", {-c, c, -c}},         {"LOOK ISO 3", {c, c, -c}},
        {"LOOK ISO 4", {c, -c, -c}},        {"LOOK ISO", {c, -c, -c}},           {"LOOK ISO 0", {-c, -c, -c}},
        {"LOOK ISO 5", {-c, -c, -c}},       {"LOOK ISO -1", {-c, -c, c}},        {"LOOK ISO 1.5", {-0.8165F, 0.0F, -c}},
        {"LOOK DOWN", {0.0F, 0.0F, -1.0F}}, {"LOOK SOUTH", {0.0F, -1.0F, 0.0F}}, {"LOOK WEST", {-1.0F, 0.0F, 0.0F}},
        {"LOOK NORTH", {0.0F, 1.0F, 0.0F}}, {"LOOK EAST", {1.0F, 0.0F, 0.0F}},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(in_edit(k.line), "") << k.line;
        expect_near(direction(), k.expected, k.line);
    }
    // The goal's view: number 4 looks at bearing 135 and elevation -35.26.
    EXPECT_EQ(in_edit("LOOK ISO"), "");
    EXPECT_NEAR(HGETRF(view_, view3d_word::BEARING), 135.0F, 1e-3F);
    EXPECT_NEAR(HGETRF(view_, view3d_word::ELEVATION), -35.26F, 1e-2F);
}

TEST_F(ViewAimCommands, RadiusAndRangeAboveZeroOnlyWhileTheLineGoesOn) {
    EXPECT_EQ(in_edit("RADIUS 400 RANGE 3000"), "");
    EXPECT_EQ(V3XRAD(view_), 400.0F);
    EXPECT_EQ(V3XEYE(view_), 3000.0F);
    const std::string radius = in_edit("RADIUS 0 RANGE 5000");
    EXPECT_TRUE(has(radius, "(61,580)")) << radius;
    EXPECT_EQ(V3XRAD(view_), 400.0F) << "the radius is kept";
    EXPECT_EQ(V3XEYE(view_), 5000.0F) << "the rest of the line ran";
    const std::string range = in_edit("RANGE -1 RADIUS 250");
    EXPECT_TRUE(has(range, "(61,581)")) << range;
    EXPECT_EQ(V3XEYE(view_), 5000.0F);
    EXPECT_EQ(V3XRAD(view_), 250.0F);
}

TEST_F(ViewAimCommands, ProjectionWalkAndStep) {
    EXPECT_EQ(in_edit("PERSPECTIVE WALK ON STEP 250"), "");
    EXPECT_EQ(V3XPER(view_), kPerspective);
    EXPECT_EQ(V3XWLK(view_), 1);
    EXPECT_EQ(V3XSTP(view_), 250.0F);
    EXPECT_EQ(in_edit("PARALLEL WALK OFF"), "");
    EXPECT_EQ(V3XPER(view_), kParallel);
    EXPECT_EQ(V3XWLK(view_), 0);
}

// A view is aimed in its definition too, and keeps that aim once placed.
TEST_F(ViewAimCommands, AViewIsAimedWhileItIsDefined) {
    EXPECT_EQ(lines("SETUP FORM !!B DIALOG\nVIEW .v VOLUME SIZE 20 10\nLOOK NORTH\nRADIUS 77 PERSPECTIVE\nEXIT\nEXIT"),
              "");
    const int32_t view = VFGNAM(form_named("B"), "V");
    ASSERT_NE(view, 0);
    Direction d{};
    V3XDIR(view, d);
    expect_near(d, {0.0F, 1.0F, 0.0F}, "north");
    EXPECT_EQ(V3XRAD(view), 77.0F);
    EXPECT_EQ(V3XPER(view), kPerspective);
}

// Outside a view's definition or edit, and on a plot view, nothing is aimed
// and the rest of the line is dropped.
TEST_F(ViewAimCommands, WithoutACurrent3dViewNothingIsAimed) {
    EXPECT_EQ(in_edit("LOOK DOWN RADIUS 300"), "");
    for (const char* line : {"LOOK ISO", "RADIUS 0", "EDIT !!A.p\nLOOK ISO RADIUS 0\nEXIT"}) {
        const std::string errors = lines(line);
        EXPECT_TRUE(has(errors, "(61,226)")) << line << ": " << errors;
        EXPECT_FALSE(has(errors, "(61,580)")) << line << ": " << errors;
    }
    expect_near(direction(), {0.0F, 0.0F, -1.0F}, "kept");
    EXPECT_EQ(V3XRAD(view_), 300.0F);
    forms_command_record().current_gadget = 0;
    int32_t step = 5;
    ALIMI(step);
    EXPECT_TRUE(has(reported_lines(), "(61,226)"));
}

}  // namespace
}  // namespace krv::testing
