// The clip box applied to a shown 3D view: a box the clip box holds is
// drawn, half of one it cuts through is, and clip off draws it whole again.
#include <gtest/gtest.h>

#include <array>

#include "graphics/drawlist/highlight/clip_box.h"
#include "graphics/drawlist/korvalfm/view_gadgets.h"
#include "platform/pelvane/pelvane.h"
#include "support/view_fixture.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"

namespace krv::testing {
namespace {

constexpr uint32_t kRed = 0xFF0000U;

class ViewClipPicture : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        show_view(20.0F, 10.0F);
        ASSERT_NE(view_number(), 0);
        HCRTEL(forms_record().main_area, clip_word::kWords, 0, clip_record_);
        clip_box_record().element = clip_record_;
        CLPINI();
        forms_command_record() = FormsCommandRecord{};
        forms_command_record().current_gadget = view_;
        look_down_on_red_box({5, 1});
    }
    void TearDown() override {
        clip_box_record().element = 0;
        HDLTEL(clip_record_);
        forms_command_record() = FormsCommandRecord{};
        ViewTest::TearDown();
    }
    void step(int32_t n) { FVOLU(n); }
    Box red_box() {
        V3MAPV(view_);
        pelvane::GLUPDA(view_number());
        return box_of(picture(), kRed);
    }

    int32_t clip_record_ = 0;
};

TEST_F(ViewClipPicture, TheClipBoxKeepsWhatLiesInIt) {
    const Box whole = red_box();
    ASSERT_EQ(whole, (Box{50, 25, 70, 35}));
    // A box holding the red box leaves it whole.
    HPUTRA(clip_record_, clip_word::kSides, std::array<float, 9>{200.0F, 200.0F, 200.0F}, 9);
    step(16);
    EXPECT_EQ(red_box(), whole);
    // One whose east side runs through the red box's middle keeps its west half.
    HPUTRA(clip_record_, clip_word::kSides, std::array<float, 9>{100.0F, 200.0F, 200.0F, 0, 0, 0, -40.0F, 0, 0}, 9);
    step(16);
    const Box half = red_box();
    EXPECT_EQ(half.left, whole.left);
    EXPECT_EQ(half.right, 60);
    EXPECT_EQ(half.top, whole.top);
    step(17);
    EXPECT_EQ(red_box(), whole) << "clip off";
}

}  // namespace
}  // namespace krv::testing
