// The cursor routines behind KRVCUR on a shown view, the user's clicks
// queued before the request: a pick of the wrong kind rings the bell and the
// routines that may go on wait for the next pick; the positions of the two
// picks in a view turned through a right angle, of one pick in the plane of
// the two-dimensional origin, and of a view that looks along no axis; an
// element of wanted types, where a catalogue primitive stands for the
// component of the catalogue picture.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "database/dictionary/nounlib/noun_classes.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "graphics/drawlist/draw_list.h"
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
#include "system/text/name_codes.h"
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
        box({-7, 2}, -20.0F, -20.0F);  // a tube piece of element (7, 2)
        redraw();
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
    // A 10 x 10 box centred at (x, y) under the views' root.
    static void box(const SegmentName& name, float x, float y) {
        pelvane::GLGOTO({0, 1000});
        pelvane::GLDFSG(pelvane::kChildSegment, name);
        std::array<float, 16> place{};
        pelvane::GLUNIT(place);
        place[12] = x;
        place[13] = y;
        pelvane::GLDFPR(1, name, {}, std::array{10.0F, 10.0F, 4.0F}, place);
    }
    void redraw() {
        V3MAPV(view_);
        pelvane::GLUPDA(view_number());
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

TEST_F(CursorPicks, KindsTwentyAndTwentyOneGiveTheSameReferenceAndDifferInTheResult) {
    click(kElementPixel);
    const Answer twenty = request(20, "  20");
    click(kElementPixel);
    const Answer twenty_one = request(21, "  21");
    EXPECT_EQ(twenty.status, 0);
    EXPECT_EQ(twenty_one.status, 0);
    EXPECT_EQ(twenty.text, "=5/1");
    EXPECT_EQ(twenty_one.text, twenty.text);
    EXPECT_EQ(twenty.result, 0);
    EXPECT_EQ(twenty_one.result, 1);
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

namespace krv::testing {
namespace {

// A catalogue database behind the view: /CAT > /SECT > /CATE holding the
// component /COMP and the geometry set /GMS with its box /SBOX, which is
// drawn at the middle of the view as in a catalogue picture.
class CursorPicksOfTypes : public CursorPicks {
protected:
    void SetUp() override {
        CursorPicks::SetUp();
        if (HasFatalFailure()) return;
        start_kernel(folder_, "DESIGNER", junk_);
        if (HasFatalFailure()) return;
        int32_t status = -1;
        MROPEN("/" KRV_MESSAGE_FILE, status);
        ASSERT_EQ(status, 0);
        ATTOPE("/" KRV_ATTLIB_FILE, status);
        ASSERT_EQ(status, 0);
        open_new_master(folder_, "cata.db", 13, pack_name("CATA"), std::string(KRV_SCHEMA_DIR) + "/quavir.dat",
                        schema_, master_);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(db_create_element(kDbDirectionNoList, pack_name("WORL")));
        make("/CAT", "CATA");
        make("/SECT", "SECT");
        make("/CATE", "CATE");
        make("/COMP", "SCOM");
        ASSERT_TRUE(db_return());
        make("/GMS", "GMSE");
        make("/SBOX", "SBOX");
        box(names_.at("/SBOX"), 0.0F, 0.0F);
        redraw();
        shown_ = draw_list_record().catalogue_drawn;
        cursor_types() = {};
    }
    void TearDown() override {
        cursor_types() = {};
        draw_list_record().catalogue_drawn = shown_;
        stop_kernel(master_, schema_, junk_);
        CursorPicks::TearDown();
    }
    // The element made last in the current element's list, named, current.
    void make(const std::string& name, const char* type) {
        ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, pack_name(type))) << name;
        int32_t characters = 0;
        ASSERT_TRUE(db_put_name_table(pack_name("NAME"), name, characters)) << name;
        std::array<int32_t, 2> words{};
        ASSERT_TRUE(db_get_reference(pack_name("REF"), words)) << name;
        names_[name] = words;
    }
    static void want(std::initializer_list<const char*> types) {
        CursorTypes& wanted = cursor_types();
        wanted = {};
        for (const char* type : types) wanted.types[static_cast<std::size_t>(wanted.count++)] = pack_name(type);
    }
    TempDir folder_;
    int32_t junk_ = 0;
    int32_t schema_ = 0;
    int32_t master_ = 0;
    std::map<std::string, std::array<int32_t, 2>> names_;
    std::array<int32_t, 2> shown_{};
};

constexpr Pixel kBoxPixel{50, 50};

TEST_F(CursorPicksOfTypes, APrimitiveStandsForTheCatalogueComponentShown) {
    ASSERT_NE(ICCOMP(name_code("SCOM")), 0);
    draw_list_record().catalogue_drawn = names_.at("/COMP");
    want({"SCOM"});
    click(kBoxPixel);
    const Answer a = request(23, "  23");
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.result, 2);
    EXPECT_EQ(a.text, "/COMP");
    EXPECT_EQ(a.bells, 0);
}

// Without a picture the primitive names no component: the bell, and the
// wait goes on; the user shows the component and picks again.
TEST_F(CursorPicksOfTypes, WithoutAPictureThePickIsRefusedAndTheNextTaken) {
    want({"SCOM"});
    click(kBoxPixel);
    // The source is copied for each ask: what it did lives out here.
    bool shown = false;
    kandor::kandor_set_event_source([this, &shown] {
        if (shown) return false;
        shown = true;
        draw_list_record().catalogue_drawn = names_.at("/COMP");
        click(kBoxPixel);
        return true;
    });
    const Answer a = request(23, "  23");
    kandor::kandor_set_event_source({});
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.bells, 1);
    EXPECT_EQ(a.text, "/COMP");
}

TEST_F(CursorPicksOfTypes, TheOwnerOfAWantedTypeIsClimbedTo) {
    want({"SECT", "GMSE", "CATE"});
    click(kBoxPixel);
    const Answer a = request(23, "  23");
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.result, 4);
    EXPECT_EQ(a.text, "/SECT") << "the first wanted type found climbing";
}

}  // namespace
}  // namespace krv::testing
