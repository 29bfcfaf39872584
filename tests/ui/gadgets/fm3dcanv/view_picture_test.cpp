// A 3D view's words reaching the segment library: what the mapping and the
// keys call, and a picture drawn where the camera looks, probed through the
// fixture and picked by a middle click.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "support/view_fixture.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view_event_state.h"

namespace krv::testing {
namespace {

using V3 = std::array<float, 3>;

class ViewPicture : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        show_view(20.0F, 10.0F);
        ASSERT_NE(view_number(), 0) << "the view has its segment-library view";
    }
    void TearDown() override {
        view_drag_state() = {};
        ViewTest::TearDown();
    }
    bool logged(const std::string& line) const {
        const std::vector<std::string> lines = logged_calls();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(ViewPicture, MappingAndKeysCallTheLibrary) {
    start_call_log();
    const std::string n = std::to_string(view_number());
    // A repaint repairs its area from the last picture, and draws the view
    // when it has none yet.
    kandor::kandor_set_expose_region(2, 3, 12, 13);
    canvas_event(15, 0);
    EXPECT_EQ(logged_calls(), (std::vector<std::string>{"GLVRPR " + n + " 2 3 12 13", "GLUPDA " + n}));
    canvas_event(15, 0);
    EXPECT_EQ(logged_calls().size(), 3U) << "repaired from the picture just drawn";
    kandor::kandor_clear_expose_region();
    key(119);  // F8
    EXPECT_TRUE(logged("GLVSTY " + n + " 2")) << "shaded";
    V3BEAR(view_, 30.0F);
    V3ELEV(view_, 89.5F);
    V3MAPV(view_);
    EXPECT_TRUE(logged("GLVTWT " + n + " 30"));
    EXPECT_TRUE(logged("GLVDIR " + n + " 0 0 -1 3464.1")) << "looking straight up maps to the vertical";
    EXPECT_TRUE(logged("GLVSCA " + n + " 0.0011547"));
    EXPECT_TRUE(logged("GLVPRJ " + n + " 1"));
    EXPECT_TRUE(logged("GLVCEN " + n + " 500 500 500"));
}

TEST_F(ViewPicture, TheViewDrawsWhereItsCameraLooksAndAClickCentresOnThePickedPoint) {
    const pelvane::SegmentName box{5, 1};
    look_down_on_red_box(box);
    V3MAPV(view_);
    pelvane::GLUPDA(view_number());

    const pelvane::ViewPicture p = picture();
    ASSERT_EQ(p.width, 100);
    EXPECT_EQ(box_of(p, 0xFF0000U), (Box{50, 25, 70, 35}));
    EXPECT_EQ(colour_at(p, 60, 30), 0xFF0000U);
    EXPECT_EQ(id_at(p, 60, 30).segment, box);
    EXPECT_EQ(id_at(p, 49, 30).segment, (pelvane::SegmentName{0, 0}));

    // Turned by 90 degrees the long side stands upright.
    V3BEAR(view_, 90.0F);
    V3MAPV(view_);
    pelvane::GLUPDA(view_number());
    const Box turned = box_of(picture(), 0xFF0000U);
    EXPECT_EQ(turned.right - turned.left, 10);
    EXPECT_EQ(turned.bottom - turned.top, 20);

    // A middle click on the box in a parallel view centres on its top.
    V3BEAR(view_, 0.0F);
    V3MAPV(view_);
    pelvane::GLUPDA(view_number());
    middle(22, 60, 30);
    middle(24, 60, 30);
    const V3 t = view_vector(view_, view3d_word::THROUGH);
    EXPECT_NEAR(t[0], 10.5F, 0.01F) << "the pixel under the pointer";
    EXPECT_NEAR(t[1], 19.5F, 0.01F);
    EXPECT_NEAR(t[2], 2.0F, 0.01F);
}

}  // namespace
}  // namespace krv::testing
