// The cursor routines behind KRVCUR on a shown view, the user's clicks
// queued before the request: a pick of the wrong kind rings the bell and the
// routines that may go on wait for the next pick; the positions of the two
// picks in a view turned through a right angle, of one pick in the plane of
// the two-dimensional origin, and of a view that looks along no axis.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "graphics/drawlist/view_events.h"
#include "module/cursor_pick.h"
#include "model/modelling/position/positioning_state.h"
#include "module/krvmain/cursor_identification.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "support/view_fixture.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmdevice/working_grid.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/iminit/start_picture.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/gadget_events.h"

namespace krv::testing {
namespace {

using pelvane::SegmentName;
using Pixel = std::array<int32_t, 2>;

// Pixels of the boxes the fixture draws (one millimetre a pixel, the view
// looking down on the origin at the middle of its 100 pixels).
constexpr Pixel kElementPixel{60, 30};
constexpr Pixel kTubePixel{30, 70};

class CursorPicks : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        int32_t status = -1;
        MROPEN("/" KRV_MESSAGE_FILE, status);
        ASSERT_EQ(status, 0) << KRV_MESSAGE_FILE;
        VWSTLN();
        show_view(20.0F, 10.0F);
        ASSERT_NE(view_number(), 0);
        FSTPLG(static_cast<ViewEventPlug>(&KRVEVG), forms_plug::kViewEvent);
        look_down_on_red_box({5, 1});
        // A tube piece of element (7, 2), 10 by 10 at (-20, -20).
        pelvane::GLGOTO({0, 1000});
        pelvane::GLDFSG(pelvane::kChildSegment, {-7, 2});
        std::array<float, 16> place{};
        pelvane::GLUNIT(place);
        place[12] = -20.0F;
        place[13] = -20.0F;
        pelvane::GLDFPR(1, {-7, 2}, {}, std::array{10.0F, 10.0F, 4.0F}, place);
        V3MAPV(view_);
        pelvane::GLUPDA(view_number());
        held_pick_candidate() = {};
        pick_state_record().kind = 0;
        FSTBEL(true);
        // The prompts go to the status line as with the graphical interface.
        graphics_ = startup_state().graphics;
        startup_state().graphics = 1;
        grid_ = working_grid();
        // A pixel's point is its middle, half a millimetre off the grid of 10.
        working_grid().spacing = 10.0F;
        MR_Message::SaveLastError(true);
    }
    void TearDown() override {
        MR_Message::SaveLastError(false);
        working_grid() = grid_;
        startup_state().graphics = graphics_;
        FSTBEL(false);
        SCURIN(0);
        kandor::kandor_clear_queue();
        ViewTest::TearDown();
    }
    void click(const Pixel& at) {
        kandor::kandor_queue_event(canvas(), kandor::kButtonPress, {kandor::kLeftButton, 0, at[0], at[1], {}, {}});
        kandor::kandor_queue_event(canvas(), kandor::kClickRelease, {kandor::kLeftButton, 0, at[0], at[1], {}, {}});
    }
    // The request of the kind the forms layer makes with the cursor input
    // set to code; the answer without its padding.
    struct Answer {
        std::string text;
        int32_t result = -1;
        int32_t status = -1;
        int32_t bells = 0;
    };
    Answer request(int32_t code, const char* kind) {
        SCURIN(code);
        std::array<char, 80> text{};
        Answer a;
        a.status = 0;
        const int32_t bells = kandor::kandor_bell_count();
        KRVCUR(kind, text, a.result, a.status);
        a.bells = kandor::kandor_bell_count() - bells;
        a.text = std::string(text.data(), text.size());
        a.text.erase(a.text.find_last_not_of(' ') + 1);
        return a;
    }
    WorkingGrid grid_{};
    int32_t graphics_ = 0;
};

TEST_F(CursorPicks, APlainElementWhereATubeIsWantedRingsAndTheNextPickIsTaken) {
    click(kElementPixel);
    click(kTubePixel);
    const Answer a = request(6, "   6");
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.bells, 1);
    EXPECT_EQ(a.result, 2);
    EXPECT_EQ(a.text.rfind("TUBE OF ", 0), 0U) << a.text;
    EXPECT_EQ(kandor::kandor_queued_count(), 0) << "both picks were taken";
}

// The element kind refuses a tube piece and waits again; a pick that then
// hits no element ends the request. (The view's handlers under the tube
// code hand on a tube piece as it is and a plain element as none.)
TEST_F(CursorPicks, AnElementRequestRefusesATubePieceThenGivesUpOnNone) {
    click(kTubePixel);
    click(kElementPixel);
    const Answer a = request(6, "   4");
    EXPECT_EQ(a.status, cursor_status::kNoPick);
    EXPECT_EQ(a.bells, 2);
    EXPECT_EQ(a.text, "");
    EXPECT_EQ(kandor::kandor_queued_count(), 0);
}

// Looking down, the first pick gives E and N; the view is turned to look
// along E for the second, which gives U; the view looks down again after.
TEST_F(CursorPicks, TwoPicksGiveAPositionTheSecondInTheTurnedView) {
    std::array<float, 3> before{};
    V3XDIR(view_, before);
    click({60, 30});
    click({50, 30});
    const Answer a = request(1, "   1");
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(a.text, "E 10 N 20 U 20 WRT /*");
    std::array<float, 3> after{};
    V3XDIR(view_, after);
    EXPECT_EQ(after, before);
}

TEST_F(CursorPicks, APickInThePlaneTakesTheStoredCoordinateAlongTheView) {
    two_dimension_settings().position = {1.0F, 2.0F, 70.0F};
    click({60, 30});
    const Answer a = request(25, "  25");
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(a.text, "E 10 N 20 U 70 WRT /*");
    two_dimension_settings().position = {};
}

TEST_F(CursorPicks, AViewAlongNoAxisRefusesTheDepthPicksButNotThePlainPosition) {
    V3DIRN(view_, std::array{1.0F, 1.0F, -1.0F});
    FUP3VW(view_);
    for (const auto& [code, kind] : {std::pair{1, "   1"}, std::pair{25, "  25"}}) {
        SCOPED_TRACE(kind);
        // Any error before the request, so that the refusal's is seen anew.
        ERROR(61, 510, true);
        click({50, 50});
        const Answer a = request(code, kind);
        EXPECT_EQ(a.status, cursor_status::kNoPick);
        EXPECT_EQ(a.text, "");
        MR_Message refusal;
        MR_Message::GetLastError(refusal);
        EXPECT_EQ(refusal.ModuleNumber(), 61);
        EXPECT_EQ(refusal.MessageNumber(), 565);
    }
    click({50, 50});
    const Answer a = request(17, "  17");
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.result, 0);
    EXPECT_EQ(a.text.rfind("E ", 0), 0U) << a.text;
}

}  // namespace
}  // namespace krv::testing
